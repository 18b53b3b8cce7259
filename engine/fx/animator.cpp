/*
 * Plays states made of timed tracks and lays the resulting offset, turn and scale over the
 * object's own transform. Activation registers the animator with FxSystem and enters a state; each
 * advance then checks transitions, moves the time, fires events and applies the pose. The animator
 * remembers what it last applied and writes only the difference, so changes made to the transform
 * by other code survive. Spins are the exception: they build up in pendingSpin_ as time passes and
 * are handed over with the next pose. The definition is shared and constant, so running values
 * live in the animator.
 */
#include "engine/fx/animator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/fx/fx_system.h"
#include "engine/render/sprite_renderer.h"

namespace eng {

namespace {

constexpr float kTwoPi = 6.28318530717959f;
// Infinity lets an endless track go through the same min and >= tests as one that stops.
constexpr float kForever = std::numeric_limits<float>::infinity();
// Scale factors never reach 0, so the animator can always divide its own factor back out.
constexpr float kMinScaleFactor = 0.01f;

// Starts at 0 and peaks after a quarter of the period. A period of 0 or less gives no motion
// instead of a division by zero.
float wave(float t, float period) {
    return period > 0.0f ? std::sin(kTwoPi * t / period) : 0.0f;
}

// Where a track stops within a pass of length `length` (kForever when it never stops).
float trackEnd(const AnimTrack& k, float length) {
    // A track's own duration wins over the pass length: start 0.5 and duration 1 stop at 1.5.
    if (k.duration > 0.0f) return k.start + k.duration;
    return length > 0.0f ? length : kForever;
}

}  // namespace

Animator::Animator(AnimatorDef def) : Animator(std::make_shared<const AnimatorDef>(std::move(def))) {}

Animator::Animator(std::shared_ptr<const AnimatorDef> def) : def_(std::move(def)) {
    // def_ is never null after this, so the other methods use it unchecked.
    if (!def_) def_ = std::make_shared<const AnimatorDef>();
    // lengths_ runs parallel to the states; both are indexed by state_.
    lengths_.reserve(def_->states.size());
    for (const AnimState& s : def_->states) lengths_.push_back(stateLength(s));
    // Parameters named by the transitions exist from the start, so setting them never allocates.
    for (const AnimTransition& t : def_->transitions) {
        if (t.parameter.empty()) continue;
        if (t.when == AnimTransition::When::Bool) setFlag(bools_, t.parameter, false);
        if (t.when == AnimTransition::When::Trigger) setFlag(triggers_, t.parameter, false);
    }
}

void Animator::setFlag(std::vector<std::pair<std::string, bool>>& flags, std::string_view name, bool value) {
    for (auto& f : flags) {
        if (f.first == name) {
            f.second = value;
            return;
        }
    }
    flags.emplace_back(std::string(name), value);
}

bool Animator::flag(const std::vector<std::pair<std::string, bool>>& flags, std::string_view name) {
    for (const auto& f : flags) {
        if (f.first == name) return f.second;
    }
    return false;
}

Animator::~Animator() {
    unregister();
}

// An explicit length wins; otherwise the latest end among tracks with a duration counts, so ends
// at 0.5 and 0.8 give 0.8. A result of 0 marks a state that never ends.
float Animator::stateLength(const AnimState& s) const {
    if (s.length > 0.0f) return s.length;
    float len = 0.0f;
    for (const AnimTrack& k : s.tracks) {
        if (k.duration > 0.0f) len = std::max(len, k.start + k.duration);
    }
    return len;
}

int Animator::findState(std::string_view name) const {
    for (size_t i = 0; i < def_->states.size(); ++i) {
        if (def_->states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

const std::string& Animator::currentState() const {
    // Gives the returned reference something to point at when no state is set.
    static const std::string none;
    return state_ >= 0 ? def_->states[static_cast<size_t>(state_)].name : none;
}

bool Animator::play(std::string_view name) {
    int s = findState(name);
    if (s < 0) {
        std::fprintf(stderr, "rescue-squad: the animator of '%s' has no state '%.*s'\n",
                     gameObject().name().c_str(), static_cast<int>(name.size()), name.data());
        return false;
    }
    if (!isActiveAndEnabled()) {
        // An inactive animator only notes the choice, and onActivation enters it. state_ is set as
        // well, so currentState() already answers with the new name.
        pendingState_ = s;
        state_ = s;
        return true;
    }
    // A state still running goes on; a finished one (a bounce) plays again.
    if (s == state_ && !finished_) return true;
    enter(s);
    applyPose();
    return true;
}

void Animator::setTrigger(std::string_view name) {
    setFlag(triggers_, name, true);
}

void Animator::resetTrigger(std::string_view name) {
    setFlag(triggers_, name, false);
}

void Animator::setBool(std::string_view name, bool value) {
    setFlag(bools_, name, value);
}

bool Animator::getBool(std::string_view name) const {
    return flag(bools_, name);
}

// entries_ grows even when the same state is entered again, which is how fireEvents notices a
// restart.
void Animator::enter(int state) {
    ++entries_;
    state_ = state;
    time_ = 0.0f;
    finished_ = false;
}

// Transitions are tried in definition order and the first that applies wins, at most one per call.
// An empty `from` matches whichever state is running.
bool Animator::takeTransition(bool atEnd) {
    if (state_ < 0) return false;
    const std::string& here = currentState();
    for (const AnimTransition& t : def_->transitions) {
        if (!t.from.empty() && t.from != here) continue;
        bool go = false;
        switch (t.when) {
            case AnimTransition::When::Trigger:
                go = flag(triggers_, t.parameter);
                break;
            case AnimTransition::When::Bool:
                // A condition that holds would restart its own target every frame.
                go = t.to != here && getBool(t.parameter) == t.value;
                break;
            case AnimTransition::When::End:
                go = atEnd && finished_;
                break;
        }
        if (!go) continue;
        int target = findState(t.to);
        if (target < 0) {
            std::fprintf(stderr,
                         "rescue-squad: the animator of '%s' has no state '%s' (transition from '%s')\n",
                         gameObject().name().c_str(), t.to.c_str(), here.c_str());
            continue;
        }
        // A trigger is used up only when its transition is taken; until then it stays set, waiting
        // for a state that accepts it.
        if (t.when == AnimTransition::When::Trigger) resetTrigger(t.parameter);
        enter(target);
        return true;
    }
    return false;
}

// Sums the degrees of each spin over the part of [from, to] in which it runs. A track of 90
// degrees per second starting at 0.5 adds 9 degrees between 0.4 and 0.6.
float Animator::spinOver(const AnimState& s, float from, float to, float length) const {
    float turn = 0.0f;
    for (const AnimTrack& k : s.tracks) {
        if (k.kind != AnimTrack::Kind::Spin) continue;
        float lo = std::max(from, k.start);
        float hi = std::min(to, trackEnd(k, length));
        if (hi > lo) turn += k.degreesPerSecond * (hi - lo);
    }
    return turn;
}

void Animator::advance(float dt) {
    if (state_ < 0) return;
    takeTransition(false);
    // Looked up after the transition check, which may have changed state_.
    const AnimState& s = def_->states[static_cast<size_t>(state_)];
    const float len = lengths_[static_cast<size_t>(state_)];
    // At speed 0 the time stands still, but transitions are still checked and the pose is still
    // applied.
    float step = dt * speed_;
    if (step > 0.0f && !finished_) {
        if (len <= 0.0f) {
            // Without a length the state never finishes, so its End transitions never apply.
            pendingSpin_ += spinOver(s, time_, time_ + step, 0.0f);
            const float from = time_;
            time_ += step;
            // A false result means a listener changed the state or disabled the animator, so s and
            // len may no longer fit and the rest of the step is dropped.
            if (!fireEvents(from, time_, false)) return;
        } else if (s.loop && len > 1e-3f) {
            // Pass by pass, so a spin keeps turning across the wrap.
            while (step > 0.0f) {
                // With length 1, time 0.9 and step 0.3, this runs 0.1 to the end, wraps to 0 and
                // then runs the remaining 0.2.
                float seg = std::min(step, len - time_);
                pendingSpin_ += spinOver(s, time_, time_ + seg, len);
                const float from = time_;
                time_ += seg;
                step -= seg;
                const bool wrapped = time_ >= len;
                if (!fireEvents(from, time_, wrapped)) return;
                if (wrapped) time_ = 0.0f;
            }
        } else {
            // Loops of 0.001 or shorter also come here and finish after one pass, as wrapping them
            // could take a great many rounds per step.
            float to = std::min(time_ + step, len);
            pendingSpin_ += spinOver(s, time_, to, len);
            const float from = time_;
            time_ = to;
            // Set before the events fire, so a listener that plays this same state on its last
            // event restarts it; play ignores a state still running.
            if (time_ >= len) finished_ = true;
            if (!fireEvents(from, time_, finished_)) return;
        }
    }
    // Checked after the final events and before the pose, so the next state shows in this same
    // call.
    if (finished_) takeTransition(true);
    applyPose();
}

bool Animator::fireEvents(float from, float to, bool toEnd) {
    if (!listener_) return true;
    const unsigned entry = entries_;
    const int state = state_;
    const std::vector<AnimEvent>& events = def_->states[static_cast<size_t>(state)].events;
    for (const AnimEvent& e : events) {
        // The range includes `from` but not `to`, so an event at 0.5 fires in the step from 0.5 to
        // 0.6 and not also in the one from 0.4 to 0.5. At the end of a pass no later step would
        // catch the rest, so events at or past the end fire too.
        if (e.time < from || (e.time >= to && !toEnd)) continue;
        listener_(e);
        // The entry count catches a restart of the same state; comparing state_ catches a play()
        // on an inactive animator, which changes state_ without entering it.
        if (entries_ != entry || !enabled() || state_ != state) return false;
    }
    return true;
}

namespace {

// Where a state's tracks put the object at `time` into it: an offset, a turn and a scale on top of its own,
// and the picture it shows (null: unchanged). Spins turn by the frame, not by the pose.
struct Pose {
    Vec2 offset{};
    float rot = 0.0f;
    Vec2 scale{1.0f, 1.0f};
    const Sprite* frame = nullptr;
};

// Offsets and turns of the tracks add up, scale factors multiply, and the last running Frames
// track decides the picture.
Pose poseAt(const AnimState& s, float len, float time) {
    Pose pose;
    Vec2& offset = pose.offset;
    float& rot = pose.rot;
    Vec2& scale = pose.scale;
    const Sprite*& frame = pose.frame;
    for (const AnimTrack& k : s.tracks) {
        if (time < k.start) continue;
        float span = trackEnd(k, len) - k.start;
        // A stopped track keeps its final value: with start 0.5 and duration 1, t stays 1 from
        // time 1.5 on.
        bool held = time - k.start >= span;
        float t = held ? span : time - k.start;
        switch (k.kind) {
            case AnimTrack::Kind::Spin:
                break;
            case AnimTrack::Kind::Bob:
                offset += k.axis * (k.amplitude * wave(t, k.period));
                break;
            case AnimTrack::Kind::Slide:
                // Covers the whole axis vector in one period and stays there; without a period it
                // is there at once.
                offset += k.axis * (k.period > 0.0f ? std::min(t / k.period, 1.0f) : 1.0f);
                break;
            case AnimTrack::Kind::Squash: {
                // Amounts of opposite sign stretch one axis while the other shrinks: 0.1 and -0.1
                // give 1.1 by 0.9 at the peak.
                float w = wave(t, k.period);
                scale.x *= std::max(kMinScaleFactor, 1.0f + k.scaleAmount.x * w);
                scale.y *= std::max(kMinScaleFactor, 1.0f + k.scaleAmount.y * w);
                break;
            }
            case AnimTrack::Kind::Walk: {
                float w = wave(t, k.period);
                rot += k.wobbleDegrees * w;
                // The absolute value makes two hops per period, one for each half of the wobble.
                offset.y += k.amplitude * std::fabs(w);
                break;
            }
            case AnimTrack::Kind::Frames: {
                if (k.frames.empty() || k.fps <= 0.0f) break;
                // At 8 fps a track stopped after 0.5 seconds would floor to picture 4; the held
                // case takes ceil(3.9999) - 1 = 3. The small subtraction keeps rounding noise from
                // adding a picture.
                long i = static_cast<long>(std::floor(t * k.fps));
                // A finished track holds the frame it ended on, not the one after.
                if (held) i = std::max(0L, static_cast<long>(std::ceil(span * k.fps - 1e-4f)) - 1);
                frame = k.frames[static_cast<size_t>(i % static_cast<long>(k.frames.size()))];
                break;
            }
        }
    }
    // The product of several squashes can fall below the minimum even though each factor respects
    // it.
    scale.x = std::max(kMinScaleFactor, scale.x);
    scale.y = std::max(kMinScaleFactor, scale.y);

    return pose;
}

}  // namespace

void Animator::applyPose() {
    if (state_ < 0) return;
    const Pose pose =
        poseAt(def_->states[static_cast<size_t>(state_)], lengths_[static_cast<size_t>(state_)], time_);
    const Vec2 offset = pose.offset, scale = pose.scale;
    const float rot = pose.rot;
    const Sprite* frame = pose.frame;
    Transform& tr = transform();
    // Unchanged parts are not written, since each setter raises the transform change count that
    // lets physics skip its sync.
    if (offset != appliedOffset_) {
        Vec3 p = tr.localPosition();
        // Going from an applied offset of 3 to one of 5 moves the object by 2, wherever it is now.
        p.x += offset.x - appliedOffset_.x;
        p.y += offset.y - appliedOffset_.y;
        tr.setLocalPosition(p);
        appliedOffset_ = offset;
    }
    if (rot != appliedRotation_ || pendingSpin_ != 0.0f) {
        float r = tr.localRotation() + (rot - appliedRotation_) + pendingSpin_;
        // A wheel spinning for minutes must not lose float precision.
        if (std::fabs(r) > 3600.0f) r = std::remainder(r, 360.0f);
        tr.setLocalRotation(r);
        appliedRotation_ = rot;
        pendingSpin_ = 0.0f;
    }
    if (scale != appliedScale_) {
        Vec3 sc = tr.localScale();
        // Takes the old factor out before putting the new one in: a scale of 2.2 under factor 1.1
        // is 2 of its own, and factor 0.9 makes it 1.8.
        sc.x = sc.x / appliedScale_.x * scale.x;
        sc.y = sc.y / appliedScale_.y * scale.y;
        tr.setLocalScale(sc);
        appliedScale_ = scale;
    }
    if (frame && spriteRenderer_ && spriteRenderer_->sprite() != frame) spriteRenderer_->setSprite(frame);
}

void Animator::onActivation(bool active) {
    // The last pose stays on the transform and the applied values are kept, so the next activation
    // continues from the right difference.
    if (!active) {
        unregister();
        return;
    }
    if (!registered_) {
        if (FxSystem* fx = FxSystem::find()) {
            fx->add(*this);
            registered_ = true;
        }
    }
    spriteRenderer_ = gameObject().getComponent<SpriteRenderer>();
    if (def_->states.empty()) return;
    // A state chosen while inactive is used once; otherwise each activation starts over from the
    // default state, or the first one if no default is named.
    int s = pendingState_;
    pendingState_ = -1;
    if (s < 0) {
        s = def_->defaultState.empty() ? 0 : findState(def_->defaultState);
        if (s < 0) {
            std::fprintf(stderr, "rescue-squad: the animator of '%s' has no default state '%s'\n",
                         gameObject().name().c_str(), def_->defaultState.c_str());
            s = 0;
        }
    }
    enter(s);
    applyPose();
}

void Animator::onDetach() {
    unregister();
    spriteRenderer_ = nullptr;
}

void Animator::unregister() {
    if (!registered_) return;
    // Cleared first, so the repeated calls from deactivation, detaching and destruction remove the
    // animator only once.
    registered_ = false;
    if (FxSystem* fx = FxSystem::find()) fx->remove(*this);
}

}  // namespace eng
