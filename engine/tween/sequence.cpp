/*
 * Turns calls on a handle into work for TweenSystem, which stores the steps and plays them. A
 * handle holds only a slot and a generation, so state() looks the sequence up on each use and
 * yields null once it has ended. The builder methods return the same handle, so a chain adds its
 * steps in order.
 */
#include "engine/tween/sequence.h"

#include <utility>

#include "engine/tween/sequence_state.h"
#include "engine/tween/tween_state.h"
#include "engine/tween/tween_system.h"

namespace eng {

Sequence Sequence::on(GameObject& owner) {
    TweenSystem& sys = TweenSystem::require("a sequence");
    const std::uint32_t slot = sys.createSequence(owner);
    return Sequence(slot, sys.sequenceGenerationOf(slot));
}

SequenceState* Sequence::state() const {
    if (!valid_) return nullptr;
    TweenSystem* sys = TweenSystem::instance();
    return sys ? sys->findSequence(slot_, generation_) : nullptr;
}

Sequence& Sequence::add(const Tween& tween, bool newStep) {
    // A non-null state also proves that the system exists, so the pointer below can be
    // dereferenced.
    if (!state()) return *this;
    TweenSystem& sys = *TweenSystem::instance();
    if (tween.state()) {
        sys.addTweenStep(slot_, tween.slot_, newStep);
    } else {
        // The tween could not be made (or has already ended): the step it stood for would be missing.
        sys.killSequenceNow(slot_);
    }
    return *this;
}

Sequence& Sequence::then(Tween tween) {
    return add(tween, true);
}

Sequence& Sequence::with(Tween tween) {
    return add(tween, false);
}

Sequence& Sequence::call(std::function<void()> fn) {
    if (state()) TweenSystem::instance()->addCallStep(slot_, std::move(fn));
    return *this;
}

Sequence& Sequence::wait(float seconds) {
    if (!state()) return *this;
    // An interval is a tween that changes nothing, on the sequence's clock.
    TweenSystem& sys = *TweenSystem::instance();
    // With no setter, apply() writes nothing; create() turns a negative length into 0.
    sys.addTweenStep(slot_, sys.create(TweenKind::Value, nullptr, seconds), true);
    return *this;
}

Sequence& Sequence::loops(int count) {
    // Zero becomes one round; any negative count is endless, as startStep() tests only the sign.
    if (SequenceState* q = state()) q->loops = count == 0 ? 1 : count;
    return *this;
}

Sequence& Sequence::realTime(bool on) {
    if (state()) TweenSystem::instance()->setSequenceRealTime(slot_, on);
    return *this;
}

void Sequence::kill() {
    if (state()) TweenSystem::instance()->killSequenceNow(slot_);
}

bool Sequence::active() const {
    return state() != nullptr;
}

int Sequence::step() const {
    const SequenceState* q = state();
    return q ? q->current : -1;
}

}  // namespace eng
