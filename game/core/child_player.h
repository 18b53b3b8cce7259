#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/vec2.h"
#include "engine/render/sight.h"

namespace eng {
class Engine;
}  // namespace eng

// A one-finger player that plays like a four-year-old: it looks at what the frame draws (the pictures,
// their place on screen and which lies on top), listens to the last voice line said, and taps, holds or
// drags only what is drawn and not covered by something drawn over it. It never reads an object's name,
// a script or the game's state. What it understands of each voice line is the small table of
// intents in child_player.cpp; apart from that it holds what a hint hand points at, taps what moves and
// otherwise taps what looks like a button, with a child's delay (0.5 to 1 s) before each move.
class ChildPlayer {
  public:
    // What the child understood it was asked to do.
    enum class Intent {
        Look,        // nothing asked: follow a hand, tap what moves, or a button
        Choose,      // tap a picture to choose (the wished one when shown)
        Pedal,       // hold the pedal, and let go to tap a thief when one shows
        TapThing,    // tap the thing the words name (the dino, the pony, the rubbish, the fire, the phone)
        HoldButton,  // press and hold the button the words name
        Arrows,      // hold the arrows to move (the one a hand points at, else onwards)
        Assemble,    // drag each loose part onto its outline
        Foam,        // drag the spray onto the dirty spots
        Brush,       // drag the brush over them
        Sort,        // drag each piece into its bin
        SayNo,       // the grown-ups' question: tap the cross
        Again,       // tap the round arrow to play again
    };
    struct Understood {
        Intent intent = Intent::Look;
        // The pictures the words name (any part of a picture's name), in order of preference.
        std::vector<const char*> things;
    };
    // What voice line `index` asks of a child (Look for a line that asks nothing).
    static Understood understand(int index);

    // `frame` advances the game by one frame (the caller's time step and bookkeeping).
    ChildPlayer(eng::Engine& engine, std::uint64_t seed, float dt, std::function<void()> frame);

    // The pictures a grown-up points at on a choosing screen ("the boat", "the pony"): the child taps
    // one of them when a voice asks to choose and it is shown.
    void setWishes(std::vector<std::string> pictures) { wishes_ = std::move(pictures); }

    // Waits a child's moment, looks, and does one thing (a tap, a hold, a drag or nothing) to its end.
    void act();

    // What the last act was, for reports ("hold gas_pedal at 1180,620").
    const std::string& lastTried() const { return lastTried_; }
    int lastVoice() const { return voice_; }
    // Grabs what the child sees now (tests and reports).
    const std::vector<eng::Seen>& look();

  private:
    struct Target {
        int index = -1;  // into seen_
        eng::Vec2 at;    // the visible point to press
    };
    void frames(int n);
    void seconds(float s);
    float between(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }

    void tap(eng::Vec2 p, const char* what, const std::string& name);
    void hold(eng::Vec2 p, float s, const char* what, const std::string& name);
    void drag(eng::Vec2 from, eng::Vec2 to, float s, const char* what, const std::string& name);

    bool visiblePoint(int index, eng::Vec2& at) const;
    bool topAt(eng::Vec2 p, int index) const;
    bool isHand(int index) const;
    bool avoided(int index) const;
    bool named(int index, const char* word) const;
    const std::string& nameOf(int index) const;
    // The first visible picture whose name holds one of `words` (by the words' order, then the topmost).
    // One at random among them, those not pressed just now first.
    Target find(const std::vector<const char*>& words, bool freshOnly = false);
    Target find(const char* word) { return find(std::vector<const char*>{word}); }
    void pressed(eng::Vec2 p);
    // The point a visible hint hand's finger touches, and the picture under it (not a hand).
    bool handPoint(eng::Vec2& tip, int& under) const;
    Target moving();
    Target button();

    bool doIntent(const Understood& u);
    // Taps one of the pictures `words` name (of those not pressed just now only, when `freshOnly`).
    bool tapFound(const std::vector<const char*>& words, const char* what = "tap", bool freshOnly = false);
    bool choose(const Understood& u);
    bool pedal(const Understood& u);
    bool tapThing(const Understood& u);
    bool arrows(const Understood& u);
    bool assemble();
    bool wipe(const std::vector<const char*>& tools);
    bool sort();
    bool followHand(float holdFor);
    bool lookAround();

    eng::Engine& engine_;
    std::mt19937_64 rng_;
    float dt_;
    std::function<void()> frame_;
    std::vector<std::string> wishes_;
    std::vector<eng::Seen> seen_;
    // Where each world picture's drawer was at the look before, to see what moves.
    std::vector<std::pair<const void*, eng::Vec2>> before_;
    // The distinct pictures of the last look, sorted, to tell a new screen.
    std::vector<const eng::Texture*> pictures_;
    // The last few points pressed.
    std::array<eng::Vec2, 12> recent_ = far();
    static std::array<eng::Vec2, 12> far() {
        std::array<eng::Vec2, 12> a;
        a.fill({-1e6f, -1e6f});
        return a;
    }
    size_t recentNext_ = 0;
    int voice_ = -1;
    // The last thing asked for by name, kept while later lines say how to get there.
    Understood goal_;
    // The picture of the arrow last held.
    std::string lastArrow_;
    long voicesHeard_ = 0;
    std::string lastTried_ = "nothing yet";
};
