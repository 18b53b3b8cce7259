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
        // The function runs out of the list, which it may grow; a repeating one goes back afterwards
        // (moved, not copied: a copy of a closure too big for std::function's buffer allocates).
        Step& s = steps_[best];
        std::function<void()> fn = std::move(s.fn);
        const bool repeats = s.rate >= 0.0f;
        if (repeats) {
            s.due += std::max(s.rate, 1e-4f);
            s.order = nextOrder_++;
        } else {
            s.cancelled = true;
        }
        const unsigned long long order = s.order;
        fn();
        if (repeats) {
            for (Step& t : steps_) {
                if (t.order == order) {
                    t.fn = std::move(fn);
                    break;
                }
            }
        }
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

void Scheduler::clear() {
    steps_.clear();
}

size_t Scheduler::size() const {
    return static_cast<size_t>(
        std::count_if(steps_.begin(), steps_.end(), [](const Step& s) { return !s.cancelled; }));
}

}  // namespace eng
