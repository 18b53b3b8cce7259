#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace eng {

// A tween a designer sets up in the scene, played, paused or restarted on demand (a rotor's spin, a
// phone's shake). The scene gives the recipe that builds the tween, options included:
//
//   go.addComponent<TweenPreset>([](GameObject& o) {
//       return Tween::rotateBy(o, -360.0f, 0.3f).ease(Ease::Linear).loops(-1);
//   });
//
// The tween is built on the first play (with autoplay, when the object first becomes active) and kept when
// it finishes, so restart() replays it from the start value read the first time. After the tweens have
// been killed (Tween::killAll), play() builds it afresh. It ends with the component.
class TweenPreset : public Component {
  public:
    using Recipe = std::function<Tween(GameObject&)>;

    TweenPreset() = default;
    explicit TweenPreset(Recipe r, bool autoplayOnAwake = true)
        : recipe(std::move(r)), autoplay(autoplayOnAwake) {}

    // Builds the tween on the object it is given (this component's object).
    Recipe recipe;
    bool autoplay = true;

    // Starts the tween, or resumes it when paused. A finished tween stays finished (see restart).
    void play();
    void pause();
    // From the start value and the beginning (delay included), running.
    void restart();
    bool playing() const { return tween_.playing(); }
    const Tween& tween() const { return tween_; }

  protected:
    void onAwake() override;
    void onDetach() override;

  private:
    bool build();

    Tween tween_;
};

}  // namespace eng
