#pragma once

#include <functional>
#include <vector>

namespace eng {

class Behaviour;

// Identifies a named timed step (a member-function pointer, compared by value).
struct StepKey {
    unsigned char bytes[16] = {};
    bool named = false;
    bool operator==(const StepKey& o) const;
};

// Timed steps of scripts, due in scaled game time. A step scheduled while the time scale is 0 waits
// until time runs again, because scaled time does not advance.
class Scheduler {
  public:
    // `rate` < 0: once; otherwise repeats every `rate` seconds.
    void add(Behaviour* owner, StepKey key, std::function<void()> fn, float dueTime, float rate);
    // Runs every step due at or before `now`, in due order (ties in scheduling order). Steps scheduled
    // while running are considered too, so a chain of zero-delay steps finishes in one call.
    void runDue(float now);
    void cancel(const Behaviour* owner, const StepKey* key);
    bool pending(const Behaviour* owner, const StepKey* key) const;
    void clear();
    size_t size() const;

  private:
    struct Step {
        Behaviour* owner;
        StepKey key;
        std::function<void()> fn;
        float due;
        float rate;
        unsigned long long order;
        bool cancelled;
    };
    std::vector<Step> steps_;
    unsigned long long nextOrder_ = 0;
};

}  // namespace eng
