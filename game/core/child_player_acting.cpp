// What the one-finger child does: taps, holds and drags, and what it tries when no line says what to do.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/rect.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "game/core/child_player.h"

namespace {

// The bins pieces are sorted into: the piece's word, the bin's.
constexpr std::pair<const char*, const char*> kBins[] = {
    {"bottle", "bin_bottles"}, {"can_", "bin_cans"}, {"box", "bin_paper"}};

constexpr const char* kDirt[] = {"dirt_spot", "_mud", "_dirty"};

float dist(eng::Vec2 a, eng::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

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
