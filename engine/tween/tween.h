#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/color.h"
#include "engine/core/vec3.h"
#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"

namespace eng {

class GameObject;
class Tintable;
struct TweenState;
enum class TweenKind : std::uint8_t;

// A handle on one tween, and the factories that start them. A script starts a tween in one line:
//
//   Tween::move(car, {4, -2, 0}, 2.0f).ease(Ease::OutBack).delay(0.5f).onComplete([this] { next(); });
//
// Contract:
// - The tween starts at once; options set in the same statement apply from its first step. The start
//   value is read when the delay has passed, so a move during the delay is taken into account.
// - Durations and delays are in seconds of scaled time (0 holds the tween) unless realTime() is set.
// - The completion callback runs once, after the last loop (never for an endless tween, never when the
//   tween is killed). It may start and kill tweens, its own included.
// - A tween ends silently when its object (or the object given to linkTo) is destroyed, and when the
//   scene is left unless its object is kept across scene loads (a value tween with no owner ends then too).
// - A handle is a weak reference: once its tween has ended every operation on it does nothing, so a
//   script may keep handles freely. A default-constructed handle refers to no tween.
// - Rotations are about z in degrees; scales are local; colours act on the first Tintable component of
//   the object (a sprite, an interface image).
class Tween {
  public:
    Tween() = default;

    // World position: all axes, or one.
    static Tween move(GameObject& go, Vec3 to, float duration);
    static Tween moveX(GameObject& go, float x, float duration);
    static Tween moveY(GameObject& go, float y, float duration);
    static Tween moveZ(GameObject& go, float z, float duration);
    // Local position: all axes, or one.
    static Tween localMove(GameObject& go, Vec3 to, float duration);
    static Tween localMoveX(GameObject& go, float x, float duration);
    static Tween localMoveY(GameObject& go, float y, float duration);
    static Tween localMoveZ(GameObject& go, float z, float duration);
    // Local scale: uniform (all three axes), a vector, or one axis.
    static Tween scale(GameObject& go, float uniform, float duration);
    static Tween scale(GameObject& go, Vec3 to, float duration);
    static Tween scaleX(GameObject& go, float x, float duration);
    static Tween scaleY(GameObject& go, float y, float duration);
    static Tween scaleZ(GameObject& go, float z, float duration);
    // World or local rotation to a target angle, turning the short way (at most half a turn).
    static Tween rotate(GameObject& go, float degrees, float duration);
    static Tween localRotate(GameObject& go, float degrees, float duration);
    // Local rotation by a signed amount, full turns included (a rotor spinning 360 per loop).
    static Tween rotateBy(GameObject& go, float degrees, float duration);
    // Jumps to `to` (world or local) in `numJumps` arcs of height `power` above the straight line.
    static Tween jump(GameObject& go, Vec3 to, float power, int numJumps, float duration);
    static Tween localJump(GameObject& go, Vec3 to, float power, int numJumps, float duration);
    // Colour (all four channels) or alpha only, of the object's Tintable or of a Tintable component.
    static Tween color(GameObject& go, Color to, float duration);
    static Tween color(Tintable& tint, Color to, float duration);
    static Tween fade(GameObject& go, float alpha, float duration);
    static Tween fade(Tintable& tint, float alpha, float duration);
    // Any float: read once through `get` when the delay has passed, then written through `set` every
    // step. `owner` (may be nullptr) ties the tween's life to an object, as for the other kinds.
    static Tween value(GameObject* owner, std::function<float()> get, std::function<void(float)> set,
                       float to, float duration);

    // Stop tweens without their callbacks: every tween, or the tweens that change `go`.
    static void killAll();
    static int kill(GameObject& go);
    static bool isTweening(const GameObject& go);

    // Options.
    Tween& delay(float seconds);
    // Total runs (1 = once; -1 endless) and how each next run starts.
    Tween& loops(int count, LoopType type = LoopType::Restart);
    Tween& ease(Ease e);
    // For Ease::Flash: the number of flashes (see evaluateEase).
    Tween& flashes(int count);
    Tween& onComplete(std::function<void()> callback);
    // Advance by real time, ignoring the time scale.
    Tween& realTime(bool on = true);
    // The target is an offset from the start value (read after the delay).
    Tween& relative(bool on = true);
    // The tween also ends, silently, when `go` is destroyed: give the object of the script whose
    // callback the tween calls, when the tween changes another object.
    Tween& linkTo(GameObject& go);
    // Off: a finished tween is kept (on its end value) so that it can be restarted; kill it when done.
    Tween& autoKill(bool on);

    // Control.
    void kill();
    void pause();
    // Resumes a paused tween.
    void play();
    // Back to the start value and from the beginning, delay included.
    void restart();
    // Running, paused, or finished and kept.
    bool active() const;
    bool playing() const;
    bool finished() const;

  private:
    friend class Sequence;
    Tween(std::uint32_t slot, std::uint32_t generation)
        : slot_(slot), generation_(generation), valid_(true) {}
    static Tween start(TweenKind kind, GameObject* target, float duration);
    static Tween startVector(TweenKind kind, GameObject& go, Vec3 to, float duration);
    static Tween startAxis(TweenKind kind, GameObject& go, int axis, float value, float duration);
    static Tween startTint(TweenKind kind, Tintable& tint, const float (&to)[4], float duration);
    TweenState* state() const;

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
    bool valid_ = false;
};

}  // namespace eng
