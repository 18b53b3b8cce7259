#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"

// Shakes the main camera for a moment: each frame it stands at a random corner of the square from
// (-strength, -strength) to its parent's origin (each offset -1 or 0 times strength). It stays where
// the last frame put it; the camera is meant to sit under a rig object, so the square is beside where
// it looks.
class cameraShake : public eng::Behaviour {
  public:
    // `duration` in seconds of scaled time; `strength` in world units.
    void Shake(float duration, float strength);

  private:
    eng::Routine shaking(float duration, float strength);
};
