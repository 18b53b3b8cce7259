#pragma once

#include "engine/core/behaviour.h"

namespace eng {
class Camera;
class GameObject;
}  // namespace eng

// Where each held direction takes the helicopter (world units), and how fast it climbs or sinks.
struct HeliFlightLimits {
    float left = -7.0f;
    float right = 100.0f;
    float up = -3.9f;
    float down = -5.0f;
    float verticalSpeed = 2.0f;  // units a second
};

// The four-button flight of the rescue helicopter: while a direction is held, `Heli` moves straight
// toward that direction's limit at a constant speed and stops on it; nothing moves it otherwise (no
// forces, no gravity). Left and right tilt it and widen the camera's view while held.
//
// The helicopter missions (scene 14) fly with kMissionLimits. The stadium rescue's flight is the same
// model with kStadiumLimits and an arrival at its right-hand limit: a subclass that gives its limits
// and overrides afterSidewaysStep(), so the two never differ in anything but that data and that hook.
class HeliController : public eng::Behaviour {
  public:
    using Limits = HeliFlightLimits;
    static constexpr Limits kMissionLimits{};
    static constexpr Limits kStadiumLimits{.left = -7.0f, .right = 230.0f, .up = -1.0f, .down = -3.9f};

    // The camera's orthographic size widens toward kWideSize while left or right is held, and comes
    // back to kNearSize three times as fast once they are let go.
    static constexpr float kWideSize = 7.0f;
    static constexpr float kNearSize = 6.0f;
    static constexpr float kWidenRate = 1.0f;
    static constexpr float kNarrowRate = 3.0f;
    static constexpr float kTilt = 5.0f;  // degrees, nose down toward the way it flies

    eng::GameObject* Heli = nullptr;  // moved and tilted
    eng::GameObject* fan = nullptr;   // rotor; its animator has "tyreforward", "tyreback", "tyreidle"
    float speed = 6.0f;               // sideways, units a second (scene data)
    // The held directions; public because the rescue contact clears `fort`.
    bool forlt = false;
    bool fort = false;
    bool forup = false;
    bool fordown = false;
    Limits limits = kMissionLimits;

    void listRequired(eng::Wiring& w) const override;
    void start() override;
    void update() override;

    // Press of left (0), right (1), up (2) or down (3); any other number does nothing.
    void OnDown(int x);
    // Release of left or right.
    void OnUp1();
    // Release of up or down.
    void OnUp2();

    bool pressing() const { return ispressing; }

  protected:
    // Called in the frame update right after a step toward the right-hand limit (the stadium's
    // arrival); nothing here.
    virtual void afterSidewaysStep() {}

  private:
    void rotor(const char* state);
    void tilt(float degrees, float seconds);
    void zoom(float dt);

    eng::Camera* camera = nullptr;
    bool ispressing = false;
};
