#include "engine/core/scheduler.h"

#include <algorithm>
#include <cstring>

namespace eng {

bool StepKey::operator==(const StepKey& o) const {
    return named == o.named && std::memcmp(bytes, o.bytes, sizeof(bytes)) == 0;
}

void Scheduler::add(Behaviour* owner, StepKey key, std::function<void()> fn, float dueTime, float rate) {
    steps_.push_back({owner, key, std::move(fn), dueTime, rate, nextOrder_++, false});
}

void Scheduler::runDue(float now) {
    for (;;) {
        // The earliest due step; steps are few, a linear scan keeps order stable and cheap.
        size_t best = steps_.size();
        for (size_t i = 0; i < steps_.size(); ++i) {
            const Step& s = steps_[i];
            if (s.cancelled || s.due > now) continue;
            if (best == steps_.size() || s.due < steps_[best].due ||
                (s.due == steps_[best].due && s.order < steps_[best].order)) {
                best = i;
            }
        }
        if (best == steps_.size()) break;
        std::function<void()> fn;
        if (steps_[best].rate >= 0.0f) {
            fn = steps_[best].fn;
            steps_[best].due += std::max(steps_[best].rate, 1e-4f);
            steps_[best].order = nextOrder_++;
        } else {
            fn = std::move(steps_[best].fn);
            steps_[best].cancelled = true;
        }
        fn();
    }
    steps_.erase(std::remove_if(steps_.begin(), steps_.end(), [](const Step& s) { return s.cancelled; }),
                 steps_.end());
}

void Scheduler::cancel(const Behaviour* owner, const StepKey* key) {
    for (Step& s : steps_) {
        if (s.owner == owner && (!key || s.key == *key)) s.cancelled = true;
    }
}

bool Scheduler::pending(const Behaviour* owner, const StepKey* key) const {
    for (const Step& s : steps_) {
        if (!s.cancelled && s.owner == owner && (!key || s.key == *key)) return true;
    }
    return false;
}

void Scheduler::clear() { steps_.clear(); }

size_t Scheduler::size() const {
    return static_cast<size_t>(std::count_if(steps_.begin(), steps_.end(), [](const Step& s) { return !s.cancelled; }));
}

}  // namespace eng
