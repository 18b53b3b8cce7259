/*
 * Runs the frame loop and holds the pointer through which the rest of the engine finds its
 * services. frame() moves the clocks, then takes scenes, routines, timed steps and systems through
 * their stages, with settleAll() between stages. The persistent scene goes before the active one
 * throughout.
 */
#include "engine/core/engine.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/time.h"

namespace eng {

Engine* Engine::current_ = nullptr;

// The comma expression sets current_ before scenes_ is built, so code run by that constructor can
// already call current().
Engine::Engine(BuildTable table) : scenes_((current_ = this, std::move(table))) {
    Time::reset();
}

Engine::~Engine() {
    // Tear down as the current engine (scripts reach it while they go); a newer engine made meanwhile
    // stays current afterwards.
    Engine* newer = current_ == this ? nullptr : current_;
    current_ = this;
    // Scenes go first, while scheduler, routines and systems still exist: a script's onDetach()
    // uses the first two.
    scenes_.shutdown();
    routines_.stop(nullptr);
    scheduler_.clear();
    systems_.clear();
    current_ = newer;
}

Engine& Engine::current() {
    if (!current_) {
        std::fprintf(stderr, "rescue-squad: the engine is used before it exists\n");
        std::abort();
    }
    return *current_;
}

bool Engine::exists() {
    return current_ != nullptr;
}

void Engine::missingSystem(const char* name) {
    std::fprintf(stderr, "rescue-squad: the engine has no %s system\n", name);
    std::abort();
}

void Engine::notifyDestroyed(GameObject& go) {
    for (auto& s : systems_) s->objectDestroyed(go);
}

void Engine::sceneUnloaded() {
    for (auto& s : systems_) s->sceneUnloaded();
}

void Engine::sceneLoading(int buildIndex) {
    for (auto& s : systems_) s->sceneLoading(buildIndex);
}

void Engine::scenePreload(int buildIndex) {
    for (auto& s : systems_) s->scenePreload(buildIndex);
}

void Engine::settleAll() {
    scenes_.persistent().settle();
    scenes_.active().settle();
}

void Engine::frame(float realDt) {
    if (realDt < 0.0f) realDt = 0.0f;
    // A long stall (a debugger, a slow load) must not turn into a burst of physics steps.
    if (realDt > 0.25f) realDt = 0.25f;
    Time::unscaledDelta_ = realDt;
    Time::delta_ = realDt * Time::scale_;
    Time::unscaledTime_ += realDt;
    Time::time_ += Time::delta_;
    ++Time::frames_;

    Scene& kept = scenes_.persistent();
    settleAll();
    for (auto& s : systems_) s->beginFrame();
    settleAll();
    kept.runStarts();
    scenes_.active().runStarts();
    settleAll();

    // At scale 0 the remainder is kept for when time resumes. A scaled delta of 0.05 s runs two
    // steps and carries about 0.01 s into the next frame.
    if (Time::scale_ > 0.0f) {
        fixedAccumulator_ += Time::delta_;
        const float step = Time::kFixedDeltaTime;
        while (fixedAccumulator_ >= step) {
            fixedAccumulator_ -= step;
            Time::inFixedStep_ = true;
            kept.fixedUpdate();
            scenes_.active().fixedUpdate();
            Time::inFixedStep_ = false;
            settleAll();
            for (auto& s : systems_) s->fixedStep(Time::kFixedDeltaTime);
            settleAll();
        }
    }

    kept.update();
    scenes_.active().update();
    settleAll();
    routines_.resumeAfterUpdate(Time::time_, Time::unscaledTime_);
    settleAll();
    scheduler_.runDue(Time::time_);
    settleAll();
    // Systems get the scaled delta and the capped real one, so they can keep going while time
    // scale is 0.
    for (auto& s : systems_) s->afterUpdate(Time::delta_, realDt);
    settleAll();
    kept.lateUpdate();
    scenes_.active().lateUpdate();
    settleAll();
    for (auto& s : systems_) s->draw();
    routines_.resumeEndOfFrame(Time::time_, Time::unscaledTime_);
    settleAll();

    kept.flushDestroyed();
    scenes_.active().flushDestroyed();
    // Scenes change last, when no stage is still running on the old one. Clearing the accumulator
    // keeps leftover time from giving the new scene an early step.
    if (scenes_.changePending()) {
        fixedAccumulator_ = 0.0f;
        scenes_.applyPending();
    }
}

}  // namespace eng
