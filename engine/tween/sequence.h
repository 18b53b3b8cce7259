#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/tween.h"

namespace eng {

class GameObject;
struct SequenceState;

// A story told as steps: each step is a set of tweens that run side by side, and the next step starts
// when every tween of the one before has ended. A sequence reads top to bottom as the story does:
//
//   Sequence::on(gameObject())
//       .then(Tween::moveY(cam, 0.0f, 5.0f).delay(1.0f))  // step 1
//       .call([this] { show(*fade); })                    // step 2: at once when step 1 ends
//       .then(Tween::fade(*fade, 1.0f, 0.5f))             // step 3
//       .with(Tween::scale(*truck, 2.0f, 0.5f))           //   ... side by side with the fade
//       .wait(2.0f)                                        // step 4: two seconds
//       .call([this] { next(); });                        // step 5
//
// Contract:
// - A tween given to then() or with() is held (it does not run) until its step starts; its own options
//   (delay, ease, loops, its own onComplete) apply within the step. Its start value is read when its
//   step starts and its delay has passed.
// - The first step starts at the next tween pass: at the end of this frame when the sequence is built
//   in a script's update or start, at the next frame when it is built from a tween's completion, as a
//   tween started there would. Each later step starts in the pass where the step before ends; its
//   tweens make their first step in the next pass, as a tween started from a completion callback does.
// - call() is a step of its own that takes no time: the function runs and the next step starts at once.
//   It may start and kill tweens and sequences, this one included.
// - wait() is a step of the given length on the sequence's clock: scaled time (0 holds it) unless
//   realTime() is set, which also moves every tween of the sequence to real time.
// - loops(n) plays the steps n times (-1 endless); each tween goes back to its start value for the next
//   round and every call runs again.
// - The sequence belongs to its object: it ends silently when the object is destroyed, when the scene is
//   left (unless the object is kept across scene loads), and on Tween::killAll. A tween of it that is
//   killed, or whose object is destroyed, before it has ended, ends the whole sequence silently: a story
//   never goes on with a step missing. Nothing of an ended sequence runs again.
// - A handle is a weak reference, like Tween's: once the sequence has ended every operation does
//   nothing. A default-constructed handle refers to no sequence.
class Sequence {
  public:
    Sequence() = default;

    // A new, empty sequence that lives as long as `owner` does.
    static Sequence on(GameObject& owner);

    // A new step with this tween.
    Sequence& then(Tween tween);
    // This tween in the last step, side by side with what is there (a first step when there is none).
    Sequence& with(Tween tween);
    // A step that runs `fn` and takes no time.
    Sequence& call(std::function<void()> fn);
    // A step of `seconds`.
    Sequence& wait(float seconds);
    // Total rounds (1 = once; -1 endless).
    Sequence& loops(int count);
    Sequence& realTime(bool on = true);

    void kill();
    // Not yet ended (waiting for its first pass, or playing a step).
    bool active() const;
    // The step playing now, from 0; -1 before the first step has started and once the sequence ended.
    int step() const;

  private:
    Sequence(std::uint32_t slot, std::uint32_t generation)
        : slot_(slot), generation_(generation), valid_(true) {}
    SequenceState* state() const;
    Sequence& add(const Tween& tween, bool newStep);

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
    bool valid_ = false;
};

}  // namespace eng
