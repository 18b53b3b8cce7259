#pragma once

namespace eng {

class GameObject;

// A platform service that takes part in the frame (physics, tweens, particles, rendering...).
// Hooks are called by Engine::frame in the order of the frame; all times in seconds.
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    // Start of the frame, before any script runs (input reads its events here).
    virtual void beginFrame() {}
    // One 0.02 s physics step, after every script's fixedUpdate.
    virtual void fixedStep(float /*dt*/) {}
    // After the update phase and the timed steps (tweens, particles, animators advance here).
    virtual void afterUpdate(float /*dt*/, float /*unscaledDt*/) {}
    // After lateUpdate: draw the frame.
    virtual void draw() {}
    // An object is about to be destroyed (its components still exist).
    virtual void objectDestroyed(GameObject& /*go*/) {}
    // The active scene has just been torn down.
    virtual void sceneUnloaded() {}
    // Scene `buildIndex` is about to be built (after sceneUnloaded).
    virtual void sceneLoading(int /*buildIndex*/) {}
    // Scene `buildIndex` is likely to open next: a chance to prepare its assets over the coming frames.
    virtual void scenePreload(int /*buildIndex*/) {}
};

}  // namespace eng
