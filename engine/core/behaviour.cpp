/*
 * Connects a script's hooks to the component lifecycle and forwards its timed steps and routines
 * to the current engine's scheduler and runner. Both file the work under the script's pointer, so
 * it has to be withdrawn before the script is gone.
 */
#include "engine/core/behaviour.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace eng {

// Unlike onDetach(), this may run with no engine left, hence the check.
Behaviour::~Behaviour() {
    if (Engine::exists()) {
        Engine::current().scheduler().cancel(this, nullptr);
        Engine::current().routines().stop(this);
    }
}

void Behaviour::onActivation(bool active) {
    if (active) {
        onEnable();
    } else {
        onDisable();
    }
}

void Behaviour::onDetach() {
    // onDestroy() goes first so that steps or routines it starts are cancelled as well.
    onDestroy();
    Engine::current().scheduler().cancel(this, nullptr);
    Engine::current().routines().stop(this);
}

void Behaviour::scheduleStep(StepKey key, std::function<void()> fn, float delay, float rate) {
    // A negative delay counts as 0: at time 10, a delay of -1 is due at 10.
    Engine::current().scheduler().add(this, key, std::move(fn), Time::time() + (delay > 0 ? delay : 0), rate);
}

bool Behaviour::isStepPending(const StepKey& key) const {
    return Engine::current().scheduler().pending(this, &key);
}
bool Behaviour::isInvoking() const {
    return Engine::current().scheduler().pending(this, nullptr);
}
void Behaviour::cancelSteps(const StepKey& key) {
    Engine::current().scheduler().cancel(this, &key);
}
void Behaviour::cancelInvoke() {
    Engine::current().scheduler().cancel(this, nullptr);
}

void Behaviour::startRoutine(Routine r) {
    Engine::current().routines().start(this, std::move(r), Time::time(), Time::unscaledTime());
}

void Behaviour::stopAllRoutines() {
    Engine::current().routines().stop(this);
}

}  // namespace eng
