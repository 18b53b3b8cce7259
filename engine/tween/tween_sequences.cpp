/*
 * Plays sequences: ordered steps that hold either one callback or a group of tweens run together.
 * Added tweens are normally parked as Held; startStep releases those of one step and counts them
 * in pending, and each completion reports to stepTweenEnded, which starts the next step once the
 * count is zero. Sequences live in reused slots named by slot and generation. Ending one raises
 * the generation, so old handles and a startStep still on the stack notice, while its steps stay
 * until compact() frees the slot.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/tintable.h"
#include "engine/core/transform.h"

namespace eng {

std::uint32_t TweenSystem::createSequence(GameObject& owner) {
    std::uint32_t slot;
    if (!freeSequences_.empty()) {
        slot = freeSequences_.back();
        freeSequences_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(sequences_.size());
        sequences_.emplace_back();
        freeSequences_.reserve(sequences_.size());
    }
    SequenceState& q = sequences_[slot];
    const std::uint32_t generation = q.generation;
    q = SequenceState{};
    q.generation = generation;
    q.status = SequenceState::Status::Waiting;
    q.owner = &owner;
    liveSequences_.push_back(slot);
    // A slot can be queued twice if its sequence is killed and the slot reused before the next
    // pass. afterUpdate starts only a Waiting one, so the second entry normally finds it started
    // and is skipped.
    toStart_.push_back(slot);
    return slot;
}

SequenceState* TweenSystem::findSequence(std::uint32_t slot, std::uint32_t generation) {
    if (slot >= sequences_.size()) return nullptr;
    SequenceState& q = sequences_[slot];
    if (q.generation != generation || q.status == SequenceState::Status::Free ||
        q.status == SequenceState::Status::Dead)
        return nullptr;
    return &q;
}

void TweenSystem::addTweenStep(std::uint32_t seq, std::uint32_t tween, bool newStep) {
    SequenceState& q = sequences_[seq];
    TweenState& t = slots_[tween];
    const bool lastIsCall = !q.steps.empty() && !q.steps.back().items.empty() && q.steps.back().items[0].call;
    if (newStep || q.steps.empty() || lastIsCall) q.steps.emplace_back();
    q.steps.back().items.push_back({tween, t.generation, {}});
    // Kept when finished, so a looping sequence can rewind and replay it.
    t.autoKill = false;
    t.sequence = seq;
    t.sequenceGeneration = q.generation;
    if (q.realTime) t.realTime = true;
    if (!t.link) setLink(tween, *q.owner);
    // A tween added to the step now playing must start at once and be counted, or the step would
    // end without waiting for it. Otherwise it stays Held until startStep reaches it.
    const bool joinsPlayingStep = q.status == SequenceState::Status::Playing &&
                                  q.current == static_cast<int>(q.steps.size()) - 1 && !newStep &&
                                  !lastIsCall;
    if (joinsPlayingStep) {
        release(t);
        ++q.pending;
    } else {
        t.status = Status::Held;
    }
}

void TweenSystem::addCallStep(std::uint32_t seq, std::function<void()> fn) {
    SequenceState& q = sequences_[seq];
    q.steps.emplace_back();
    q.steps.back().items.push_back({0, 0, std::move(fn)});
}

void TweenSystem::setSequenceRealTime(std::uint32_t seq, bool on) {
    SequenceState& q = sequences_[seq];
    q.realTime = on;
    for (auto& step : q.steps) {
        for (auto& item : step.items) {
            if (item.call) continue;
            if (TweenState* t = find(item.slot, item.generation)) t->realTime = on;
        }
    }
}

void TweenSystem::killSequence(std::uint32_t seq) {
    if (seq < sequences_.size()) {
        SequenceState& q = sequences_[seq];
        if (q.status != SequenceState::Status::Free && q.status != SequenceState::Status::Dead)
            endSequence(q);
    }
}

void TweenSystem::killSequenceNow(std::uint32_t seq) {
    killSequence(seq);
    if (!updating_) compact();
}

void TweenSystem::endSequence(SequenceState& q) {
    // Set before the tweens are killed: killState looks up the sequence of an unfinished step, and
    // findSequence must already refuse it, or the two would end each other again.
    q.status = SequenceState::Status::Dead;
    ++q.generation;
    q.current = -1;
    // The owner may be on its way out (this may be its destruction): nothing reads it from here on.
    q.owner = nullptr;
    anyDeadSequence_ = true;
    for (auto& step : q.steps) {
        for (auto& item : step.items) {
            if (item.call) continue;
            if (TweenState* t = find(item.slot, item.generation)) killState(*t);
        }
    }
}

void TweenSystem::startStep(std::uint32_t seq, int index) {
    SequenceState& q = sequences_[seq];
    const std::uint32_t generation = q.generation;
    // Steps that take no time run on at once; a whole round of them (a loop of calls only) ends the
    // sequence rather than spin.
    int instantSteps = 0;
    while (true) {
        if (q.generation != generation) return;
        const int count = static_cast<int>(q.steps.size());
        if (index >= count) {
            ++q.round;
            const bool again = q.loops < 0 || q.round < q.loops;
            // Two calls with loops -1: instantSteps is 2 after the first round, not above 2, so
            // they run again; at 4 the sequence ends.
            if (!again || count == 0 || instantSteps > count) {
                endSequence(q);
                return;
            }
            // Back to the start values, last step first, so a property that several steps change ends
            // on the first step's start.
            for (int i = count - 1; i >= 0; --i) {
                for (auto& item : q.steps[static_cast<size_t>(i)].items) {
                    if (item.call) continue;
                    if (TweenState* t = find(item.slot, item.generation)) {
                        restart(item.slot);
                        // restart() leaves the tween Running; without this, every step would play
                        // at once.
                        t->status = Status::Held;
                    }
                }
            }
            index = 0;
        }
        q.status = SequenceState::Status::Playing;
        q.current = index;
        q.pending = 0;
        const size_t items = q.steps[static_cast<size_t>(index)].items.size();
        for (size_t i = 0; i < items; ++i) {
            SequenceState::Item& item = q.steps[static_cast<size_t>(index)].items[i];
            if (item.call) {
                // The call may add steps to this very sequence: run it from a local.
                std::function<void()> fn = std::move(item.call);
                fn();
                // The call may have killed the sequence and compact() cleared its steps, so they
                // must not be touched.
                if (q.generation != generation) return;
                // Put back for the next round, and found by index again because steps added by the
                // call can move the items.
                q.steps[static_cast<size_t>(index)].items[i].call = std::move(fn);
                continue;
            }
            TweenState* t = find(item.slot, item.generation);
            if (!t) {
                endSequence(q);
                return;
            }
            release(*t);
            ++q.pending;
        }
        if (q.pending > 0) return;
        ++instantSteps;
        ++index;
    }
}

// A step's tween starts running; released during a pass, it makes its first step in the next, as a
// tween created from a completion callback does.
void TweenSystem::release(TweenState& t) {
    t.status = Status::Running;
    // advance() skips a tween while firstPass is above pass_. Released during pass 7 it gets 8, so
    // its place in live_ does not decide when it first moves.
    t.firstPass = updating_ ? pass_ + 1 : pass_;
}

void TweenSystem::stepTweenEnded(std::uint32_t seq, std::uint32_t generation) {
    SequenceState* q = findSequence(seq, generation);
    if (!q || q->status != SequenceState::Status::Playing) return;
    // With three tweens released, the first two completions stop here and the last one moves the
    // sequence on.
    if (--q->pending > 0) return;
    startStep(seq, q->current + 1);
}

}  // namespace eng
