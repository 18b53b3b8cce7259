#pragma once

#include <vector>

#include "engine/core/routine.h"

namespace eng {

class Behaviour;

// Runs the routines of every script and resumes each when its wait is over.
class RoutineRunner {
  public:
    ~RoutineRunner();
    // Takes the routine and runs it at once up to its first wait.
    void start(Behaviour* owner, Routine r, float scaledNow, float realNow);
    // After the update phase: routines waiting for the next frame, or for seconds that have passed.
    void resumeAfterUpdate(float scaledNow, float realNow);
    // After drawing.
    void resumeEndOfFrame(float scaledNow, float realNow);
    // Stops the routines of `owner` (all routines when nullptr). Safe from inside a routine.
    void stop(const Behaviour* owner);
    size_t size() const;

  private:
    struct Entry {
        Behaviour* owner;
        Routine::Handle h;
        float wakeAt;
        bool cancelled;
    };
    // Resumes `e`; returns false when the routine has finished.
    void resume(size_t index, float scaledNow, float realNow);
    void arm(Entry& e, float scaledNow, float realNow);
    void sweep();

    std::vector<Entry> entries_;
    int depth_ = 0;
};

}  // namespace eng
