#pragma once

#include "engine/core/behaviour.h"

namespace eng {
class ParticleSystem;
class Rigidbody2D;
}  // namespace eng
class CarController;

// A road obstacle the truck knocks away: held in place until the truck's sensor
// ("ColliderForinteract") enters its trigger, then thrown forward with the speed of the car carrying the
// sensor (`car` when the sensor has none) and up with `y`, moved to layer 10 and removed 2 s later. Hit
// once only. The kinds differ by their sound.
class RoadObstacle : public eng::Behaviour {
  public:
    static constexpr int kKnockedLayer = 10;

    CarController* car = nullptr;  // the scene's car, for a sensor on no car
    float y = 3.0f;                // vertical launch speed
    // The order in layer of its picture once knocked off; behind the road's pictures, it sinks out of
    // sight as it falls through the ground (layer 10 meets nothing) instead of falling over the earth.
    int fallOrder = 0;

    void start() override;
    void onTriggerEnter(eng::Collider& other) override;

    bool hit() const { return isdone; }

  protected:
    virtual void playHitSound() = 0;

  private:
    void forDestroy();

    bool isdone = false;
    eng::Rigidbody2D* rb = nullptr;
};
