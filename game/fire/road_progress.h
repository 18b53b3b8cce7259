#pragma once

#include "engine/core/behaviour.h"

namespace eng {
class UiSlider;
}
class CarInput;

// The distance bar of a drive: `bar` shows how far along the road, from `fromX` to `toX`, the car
// that `pedals` drive has come (the stadium rescue's pedals drive the truck or the ambulance).
class RoadProgress : public eng::Behaviour {
  public:
    CarInput* pedals = nullptr;
    eng::UiSlider* bar = nullptr;
    float fromX = 0.0f;
    float toX = 1.0f;

    void listRequired(eng::Wiring& w) const override;
    void start() override;
    void update() override;
};
