#pragma once

namespace eng {

// The game clock. Frame time = real frame time x time scale; the scale is global and 0 pauses.
// Inside fixedUpdate, deltaTime() is the fixed step.
class Time {
  public:
    static constexpr float kFixedDeltaTime = 0.02f;

    static float deltaTime() { return inFixedStep_ ? kFixedDeltaTime : delta_; }
    static float unscaledDeltaTime() { return unscaledDelta_; }
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    // Scaled seconds since the engine started.
    static float time() { return time_; }
    static float unscaledTime() { return unscaledTime_; }
    static float timeScale() { return scale_; }
    static void setTimeScale(float s) { scale_ = s < 0.0f ? 0.0f : s; }
    static long frameCount() { return frames_; }

  private:
    friend class Engine;
    static void reset();
    static float delta_;
    static float unscaledDelta_;
    static float time_;
    static float unscaledTime_;
    static float scale_;
    static long frames_;
    static bool inFixedStep_;
};

}  // namespace eng
