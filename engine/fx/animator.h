#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/vec2.h"
#include "engine/fx/animator_def.h"

namespace eng {

class SpriteRenderer;

// Plays procedural states on its object's local transform and SpriteRenderer. The FxSystem advances it
// by scaled time times speed() after the update phase.
//
// Motion is applied as offsets on top of whatever else moves the object (tweens, scripts): each frame
// the previous frame's offset is replaced by the new one. Offsets of the old state give way to the new
// state's when the state changes; a spin's turn is kept. Disabling the animator (setEnabled(false))
// freezes the object where it is; enabling it starts the default state, or the state play()ed while
// it was off.
class Animator : public Component {
  public:
    explicit Animator(std::shared_ptr<const AnimatorDef> def);
    explicit Animator(AnimatorDef def);
    ~Animator() override;

    float speed() const { return speed_; }
    // Playback speed multiplier; negative counts as 0.
    void setSpeed(float s) { speed_ = s < 0.0f ? 0.0f : s; }

    // Starts `state` from its beginning (again, if it is already playing). An unknown name prints a
    // message and changes nothing; returns whether the state exists.
    bool play(std::string_view state);
    // Triggers stay set until a transition uses them (or resetTrigger).
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;

    // The state playing now ("" when the animator has none yet).
    const std::string& currentState() const;
    bool isInState(std::string_view name) const { return currentState() == name; }
    // Seconds into the current pass of the state (animator time, after speed).
    float stateTime() const { return time_; }
    // A state that does not loop has played to its end.
    bool stateFinished() const { return finished_; }
    bool hasState(std::string_view name) const { return findState(name) >= 0; }

    // Hears the events of the states as they play. A listener may play another state or disable the
    // animator: the events after it in that frame are then dropped.
    void setEventListener(std::function<void(const AnimEvent&)> listener) { listener_ = std::move(listener); }

    // Advances by `dt` scaled seconds (speed is applied here). Called by the FxSystem.
    void advance(float dt);

  protected:
    void onActivation(bool active) override;
    void onDetach() override;

  private:
    static void setFlag(std::vector<std::pair<std::string, bool>>& flags, std::string_view name, bool value);
    static bool flag(const std::vector<std::pair<std::string, bool>>& flags, std::string_view name);
    int findState(std::string_view name) const;
    void enter(int state);
    bool takeTransition(bool atEnd);
    float stateLength(const AnimState& s) const;
    float spinOver(const AnimState& s, float from, float to, float length) const;
    void applyPose();
    void unregister();
    // Fires the current state's events in [from, to); `toEnd` includes those at or past `to`. False when
    // a listener changed the state or stopped the animator.
    bool fireEvents(float from, float to, bool toEnd);

    std::shared_ptr<const AnimatorDef> def_;
    std::vector<float> lengths_;  // per state, cached
    std::vector<std::pair<std::string, bool>> bools_;
    std::vector<std::pair<std::string, bool>> triggers_;
    std::function<void(const AnimEvent&)> listener_;
    int state_ = -1;
    int pendingState_ = -1;
    unsigned entries_ = 0;  // counts state entries, so a listener's play() is noticed
    float speed_ = 1.0f;
    float time_ = 0.0f;
    bool finished_ = false;
    // What this animator has added to the transform, so it can be taken back.
    Vec2 appliedOffset_{};
    float appliedRotation_ = 0.0f;
    Vec2 appliedScale_{1.0f, 1.0f};
    float pendingSpin_ = 0.0f;
    const Sprite* lastFrame_ = nullptr;
    SpriteRenderer* spriteRenderer_ = nullptr;
    bool registered_ = false;
};

}  // namespace eng
