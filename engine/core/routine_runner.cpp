/*
 * Keeps suspended coroutines in a list and resumes each at the point of the frame that its wait
 * kind names. Both passes and start go through resume, which runs a coroutine to its next wait and
 * lets arm turn a delay into a wake time. Finished or stopped routines are first marked cancelled,
 * and sweep destroys their frames once depth_ is back to 0.
 */
#include "engine/core/routine_runner.h"

#include <algorithm>

namespace eng {

RoutineRunner::~RoutineRunner() {
    for (Entry& e : entries_) {
        if (e.h) e.h.destroy();
    }
}

void RoutineRunner::arm(Entry& e, float scaledNow, float realNow) {
    auto& p = e.h.promise();
    // The delay counts from the time of this resume: 0.5 s requested at 10.0 wakes in the first
    // pass at or after 10.5.
    if (p.kind == WaitKind::ScaledSeconds) e.wakeAt = scaledNow + p.seconds;
    if (p.kind == WaitKind::RealSeconds) e.wakeAt = realNow + p.seconds;
}

void RoutineRunner::start(Behaviour* owner, Routine r, float scaledNow, float realNow) {
    Routine::Handle h = r.release();
    if (!h) return;
    entries_.push_back({owner, h, 0.0f, false});
    resume(entries_.size() - 1, scaledNow, realNow);
    if (depth_ == 0) sweep();
}

void RoutineRunner::resume(size_t index, float scaledNow, float realNow) {
    Routine::Handle h = entries_[index].h;
    h.promise().kind = WaitKind::None;
    ++depth_;
    h.resume();
    --depth_;
    // `entries_` may have grown while the routine ran; look the entry up again.
    Entry& e = entries_[index];
    if (h.done()) {
        e.cancelled = true;
        return;
    }
    arm(e, scaledNow, realNow);
}

void RoutineRunner::resumeAfterUpdate(float scaledNow, float realNow) {
    // The size is taken once, so a routine started during this pass, which has already run to its
    // first wait, is not resumed again in it.
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = entries_[i];
        if (e.cancelled) continue;
        WaitKind k = e.h.promise().kind;
        bool due = k == WaitKind::NextFrame || k == WaitKind::None ||
                   (k == WaitKind::ScaledSeconds && scaledNow >= e.wakeAt) ||
                   (k == WaitKind::RealSeconds && realNow >= e.wakeAt);
        if (due) resume(i, scaledNow, realNow);
    }
    sweep();
}

void RoutineRunner::resumeEndOfFrame(float scaledNow, float realNow) {
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        if (!entries_[i].cancelled && entries_[i].h.promise().kind == WaitKind::EndOfFrame) {
            resume(i, scaledNow, realNow);
        }
    }
    sweep();
}

void RoutineRunner::stop(const Behaviour* owner) {
    for (Entry& e : entries_) {
        if (!owner || e.owner == owner) e.cancelled = true;
    }
    // A routine may stop itself, and its frame must not be destroyed while it is executing; the
    // sweep then waits for the outermost caller.
    if (depth_ == 0) sweep();
}

void RoutineRunner::sweep() {
    if (depth_ != 0) return;
    for (Entry& e : entries_) {
        if (e.cancelled && e.h) {
            e.h.destroy();
            e.h = {};
        }
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.h; }),
                   entries_.end());
}

size_t RoutineRunner::size() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.cancelled; }));
}

}  // namespace eng
