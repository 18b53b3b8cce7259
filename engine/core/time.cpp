/*
 * Holds the clock's static state; reset zeroes scaled and unscaled time alike and returns the
 * scale to 1, unpaused.
 */
#include "engine/core/time.h"

namespace eng {

float Time::delta_ = 0.0f;
float Time::unscaledDelta_ = 0.0f;
float Time::time_ = 0.0f;
float Time::unscaledTime_ = 0.0f;
float Time::scale_ = 1.0f;
long Time::frames_ = 0;
bool Time::inFixedStep_ = false;

void Time::reset() {
    delta_ = unscaledDelta_ = time_ = unscaledTime_ = 0.0f;
    scale_ = 1.0f;
    frames_ = 0;
    inFixedStep_ = false;
}

}  // namespace eng
