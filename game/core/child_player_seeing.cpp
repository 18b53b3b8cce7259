// What the one-finger child sees: the pictures on the screen, which of them are hands, ways out, moving
// things or buttons, and where each can be pressed.
#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/rect.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "game/core/child_player.h"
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

float dist(eng::Vec2 a, eng::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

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
