/*
 * Builds tweens and steers them through weak handles. A factory has TweenSystem create a running
 * tween and then writes the target values into its state; the start value is left for the system
 * to read once the delay is over. Options and controls first look the state up by slot and
 * generation, so they do nothing when the tween has ended. Killing, restarting and linking also
 * touch the system's own bookkeeping, so they go through TweenSystem rather than writing the state
 * directly.
 */
#include "engine/tween/tween.h"

#include <cstdio>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/tintable.h"
#include "engine/tween/tween_state.h"
#include "engine/tween/tween_system.h"

namespace eng {

namespace {

constexpr int kX = 0;
constexpr int kY = 1;
constexpr int kZ = 2;

// Leaves to[3] alone, as only colours use the fourth entry.
void setTarget(TweenState* s, Vec3 to) {
    s->to[0] = to.x;
    s->to[1] = to.y;
    s->to[2] = to.z;
}

// Zero or negative jump counts become 1, so there is at least one arc.
void setJump(TweenState* s, Vec3 to, float power, int numJumps) {
    setTarget(s, to);
    s->jumpPower = power;
    s->numJumps = numJumps < 1 ? 1 : numJumps;
}

// Null when the object has no Tintable; the callers then return an empty handle, on which chained
// options do nothing.
Tintable* tintOf(GameObject& go) {
    Tintable* tint = go.getComponent<Tintable>();
    if (!tint) {
        std::fprintf(stderr, "rescue-squad: colour tween on \"%s\", which has nothing to tint\n",
                     go.path().c_str());
    }
    return tint;
}

}  // namespace

// The generation is read right after creation, so the handle matches the new tween and its state()
// is not null. The other factories rely on that when they use the state without a test.
Tween Tween::start(TweenKind kind, GameObject* target, float duration) {
    TweenSystem& sys = TweenSystem::require("a tween");
    const std::uint32_t slot = sys.create(kind, target, duration);
    return Tween(slot, sys.generationOf(slot));
}

Tween Tween::startAxis(TweenKind kind, GameObject& go, int axis, float value, float duration) {
    Tween t = start(kind, &go, duration);
    TweenState* s = t.state();
    s->axis = axis;
    // The other entries stay 0 for now; readStart() fills them from the start value.
    s->to[axis] = value;
    return t;
}

Tween Tween::startTint(TweenKind kind, Tintable& tint, const float (&to)[4], float duration) {
    // The tween needs an owning object to end with, which a Tintable offers only if it is also a
    // Component.
    auto* owner = dynamic_cast<Component*>(&tint);
    if (!owner) {
        std::fprintf(stderr, "rescue-squad: a colour tween needs a tintable component of an object\n");
        return {};
    }
    Tween t = start(kind, &owner->gameObject(), duration);
    TweenState* s = t.state();
    s->tint = &tint;
    for (int i = 0; i < 4; ++i) s->to[i] = to[i];
    return t;
}

Tween Tween::startVector(TweenKind kind, GameObject& go, Vec3 to, float duration) {
    Tween t = start(kind, &go, duration);
    setTarget(t.state(), to);
    return t;
}

Tween Tween::move(GameObject& go, Vec3 to, float duration) {
    return startVector(TweenKind::Position, go, to, duration);
}
Tween Tween::moveX(GameObject& go, float x, float d) {
    return startAxis(TweenKind::Position, go, kX, x, d);
}
Tween Tween::moveY(GameObject& go, float y, float d) {
    return startAxis(TweenKind::Position, go, kY, y, d);
}
Tween Tween::moveZ(GameObject& go, float z, float d) {
    return startAxis(TweenKind::Position, go, kZ, z, d);
}

Tween Tween::localMove(GameObject& go, Vec3 to, float duration) {
    return startVector(TweenKind::LocalPosition, go, to, duration);
}
Tween Tween::localMoveX(GameObject& go, float x, float d) {
    return startAxis(TweenKind::LocalPosition, go, kX, x, d);
}
Tween Tween::localMoveY(GameObject& go, float y, float d) {
    return startAxis(TweenKind::LocalPosition, go, kY, y, d);
}
Tween Tween::localMoveZ(GameObject& go, float z, float d) {
    return startAxis(TweenKind::LocalPosition, go, kZ, z, d);
}

Tween Tween::scale(GameObject& go, float uniform, float duration) {
    return scale(go, Vec3{uniform, uniform, uniform}, duration);
}
Tween Tween::scale(GameObject& go, Vec3 to, float duration) {
    return startVector(TweenKind::Scale, go, to, duration);
}
Tween Tween::scaleX(GameObject& go, float x, float d) {
    return startAxis(TweenKind::Scale, go, kX, x, d);
}
Tween Tween::scaleY(GameObject& go, float y, float d) {
    return startAxis(TweenKind::Scale, go, kY, y, d);
}
Tween Tween::scaleZ(GameObject& go, float z, float d) {
    return startAxis(TweenKind::Scale, go, kZ, z, d);
}

Tween Tween::rotate(GameObject& go, float degrees, float duration) {
    Tween t = start(TweenKind::Rotation, &go, duration);
    // This is the angle as given; readStart() later replaces it with an end angle reached by the
    // short way.
    t.state()->to[0] = degrees;
    return t;
}
Tween Tween::localRotate(GameObject& go, float degrees, float duration) {
    Tween t = start(TweenKind::LocalRotation, &go, duration);
    t.state()->to[0] = degrees;
    return t;
}
Tween Tween::rotateBy(GameObject& go, float degrees, float duration) {
    Tween t = start(TweenKind::RotationBy, &go, duration);
    // Here to[0] holds an amount, not an angle, until readStart() adds the start rotation to it.
    t.state()->to[0] = degrees;
    return t;
}

Tween Tween::jump(GameObject& go, Vec3 to, float power, int numJumps, float duration) {
    Tween t = start(TweenKind::Jump, &go, duration);
    setJump(t.state(), to, power, numJumps);
    return t;
}
Tween Tween::localJump(GameObject& go, Vec3 to, float power, int numJumps, float duration) {
    Tween t = start(TweenKind::LocalJump, &go, duration);
    setJump(t.state(), to, power, numJumps);
    return t;
}

Tween Tween::color(GameObject& go, Color to, float duration) {
    Tintable* tint = tintOf(go);
    return tint ? color(*tint, to, duration) : Tween{};
}
Tween Tween::color(Tintable& tint, Color to, float duration) {
    const float v[4] = {to.r, to.g, to.b, to.a};
    return startTint(TweenKind::Color, tint, v, duration);
}
Tween Tween::fade(GameObject& go, float alpha, float duration) {
    Tintable* tint = tintOf(go);
    return tint ? fade(*tint, alpha, duration) : Tween{};
}
Tween Tween::fade(Tintable& tint, float alpha, float duration) {
    // The Alpha kind reads only the first entry; the zeros just fill the array that startTint()
    // takes.
    const float v[4] = {alpha, 0, 0, 0};
    return startTint(TweenKind::Alpha, tint, v, duration);
}

Tween Tween::value(GameObject* owner, std::function<float()> get, std::function<void(float)> set, float to,
                   float duration) {
    // Checked before start(), so a rejected call leaves no tween behind in the pool.
    if (!get || !set) {
        std::fprintf(stderr, "rescue-squad: a value tween needs both a getter and a setter\n");
        return {};
    }
    Tween t = start(TweenKind::Value, owner, duration);
    TweenState* s = t.state();
    s->getter = std::move(get);
    s->setter = std::move(set);
    s->to[0] = to;
    return t;
}

void Tween::killAll() {
    if (TweenSystem* s = TweenSystem::instance()) s->killAll();
}

// Returns how many tweens were killed. Tweens that are merely linked to the object go on.
int Tween::kill(GameObject& go) {
    TweenSystem* s = TweenSystem::instance();
    return s ? s->killTweensOf(go) : 0;
}

bool Tween::isTweening(const GameObject& go) {
    TweenSystem* s = TweenSystem::instance();
    return s && s->isTweening(go);
}

// The pointer is looked up afresh for each operation, because the slot may pass to another tween
// once this one has ended.
TweenState* Tween::state() const {
    if (!valid_) return nullptr;
    TweenSystem* s = TweenSystem::instance();
    return s ? s->find(slot_, generation_) : nullptr;
}

Tween& Tween::delay(float seconds) {
    if (TweenState* s = state()) {
        s->delay = seconds > 0.0f ? seconds : 0.0f;
        // Before the start the whole new delay applies from now, whatever had already run down.
        // Afterwards only the stored delay changes, and it takes effect at the next restart().
        if (!s->started) s->delayLeft = s->delay;
    }
    return *this;
}

Tween& Tween::loops(int count, LoopType type) {
    if (TweenState* s = state()) {
        // Negative counts all become -1 and 0 becomes 1, so -5 is endless and 0 plays once.
        s->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        s->loopType = type;
    }
    return *this;
}

Tween& Tween::ease(Ease e) {
    if (TweenState* s = state()) s->ease = e;
    return *this;
}

Tween& Tween::flashes(int count) {
    if (TweenState* s = state()) s->flashes = count < 1 ? 1 : count;
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    if (TweenState* s = state()) s->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::realTime(bool on) {
    if (TweenState* s = state()) s->realTime = on;
    return *this;
}

Tween& Tween::relative(bool on) {
    // Only readStart() looks at this, so a change after the delay is over has no effect.
    if (TweenState* s = state()) s->relative = on;
    return *this;
}

Tween& Tween::linkTo(GameObject& go) {
    // The system has to know about the link to find this tween when the object is destroyed. A
    // second call replaces the first link.
    if (state()) TweenSystem::instance()->setLink(slot_, go);
    return *this;
}

Tween& Tween::autoKill(bool on) {
    // Read when the tween completes; turning it on for one that has already finished does not
    // remove it.
    if (TweenState* s = state()) s->autoKill = on;
    return *this;
}

void Tween::kill() {
    if (state()) TweenSystem::instance()->kill(slot_);
}

void Tween::pause() {
    // Other states stay as they are, so a held step is not disturbed and a finished tween stays
    // finished.
    if (TweenState* s = state(); s && s->status == TweenState::Status::Running)
        s->status = TweenState::Status::Paused;
}

void Tween::play() {
    // Only a paused tween resumes: this cannot release a held step ahead of its sequence, nor
    // replay a finished tween.
    if (TweenState* s = state(); s && s->status == TweenState::Status::Paused)
        s->status = TweenState::Status::Running;
}

void Tween::restart() {
    if (state()) TweenSystem::instance()->restart(slot_);
}

bool Tween::active() const {
    // Also true for a held step of a sequence, which playing() reports as false.
    return state() != nullptr;
}

bool Tween::playing() const {
    const TweenState* s = state();
    return s && s->status == TweenState::Status::Running;
}

bool Tween::finished() const {
    const TweenState* s = state();
    return s && s->status == TweenState::Status::Finished;
}

}  // namespace eng
