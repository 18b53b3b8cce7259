/*
 * Moves a single tween through its life. On each pass advance() uses up the delay, has readStart()
 * fix the start and end once, adds the frame time and hands the position within the run to
 * apply(), which eases it and writes the property. When the last run is over, complete() writes
 * the final value, kills or keeps the tween, runs its callback and then reports to its sequence.
 * readStart() must come before the first apply(), as it turns relative ends into absolute ones.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/tintable.h"
#include "engine/core/transform.h"

namespace eng {

namespace {

float lerp(float a, float b, float t) {
    // Not clamped: an ease that passes 1 carries the value beyond b.
    return a + (b - a) * t;
}

// The signed turn from `from` to `to` in (-180, 180].
float shortestTurn(float from, float to) {
    // fmod keeps the sign of the difference, so both sides need folding: 350 to 10 gives -340,
    // then 20; 10 to 350 gives 340, then -20.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

void store(float (&dst)[4], Vec3 v) {
    dst[0] = v.x;
    dst[1] = v.y;
    dst[2] = v.z;
}

float& axisOf(Vec3& v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

// All axes, or only `axis` of `current`, interpolated.
Vec3 blend(const TweenState& s, Vec3 current, float p) {
    if (s.axis == TweenState::kAllAxes) {
        return {lerp(s.from[0], s.to[0], p), lerp(s.from[1], s.to[1], p), lerp(s.from[2], s.to[2], p)};
    }
    // The other axes keep their present value, so something else may move them while this tween
    // runs.
    axisOf(current, s.axis) = lerp(s.from[s.axis], s.to[s.axis], p);
    return current;
}

Vec3 jumpAt(const TweenState& s, float p) {
    Vec3 v{lerp(s.from[0], s.to[0], p), lerp(s.from[1], s.to[1], p), lerp(s.from[2], s.to[2], p)};
    // Arcs follow the eased progress, so the ease shapes the whole jump; an overshooting ease does not
    // start an extra arc.
    const float q = std::clamp(p, 0.0f, 1.0f) * static_cast<float>(s.numJumps);
    const float f = q - std::floor(q);
    // Each arc is a parabola, 0 at both ends and jumpPower at its middle. With two jumps, p 0.25
    // gives f 0.5 and the full height, while p 0.5 and p 1 give f 0, on the ground.
    v.y += s.jumpPower * 4.0f * f * (1.0f - f);
    return v;
}

}  // namespace

// Must run once per tween, which the started flag ensures: a relative end of 3 read from a start
// of 2 becomes 5, and a second read would add the start again. Transform kinds need a target,
// colour kinds a tint.
void TweenSystem::readStart(TweenState& s) {
    Transform* tr = s.target ? &s.target->transform() : nullptr;
    switch (s.kind) {
        case TweenKind::Position:
        case TweenKind::Jump:
            store(s.from, tr->position());
            break;
        case TweenKind::LocalPosition:
        case TweenKind::LocalJump:
            store(s.from, tr->localPosition());
            break;
        case TweenKind::Scale:
            store(s.from, tr->localScale());
            break;
        case TweenKind::Rotation:
        case TweenKind::LocalRotation:
            s.from[0] = s.kind == TweenKind::Rotation ? tr->rotation() : tr->localRotation();
            // The end may leave the 0 to 360 range so that a plain lerp takes the short way: from
            // 350 to 10 is stored as 370. Both rotation cases return early, since the relative
            // offset is already added.
            s.to[0] = s.relative ? s.from[0] + s.to[0] : s.from[0] + shortestTurn(s.from[0], s.to[0]);
            return;
        case TweenKind::RotationBy:
            s.from[0] = tr->localRotation();
            s.to[0] = s.from[0] + s.to[0];
            return;
        case TweenKind::Color: {
            const Color c = s.tint->color();
            s.from[0] = c.r;
            s.from[1] = c.g;
            s.from[2] = c.b;
            s.from[3] = c.a;
            break;
        }
        case TweenKind::Alpha:
            s.from[0] = s.tint->color().a;
            break;
        case TweenKind::Value:
            s.from[0] = s.getter ? s.getter() : 0.0f;
            break;
    }
    // Axes a single-axis tween leaves alone keep to == from, which a relative tween must not double.
    if (s.relative) {
        for (int i = 0; i < 4; ++i) s.to[i] += s.from[i];
    } else if (s.axis != TweenState::kAllAxes) {
        for (int i = 0; i < 3; ++i) {
            if (i != s.axis) s.to[i] = s.from[i];
        }
    }
}

void TweenSystem::apply(TweenState& s, float raw) {
    const float p = evaluateEase(s.ease, raw, s.flashes);
    Transform* tr = s.target ? &s.target->transform() : nullptr;
    switch (s.kind) {
        case TweenKind::Position:
            tr->setPosition(s.axis == TweenState::kAllAxes ? blend(s, {}, p) : blend(s, tr->position(), p));
            break;
        case TweenKind::LocalPosition:
            tr->setLocalPosition(blend(s, tr->localPosition(), p));
            break;
        case TweenKind::Scale:
            tr->setLocalScale(blend(s, tr->localScale(), p));
            break;
        case TweenKind::Rotation:
            tr->setRotation(lerp(s.from[0], s.to[0], p));
            break;
        case TweenKind::LocalRotation:
        case TweenKind::RotationBy:
            tr->setLocalRotation(lerp(s.from[0], s.to[0], p));
            break;
        case TweenKind::Jump:
            tr->setPosition(jumpAt(s, p));
            break;
        case TweenKind::LocalJump:
            tr->setLocalPosition(jumpAt(s, p));
            break;
        case TweenKind::Color:
            s.tint->setColor(Color{lerp(s.from[0], s.to[0], p), lerp(s.from[1], s.to[1], p),
                                   lerp(s.from[2], s.to[2], p), lerp(s.from[3], s.to[3], p)});
            break;
        case TweenKind::Alpha: {
            // Read afresh each time, so a change made elsewhere to the other channels survives.
            Color c = s.tint->color();
            c.a = lerp(s.from[0], s.to[0], p);
            s.tint->setColor(c);
            break;
        }
        case TweenKind::Value:
            if (s.setter) s.setter(lerp(s.from[0], s.to[0], p));
            break;
    }
}

void TweenSystem::advance(std::uint32_t slot, float dt) {
    // slots_ is a deque, so this reference stays valid when a setter or callback creates tweens.
    TweenState& s = slots_[slot];
    if (s.status != Status::Running || s.firstPass > pass_) return;
    if (s.delayLeft > 0.0f) {
        if (s.delayLeft > dt) {
            s.delayLeft -= dt;
            return;
        }
        // The rest of the frame goes into the run: with 0.01 of delay left and a dt of 0.016, the
        // tween starts 0.006 in.
        dt -= s.delayLeft;
        s.delayLeft = 0.0f;
    }
    if (!s.started) {
        readStart(s);
        s.started = true;
    }
    s.time += dt;
    if (s.time >= s.duration) {
        // Whole runs completed by this step (several when a run is shorter than the frame).
        const float runs = s.duration > 0.0f ? std::floor(s.time / s.duration) : 1.0f;
        const bool last =
            s.loops >= 0 && static_cast<float>(s.loopIndex) + runs >= static_cast<float>(s.loops);
        if (last || s.duration <= 0.0f) {
            if (s.loops < 0) {
                // An endless tween of no length rests on its end value.
                s.time = 0.0f;
                apply(s, 1.0f);
                return;
            }
            // complete() picks the resting end from the parity of this index: a Yoyo tween with
            // two loops ends on run 1, a backward one, and so on its start value.
            s.loopIndex = s.loops - 1;
            complete(slot);
            return;
        }
        const int whole = static_cast<int>(runs);
        // Endless tweens only need the parity of the run, for Yoyo.
        s.loopIndex = s.loops < 0 ? (s.loopIndex + (whole & 1)) & 1 : s.loopIndex + whole;
        // Rounding could leave a tiny negative remainder, hence the floor at zero.
        s.time = std::max(0.0f, s.time - runs * s.duration);
    }
    const float f = s.time / s.duration;
    const bool forward = s.loopType == LoopType::Restart || (s.loopIndex & 1) == 0;
    apply(s, forward ? f : 1.0f - f);
}

void TweenSystem::complete(std::uint32_t slot) {
    TweenState& s = slots_[slot];
    const bool forward = s.loopType == LoopType::Restart || (s.loopIndex & 1) == 0;
    apply(s, forward ? 1.0f : 0.0f);
    s.time = s.duration;
    // Copied before killState, which raises the generation and drops the sequence. A tween killed
    // here therefore fails the check below and does not get its callback back.
    const std::uint32_t generation = s.generation;
    const std::uint32_t seq = s.sequence;
    const std::uint32_t seqGeneration = s.sequenceGeneration;
    std::function<void()> callback = std::move(s.onComplete);
    s.onComplete = nullptr;
    if (s.autoKill) {
        killState(s);
    } else {
        // Set before the callback, so a restart() made in it is not overwritten.
        s.status = Status::Finished;
    }
    if (callback) {
        callback();
        // A kept tween keeps its callback for a restart, unless the callback killed it or set another.
        if (s.generation == generation && !s.onComplete) {
            s.onComplete = std::move(callback);
        }
    }
    // Last, so the tween's own callback runs before the next step starts. If that callback ended
    // the sequence, the saved generation no longer matches and nothing happens.
    if (seq != TweenState::kNoSequence) stepTweenEnded(seq, seqGeneration);
}

}  // namespace eng
