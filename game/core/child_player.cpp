#include "game/core/child_player.h"

#include <algorithm>

ChildPlayer::Understood ChildPlayer::understand(int index) {
    using I = Intent;
    switch (index) {
        case 0:   // Press the pedal to drive the fire truck!
        case 45:  // Press the pedal to drive the police car!
        case 51:  // Someone is hurt! Drive the ambulance to the hospital!
        case 6:   // The car stopped! Drive fast and catch the dino!
            return {I::Pedal, {"thief_jump", "roaming_thief"}};
        case 8:  // Tap the dino to catch him!
            return {I::TapThing, {"thief_jump", "roaming_thief", "thief_big", "thief", "dino"}};
        case 5:   // Tap the fire to spray the water!
        case 2:   // Well done! Now the next floor. Spray the fire!
        case 29:  // One more floor! Spray the last fire!
            return {I::TapThing, {"flame"}};
        case 11:  // Tap the rubbish to clean the sea!
        case 12:  // Great job! Keep going!
            return {I::TapThing, {"rubbish"}};
        case 21:  // Tap the pony to throw the rope!
            return {I::TapThing, {"pony"}};
        case 49:  // The phone is ringing! Tap the phone!
            return {I::TapThing, {"phone"}};
        case 27:  // The man needs help! Tap the button to save him!
            return {I::TapThing, {"ladder_button"}};
        case 31:  // Tap the button to spray water on the fire!
            return {I::TapThing, {"water_button"}};
        case 20:  // Press and hold the button to pull the pony in!
            return {I::HoldButton, {"pull_button"}};
        case 15:  // The pony needs help! Drive the boat to the pony!
        case 17:  // Tap the arrows to move the boat!
        case 22:  // Someone needs help on the roof! Let's fly!
        case 23:  // Fly the helicopter to the house on fire!
        case 24:  // Fly the helicopter to save the man!
        case 25:  // Use the arrows to fly to the fire!
        case 26:  // Use the arrows to fly to the man!
        case 50:  // Hold the arrow to fly to the stadium!
        case 46:  // Where is the rubbish? Follow the hand!
            return {I::Arrows, {"arrow_forward", "arrow_right"}};
        case 3:   // Pick a vehicle. Tap it!
        case 4:   // Where shall we go? Tap a picture!
        case 33:  // Tap a picture to choose!
            return {I::Choose, {}};
        case 32:  // Tap the big play button!
            return {I::Choose, {"play_button"}};
        case 34:  // Drag each part into its place!
            return {I::Assemble, {}};
        case 35:  // Drag the foam onto the dirty spots!
            return {I::Foam, {"spray_gun"}};
        case 36:  // Now drag the brush to scrub it clean!
            return {I::Brush, {"brush"}};
        case 47:  // Drag each piece into the bin of the same colour!
            return {I::Sort, {}};
        case 37:  // Ask a grown-up! The tick says yes. The cross says no.
        case 38:  // This is for grown-ups. Tap the red cross to go back!
            return {I::SayNo, {"no_button", "close_button"}};
        case 28:  // Let's play again!
        case 39:  // Oh no! Some dinos got away. Let's try again!
        case 40:  // Oops! Tap the round arrow to try again!
            return {I::Again, {"retry_button", "next_button"}};
        default:
            return {I::Look, {}};
    }
}

ChildPlayer::ChildPlayer(eng::Engine& engine, std::uint64_t seed, float dt, std::function<void()> frame)
    : engine_(engine), rng_(seed), dt_(dt), frame_(std::move(frame)) {}

void ChildPlayer::frames(int n) {
    for (int i = 0; i < n; ++i) frame_();
}

void ChildPlayer::seconds(float s) {
    frames(std::max(1, static_cast<int>(s / dt_ + 0.5f)));
}

bool ChildPlayer::tapFound(const std::vector<const char*>& words, const char* what, bool freshOnly) {
    const Target t = find(words, freshOnly);
    if (t.index < 0) return false;
    tap(t.at, what, nameOf(t.index));
    return true;
}

bool ChildPlayer::choose(const Understood& u) {
    std::vector<const char*> wished;
    for (const std::string& w : wishes_) wished.push_back(w.c_str());
    for (const char* t : u.things) wished.push_back(t);
    return tapFound(wished, "choose") || lookAround();
}

bool ChildPlayer::pedal(const Understood& u) {
    if (tapFound(u.things)) return true;
    if (const Target p = find("gas_pedal"); p.index >= 0) {
        // One finger: the pedal is let go now and then to look for a thief.
        hold(p.at, between(1.0f, 2.5f), "hold", nameOf(p.index));
        return true;
    }
    return lookAround();
}

bool ChildPlayer::tapThing(const Understood& u) {
    if (tapFound(u.things, "tap", true)) return true;
    // Every one in view was pressed just now: the arrows may show more, or one more try.
    if (rng_() % 2 == 0) {
        std::vector<const char*> ways{"arrow_forward", "arrow_right", "arrow_back", "arrow_left"};
        std::shuffle(ways.begin(), ways.end(), rng_);
        // A child keeps going the way it went, mostly.
        if (!lastArrow_.empty() && rng_() % 4 != 0) ways.insert(ways.begin(), lastArrow_.c_str());
        if (const Target a = find(ways); a.index >= 0) {
            hold(a.at, between(1.5f, 3.0f), "hold, to look for more,", nameOf(a.index));
            return true;
        }
    }
    return tapFound(u.things) || lookAround();
}

bool ChildPlayer::arrows(const Understood& u) {
    if (followHand(between(1.5f, 3.0f))) return true;
    // What was asked before the arrows were named is still what the moving is for.
    if (tapFound(goal_.things)) return true;
    std::vector<const char*> ways = u.things;
    const unsigned roll = static_cast<unsigned>(rng_() % 20);
    if (roll < 2) ways.insert(ways.begin(), "arrow_up");
    if (roll >= 2 && roll < 4) ways.insert(ways.begin(), "arrow_down");
    if (roll >= 4 && roll < 7) ways.insert(ways.begin(), {"arrow_back", "arrow_left"});
    if (const Target t = find(ways); t.index >= 0) {
        hold(t.at, between(1.5f, 3.0f), "hold", nameOf(t.index));
        return true;
    }
    return lookAround();
}

bool ChildPlayer::doIntent(const Understood& u) {
    using I = Intent;
    switch (u.intent) {
        case I::Look:
            return lookAround();
        case I::Choose:
            return choose(u);
        case I::Pedal:
            return pedal(u);
        case I::TapThing:
            return tapThing(u);
        case I::HoldButton:
            if (const Target t = find(u.things); t.index >= 0) {
                hold(t.at, between(3.0f, 6.0f), "hold", nameOf(t.index));
                return true;
            }
            return lookAround();
        case I::Arrows:
            return arrows(u);
        case I::Assemble:
            return assemble() || lookAround();
        case I::Foam:
        case I::Brush:
            return wipe(u.things) || lookAround();
        case I::Sort:
            return sort() || lookAround();
        case I::SayNo:
        case I::Again:
            return tapFound(u.things) || lookAround();
    }
    return false;
}

void ChildPlayer::act() {
    // A first glance, a child's moment, a second glance: what moved between them moves.
    look();
    before_.clear();
    for (const eng::Seen& s : seen_)
        if (!s.interface && s.drawer) before_.push_back({s.drawer, s.box.centre()});
    seconds(between(0.5f, 1.0f));
    look();
    const Understood u = understand(voice_);
    if (u.intent == Intent::TapThing || u.intent == Intent::HoldButton) goal_ = u;
    doIntent(u);
}
