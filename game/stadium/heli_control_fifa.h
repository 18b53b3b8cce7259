#pragma once

#include <vector>

#include "engine/core/vec3.h"
#include "game/driving/heli_controller.h"

namespace eng {
class GameObject;
}

// The stadium rescue's flight (scene 17): the helicopter missions' flight model with kStadiumLimits,
// and the stadium's tasks. Held right at the right-hand limit, the helicopter arrives above the
// stadium: the view fades to the stadium's inside with the hovering helicopter; the child taps it to
// drop water; paramedics then carry a stretcher to an ambulance, which drives off, and the scene
// reloads for the ambulance run (GameManager.vehicleControl set, the ambulance chosen).
class heliControlFifa : public HeliController {
  public:
    eng::GameObject* control = nullptr;       // the flight control panel
    eng::GameObject* bgBack = nullptr;        // full-screen black image
    eng::GameObject* InnerStadium = nullptr;  // the stadium's inside; its animator douses the fire
    eng::GameObject* heli = nullptr;          // the helicopter hovering over the stadium
    eng::GameObject* taphand = nullptr;
    eng::GameObject* water = nullptr;
    eng::GameObject* Ambulance = nullptr;
    eng::GameObject* paramadic = nullptr;  // its first two children (the paramedics) have animators
    eng::GameObject* girls = nullptr;
    eng::GameObject* goals = nullptr;
    eng::GameObject* heliDoor = nullptr;
    eng::GameObject* helibutton = nullptr;  // carries a ColliderButton
    bool complete = false;                  // the helicopter has arrived
    bool forSound = false;                  // guards the arrival's last step
    std::vector<eng::GameObject*> tyres;    // the ambulance's wheels, each with an animator
    // While the water falls, `heli` flies these legs (local positions, seconds each), over the burning
    // stands on both sides, so its water reaches the flames it puts out; they last at most the water's
    // 14.25 s.
    struct Leg {
        eng::Vec3 to;
        float seconds;
    };
    std::vector<Leg> overTheStands;

    heliControlFifa();

    void listRequired(eng::Wiring& w) const override;

    void forHeliTap();
    void forStopWater();
    void forStracher();

    // How many times the arrival's fade has been started.
    int arrivalsStarted() const { return arrivals; }

  protected:
    void afterSidewaysStep() override;

  private:
    void arrive();
    void overTheStadium();
    void reloadForTheAmbulance();

    int arrivals = 0;
};
