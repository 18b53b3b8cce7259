#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/vec2.h"
#include "engine/core/vec3.h"

namespace eng {
class Transform;
}

// Holds its object's camera on `target` (the ambulance of the stadium rescue) while the target is shown;
// stands still while the game is paused. The rescue's other vehicles are followed by the camera's
// other follows, so the one script can sit on the camera for the whole scene.
class followAmbulance : public eng::Behaviour {
  public:
    eng::Transform* target = nullptr;
    eng::Vec2 position{0.3f, 0.5f};  // viewport point the target is held at

    void lateUpdate() override;

  private:
    eng::Vec3 velocity{};
};
