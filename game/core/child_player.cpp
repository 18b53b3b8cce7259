#include "game/core/child_player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/rect.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "game/core/sound_manager.h"

namespace {

// Where each hint hand's fingertip is in its picture (0..1 from the top left): the hands are drawn
// pictures, recognised by their picture as a child recognises a hand.
struct HandPicture {
    const char* picture;
    float u, v;
};
constexpr HandPicture kHands[] = {
    {"pointing_hand", 0.475f, 0.03f},
    {"assembly_hint_hand", 0.476f, 0.03f},
    {"fire_floor_hint_hand", 0.46f, 0.2f},
};

// Pictures of ways out of the game or of its grown-ups' corners: a child who is playing along leaves
// them alone (a grown-up would say "not that one").
constexpr const char* kAvoided[] = {"back_button", "home_button", "settings_button", "exit_button",
                                    "more_games",  "rate_button", "privacy",         "mode_button",
                                    "lock",        "watch",       "slider",          "music_",
                                    "sound_",      "vibration_"};

// What the words do not mean: a caught or seated thief is no longer to be caught, and a pop-up's
// picture of the thing only shows what to look for.
constexpr const char* kNotTheThing[] = {"caught", "seated", "popup"};

// The bins pieces are sorted into: the piece's word, the bin's.
constexpr std::pair<const char*, const char*> kBins[] = {
    {"bottle", "bin_bottles"}, {"can_", "bin_cans"}, {"box", "bin_paper"}};

constexpr const char* kDirt[] = {"dirt_spot", "_mud", "_dirty"};

float dist(eng::Vec2 a, eng::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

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

const std::vector<eng::Seen>& ChildPlayer::look() {
    if (auto* renderer = engine_.system<eng::Renderer>()) renderer->look(seen_);
    // A new screen (few of its pictures were there before): what was asked before is forgotten.
    std::vector<const eng::Texture*> pictures;
    for (const eng::Seen& s : seen_)
        if (s.picture && s.picture->store) pictures.push_back(s.picture);
    std::sort(pictures.begin(), pictures.end());
    pictures.erase(std::unique(pictures.begin(), pictures.end()), pictures.end());
    size_t kept = 0;
    for (const eng::Texture* t : pictures) kept += std::binary_search(pictures_.begin(), pictures_.end(), t);
    if (!pictures.empty() && kept * 10 < pictures.size() * 3) {
        voice_ = -1;
        lastArrow_.clear();
        goal_ = {};
    }
    pictures_ = std::move(pictures);
    if (SoundManager::voicesSaid() != voicesHeard_) {
        voicesHeard_ = SoundManager::voicesSaid();
        voice_ = SoundManager::lastVoice();
    }
    return seen_;
}

const std::string& ChildPlayer::nameOf(int index) const {
    static const std::string none;
    const eng::Texture* t = seen_[static_cast<size_t>(index)].picture;
    return t ? t->name : none;
}

bool ChildPlayer::named(int index, const char* word) const {
    return nameOf(index).find(word) != std::string::npos;
}

bool ChildPlayer::isHand(int index) const {
    for (const HandPicture& h : kHands)
        if (nameOf(index) == h.picture) return true;
    return false;
}

bool ChildPlayer::avoided(int index) const {
    for (const char* w : kAvoided)
        if (named(index, w)) return true;
    return false;
}

bool ChildPlayer::topAt(eng::Vec2 p, int index) const {
    const eng::Rect view = eng::Screen::viewRect();
    if (!view.contains(p)) return false;
    for (size_t j = static_cast<size_t>(index) + 1; j < seen_.size(); ++j) {
        const eng::Seen& s = seen_[j];
        // A hand drawn over a thing points at it; a label on a button is the button.
        if (s.alpha < 0.5f || !s.picture || !s.picture->store || isHand(static_cast<int>(j))) continue;
        if (s.covers(p)) return false;
    }
    return true;
}

bool ChildPlayer::visiblePoint(int index, eng::Vec2& at) const {
    static constexpr float kTries[][2] = {{0.5f, 0.5f},  {0.5f, 0.35f}, {0.5f, 0.65f}, {0.35f, 0.5f},
                                          {0.65f, 0.5f}, {0.3f, 0.3f},  {0.7f, 0.7f},  {0.3f, 0.7f},
                                          {0.7f, 0.3f},  {0.5f, 0.2f},  {0.5f, 0.8f}};
    const eng::Seen& s = seen_[static_cast<size_t>(index)];
    for (const auto& t : kTries) {
        const eng::Vec2 p = s.at(t[0], t[1]);
        if (s.box.contains(p) && topAt(p, index)) {
            at = p;
            return true;
        }
    }
    return false;
}

ChildPlayer::Target ChildPlayer::find(const std::vector<const char*>& words, bool freshOnly) {
    for (const char* w : words) {
        std::vector<Target> found, fresh;
        for (int i = static_cast<int>(seen_.size()) - 1; i >= 0; --i) {
            if (!named(i, w) || isHand(i) || seen_[static_cast<size_t>(i)].alpha < 0.5f) continue;
            bool excluded = false;
            for (const char* x : kNotTheThing) excluded = excluded || named(i, x);
            eng::Vec2 at;
            if (excluded || !visiblePoint(i, at)) continue;
            found.push_back({i, at});
            // Where a press just now changed nothing, a child tries another one.
            bool tried = false;
            for (eng::Vec2 p : recent_) tried = tried || dist(p, at) < 24.0f;
            if (!tried) fresh.push_back({i, at});
        }
        if (!fresh.empty()) return fresh[rng_() % fresh.size()];
        if (!found.empty() && !freshOnly) return found[rng_() % found.size()];
    }
    return {};
}

bool ChildPlayer::handPoint(eng::Vec2& tip, int& under) const {
    const eng::Rect view = eng::Screen::viewRect();
    const float small = view.w * view.h * 0.1f;
    // The topmost picture at p that is something to hold (not a hand, a label or the backdrop).
    // A hand on the interface shows an interface button; a hand in the world a thing in it.
    bool onInterface = false;
    auto thingAt = [&](eng::Vec2 p, bool anySize) {
        for (int j = static_cast<int>(seen_.size()) - 1; j >= 0; --j) {
            const eng::Seen& u = seen_[static_cast<size_t>(j)];
            if (isHand(j) || u.alpha < 0.5f || !u.picture || !u.picture->store || !u.covers(p)) continue;
            if (!anySize && u.interface != onInterface) return -1;
            if (anySize || u.box.w * u.box.h <= small) return j;
            return -1;
        }
        return -1;
    };
    for (int i = static_cast<int>(seen_.size()) - 1; i >= 0; --i) {
        const eng::Seen& s = seen_[static_cast<size_t>(i)];
        if (s.alpha < 0.5f) continue;
        for (const HandPicture& h : kHands) {
            if (nameOf(i) != h.picture) continue;
            const eng::Vec2 end = s.at(h.u, h.v);
            onInterface = s.interface;
            if (!view.contains(end)) continue;
            // The finger may stop short of what it shows: look on along it, up to a hand's length.
            const eng::Vec2 base = s.at(h.u, 0.6f);
            const eng::Vec2 along{end.x - base.x, end.y - base.y};
            for (float t = 0.0f; t <= 1.6f; t += 0.1f) {
                const eng::Vec2 p{end.x + along.x * t, end.y + along.y * t};
                if (!view.contains(p)) break;
                if (const int j = thingAt(p, false); j >= 0) {
                    tip = p;
                    under = j;
                    return true;
                }
            }
            tip = end;
            under = thingAt(end, true);
            return true;
        }
    }
    return false;
}

ChildPlayer::Target ChildPlayer::moving() {
    // Things move against the rest of the world (the view itself follows the vehicle).
    std::vector<float> dx, dy;
    std::vector<std::pair<int, eng::Vec2>> moved;
    for (int i = 0; i < static_cast<int>(seen_.size()); ++i) {
        const eng::Seen& s = seen_[static_cast<size_t>(i)];
        if (s.interface || !s.drawer) continue;
        for (const auto& [who, was] : before_) {
            if (who != s.drawer) continue;
            const eng::Vec2 now = s.box.centre();
            dx.push_back(now.x - was.x);
            dy.push_back(now.y - was.y);
            moved.push_back({i, {now.x - was.x, now.y - was.y}});
            break;
        }
    }
    if (moved.empty()) return {};
    std::nth_element(dx.begin(), dx.begin() + static_cast<long>(dx.size() / 2), dx.end());
    std::nth_element(dy.begin(), dy.begin() + static_cast<long>(dy.size() / 2), dy.end());
    const eng::Vec2 common{dx[dx.size() / 2], dy[dy.size() / 2]};
    const eng::Rect view = eng::Screen::viewRect();
    const float tooBig = view.w * view.h * 0.15f, step = view.h * 0.02f;
    std::vector<Target> found;
    for (const auto& [i, d] : moved) {
        const eng::Seen& s = seen_[static_cast<size_t>(i)];
        if (s.box.w * s.box.h > tooBig || dist(d, common) < step || avoided(i) || isHand(i)) continue;
        eng::Vec2 at;
        if (visiblePoint(i, at)) found.push_back({i, at});
    }
    if (found.empty()) return {};
    return found[rng_() % found.size()];
}

ChildPlayer::Target ChildPlayer::button() {
    const eng::Rect view = eng::Screen::viewRect();
    const float area = view.w * view.h, least = view.h * view.h * 0.004f;
    std::vector<Target> found;
    std::vector<float> weight;
    for (int i = 0; i < static_cast<int>(seen_.size()); ++i) {
        const eng::Seen& s = seen_[static_cast<size_t>(i)];
        const float a = s.box.w * s.box.h;
        if (!s.picture || !s.picture->store || s.alpha < 0.5f || a < least || isHand(i) || avoided(i))
            continue;
        if (a > area * (s.interface ? 0.25f : 0.1f)) continue;
        eng::Vec2 at;
        if (!visiblePoint(i, at)) continue;
        found.push_back({i, at});
        // Big interface pictures look most like buttons.
        weight.push_back(std::sqrt(a) * (s.interface ? 1.0f : 0.3f));
    }
    if (found.empty()) return {};
    std::discrete_distribution<size_t> pick(weight.begin(), weight.end());
    return found[pick(rng_)];
}

void ChildPlayer::pressed(eng::Vec2 p) {
    recent_[recentNext_] = p;
    recentNext_ = (recentNext_ + 1) % recent_.size();
}

void ChildPlayer::tap(eng::Vec2 p, const char* what, const std::string& name) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "%s %s at %.0f,%.0f", what, name.c_str(), p.x, p.y);
    lastTried_ = buf;
    pressed(p);
    auto* input = engine_.system<eng::Input>();
    input->injectPointer(p.x, p.y, true);
    seconds(between(0.08f, 0.18f));
    input->injectPointer(p.x, p.y, false);
    frames(1);
}

void ChildPlayer::hold(eng::Vec2 p, float s, const char* what, const std::string& name) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "%s %s at %.0f,%.0f for %.1f s", what, name.c_str(), p.x, p.y, s);
    lastTried_ = buf;
    pressed(p);
    if (name.find("arrow_") != std::string::npos) lastArrow_ = name;
    auto* input = engine_.system<eng::Input>();
    input->injectPointer(p.x, p.y, true);
    seconds(s);
    input->injectPointer(p.x, p.y, false);
    frames(1);
}

void ChildPlayer::drag(eng::Vec2 from, eng::Vec2 to, float s, const char* what, const std::string& name) {
    char buf[200];
    std::snprintf(buf, sizeof buf, "%s %s from %.0f,%.0f to %.0f,%.0f", what, name.c_str(), from.x, from.y,
                  to.x, to.y);
    lastTried_ = buf;
    auto* input = engine_.system<eng::Input>();
    input->injectPointer(from.x, from.y, true);
    frames(2);
    const int steps = std::max(4, static_cast<int>(s / dt_));
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        input->injectPointer(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, true);
        frames(1);
    }
    frames(2);
    input->injectPointer(to.x, to.y, false);
    frames(1);
}

bool ChildPlayer::followHand(float holdFor) {
    eng::Vec2 tip;
    int under = -1;
    if (!handPoint(tip, under) || under < 0) return false;
    // A hand over the backdrop points at nothing a child can hold (it may be showing a drag).
    const eng::Seen& u = seen_[static_cast<size_t>(under)];
    const eng::Rect view = eng::Screen::viewRect();
    const float area = u.box.w * u.box.h;
    if (area > view.w * view.h * 0.1f) return false;
    // A button under the finger is pressed where it shows, in case the finger is near its edge.
    eng::Vec2 at = tip;
    eng::Vec2 centre;
    if (area < view.w * view.h * 0.05f && visiblePoint(under, centre)) at = centre;
    // Pressed there each of the last times and still shown: a child tries something else as often.
    bool every = true;
    for (size_t k = 1; k <= 3; ++k)
        every = every && dist(recent_[(recentNext_ + recent_.size() - k) % recent_.size()], at) < 24.0f;
    if (every && rng_() % 3 != 0) return false;
    hold(at, holdFor, "hold what the hand points at:", nameOf(under));
    return true;
}

bool ChildPlayer::assemble() {
    // A loose part is a picture whose outline shows somewhere else.
    for (int i = static_cast<int>(seen_.size()) - 1; i >= 0; --i) {
        const std::string& part = nameOf(i);
        if (part.empty() || part.find("_outline") != std::string::npos) continue;
        for (int j = 0; j < static_cast<int>(seen_.size()); ++j) {
            if (nameOf(j) != part + "_outline") continue;
            // Centres of the whole pictures, cut by the view's edge or not: the part lands on its outline.
            const eng::Vec2 to = seen_[static_cast<size_t>(j)].at(0.5f, 0.5f);
            const eng::Vec2 c = seen_[static_cast<size_t>(i)].at(0.5f, 0.5f);
            eng::Vec2 from;
            if (dist(c, to) < 8.0f || !visiblePoint(i, from)) continue;
            drag(from, {to.x + from.x - c.x, to.y + from.y - c.y}, between(0.8f, 1.2f), "drag", part);
            return true;
        }
    }
    return false;
}

bool ChildPlayer::wipe(const std::vector<const char*>& tools) {
    const Target tool = find(tools);
    if (tool.index < 0) return false;
    std::vector<const char*> dirt(std::begin(kDirt), std::end(kDirt));
    Target spot = find(dirt);
    if (spot.index < 0) {
        // Dirt not to be told apart: scrub across the middle of the view.
        const eng::Rect v = eng::Screen::viewRect();
        spot.at = {v.x + v.w * between(0.35f, 0.65f), v.y + v.h * between(0.35f, 0.6f)};
    }
    drag(tool.at, spot.at, between(1.0f, 1.6f), "drag", nameOf(tool.index));
    return true;
}

bool ChildPlayer::sort() {
    for (const auto& [piece, bin] : kBins) {
        const Target p = find(piece);
        if (p.index < 0 || named(p.index, "bin_")) continue;
        const Target b = find(bin);
        if (b.index < 0) continue;
        drag(p.at, b.at, between(0.8f, 1.2f), "drag", nameOf(p.index) + " to " + nameOf(b.index));
        return true;
    }
    return false;
}

bool ChildPlayer::lookAround() {
    if (followHand(between(1.0f, 1.8f))) return true;
    if (const Target m = moving(); m.index >= 0) {
        tap(m.at, "tap the moving", nameOf(m.index));
        return true;
    }
    // A loose part beside its outline asks to be put there, words or none.
    if (assemble()) return true;
    // Going somewhere with the arrows: on the same way, mostly.
    if (!lastArrow_.empty() && rng_() % 3 != 0) {
        if (const Target a = find(lastArrow_.c_str()); a.index >= 0) {
            hold(a.at, between(1.5f, 3.0f), "hold again", nameOf(a.index));
            return true;
        }
    }
    // Not sure what to do: a child waits and listens now and then.
    if (rng_() % 2 == 0) {
        lastTried_ = "wait and listen";
        seconds(between(2.0f, 4.0f));
        return false;
    }
    if (const Target b = button(); b.index >= 0) {
        // Arrows and pedals have been shown to be held.
        if (named(b.index, "arrow") || named(b.index, "pedal")) {
            hold(b.at, between(1.5f, 3.0f), "hold what looks holdable:", nameOf(b.index));
        } else {
            tap(b.at, "tap what looks tappable:", nameOf(b.index));
        }
        return true;
    }
    lastTried_ = "wait: nothing to tap";
    return false;
}

bool ChildPlayer::doIntent(const Understood& u) {
    using I = Intent;
    switch (u.intent) {
        case I::Look:
            return lookAround();
        case I::Choose: {
            std::vector<const char*> wished;
            for (const std::string& w : wishes_) wished.push_back(w.c_str());
            for (const char* t : u.things) wished.push_back(t);
            if (const Target t = find(wished); t.index >= 0) {
                tap(t.at, "choose", nameOf(t.index));
                return true;
            }
            return lookAround();
        }
        case I::Pedal: {
            if (const Target t = find(u.things); t.index >= 0) {
                tap(t.at, "tap", nameOf(t.index));
                return true;
            }
            if (const Target p = find("gas_pedal"); p.index >= 0) {
                // One finger: the pedal is let go now and then to look for a thief.
                hold(p.at, between(1.0f, 2.5f), "hold", nameOf(p.index));
                return true;
            }
            return lookAround();
        }
        case I::TapThing: {
            if (const Target t = find(u.things, true); t.index >= 0) {
                tap(t.at, "tap", nameOf(t.index));
                return true;
            }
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
            if (const Target t = find(u.things); t.index >= 0) {
                tap(t.at, "tap", nameOf(t.index));
                return true;
            }
            return lookAround();
        }
        case I::HoldButton: {
            if (const Target t = find(u.things); t.index >= 0) {
                hold(t.at, between(3.0f, 6.0f), "hold", nameOf(t.index));
                return true;
            }
            return lookAround();
        }
        case I::Arrows: {
            if (followHand(between(1.5f, 3.0f))) return true;
            // What was asked before the arrows were named is still what the moving is for.
            if (const Target t = find(goal_.things); t.index >= 0) {
                tap(t.at, "tap", nameOf(t.index));
                return true;
            }
            std::vector<const char*> arrows = u.things;
            const unsigned roll = static_cast<unsigned>(rng_() % 20);
            if (roll < 2) arrows.insert(arrows.begin(), "arrow_up");
            if (roll >= 2 && roll < 4) arrows.insert(arrows.begin(), "arrow_down");
            if (roll >= 4 && roll < 7) arrows.insert(arrows.begin(), {"arrow_back", "arrow_left"});
            if (const Target t = find(arrows); t.index >= 0) {
                hold(t.at, between(1.5f, 3.0f), "hold", nameOf(t.index));
                return true;
            }
            return lookAround();
        }
        case I::Assemble:
            return assemble() || lookAround();
        case I::Foam:
        case I::Brush:
            return wipe(u.things) || lookAround();
        case I::Sort:
            return sort() || lookAround();
        case I::SayNo:
        case I::Again: {
            if (const Target t = find(u.things); t.index >= 0) {
                tap(t.at, "tap", nameOf(t.index));
                return true;
            }
            return lookAround();
        }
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
