#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

// A seeded stand-in for a small child at the screen: each event is a tap, a hold, a drag or a wait at
// random pixels of the window, or the settings panel opened, one of its buttons (or a random pixel)
// pressed, and the panel closed. The same seed over the same game gives the same events.
class Monkey {
  public:
    enum class Kind { Tap, Hold, Drag, Wait, Panel };

    // `frame` advances the game by one frame (the caller's time step and bookkeeping).
    Monkey(eng::Engine& engine, std::uint64_t seed, float dt, std::function<void()> frame);

    // Plays one event to its end (the finger lifted) and returns what it was.
    Kind event();

  private:
    void frames(int n);
    void seconds(float s);
    float x();
    float y();
    void tapAt(float px, float py);
    // The centre of an active object on screen; false when it is not there or not drawn.
    bool centreOf(eng::GameObject* go, float& px, float& py) const;
    void panel();

    eng::Engine& engine_;
    std::mt19937_64 rng_;
    float dt_;
    std::function<void()> frame_;
};
