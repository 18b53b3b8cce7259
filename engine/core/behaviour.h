#pragma once

#include <cstring>
#include <functional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/scheduler.h"
#include "engine/core/wiring.h"

namespace eng {

class Collider;

// Base of every script. All hooks are optional.
//
// Order within a frame (Engine::frame): fixedUpdate (per 0.02 s step) -> physics -> trigger and particle
// callbacks -> update -> timed steps and tweens -> lateUpdate -> draw -> destruction, scene change.
// start() runs once, before the first fixedUpdate/update, and only once the object is active and the
// script enabled. A disabled script gets no updates, but its timed steps still fire.
// Timed steps, routines and tweens of a script end when it is destroyed (with its object or its scene).
class Behaviour : public Component {
  public:
    ~Behaviour() override;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Physics and input callbacks, delivered to every script of the object involved.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(Collider& /*other*/) {}
    virtual void onParticleCollision(GameObject& /*other*/) {}
    // Pointer pressed on, dragged over after a press on, or released after a press on this object's
    // collider. Screen position in pixels is in Input.
    virtual void onPointerDown() {}
    virtual void onPointerDrag() {}
    virtual void onPointerUp() {}

    // The fields the scene must set for this script to play (see Wiring); checked once, when the scene
    // has been built. Fields that are optional stay out of the list.
    virtual void listRequired(Wiring& /*w*/) const {}

    bool started() const { return started_; }

    // Timed steps: one of the script's own methods after `delay` scaled seconds.
    template <class T>
    void invoke(void (T::*method)(), float delay) {
        T* self = static_cast<T*>(this);
        scheduleStep(
            keyOf(method), [self, method] { (self->*method)(); }, delay, -1.0f);
    }
    // The same, then again every `rate` seconds until cancelled.
    template <class T>
    void invokeRepeating(void (T::*method)(), float delay, float rate) {
        T* self = static_cast<T*>(this);
        scheduleStep(
            keyOf(method), [self, method] { (self->*method)(); }, delay, rate);
    }
    // A step that is not a named method (a lambda); it still belongs to this script.
    void invokeLater(std::function<void()> fn, float delay) { scheduleStep({}, std::move(fn), delay, -1.0f); }
    template <class T>
    bool isInvoking(void (T::*method)()) const {
        return isStepPending(keyOf(method));
    }
    bool isInvoking() const;
    template <class T>
    void cancelInvoke(void (T::*method)()) {
        cancelSteps(keyOf(method));
    }
    void cancelInvoke();

    // Routines: a coroutine of this script (returns Routine, uses co_await Wait...).
    void startRoutine(Routine r);
    void stopAllRoutines();

  protected:
    void onAwake() override { awake(); }
    void onActivation(bool active) override;
    void onDetach() override;

  private:
    friend class Scene;
    template <class M>
    static StepKey keyOf(M method) {
        StepKey k{};
        static_assert(sizeof(M) <= sizeof(k.bytes));
        std::memcpy(k.bytes, &method, sizeof(M));
        k.named = true;
        return k;
    }
    void scheduleStep(StepKey key, std::function<void()> fn, float delay, float rate);
    bool isStepPending(const StepKey& key) const;
    void cancelSteps(const StepKey& key);

    bool started_ = false;
};

}  // namespace eng
