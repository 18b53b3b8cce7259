#pragma once

#include "engine/core/behaviour.h"

namespace eng {
class GameObject;
}

// The rescue helicopter's take-off in the stadium rescue (scene 17), on the take-off set: when the set
// is first shown, the helicopter settles on its pad, the pilot walks up and jumps in, it lifts off and
// flies away; behind a black fade the camera goes to the start of the flight and follows the flown
// helicopter (followHeli), and the controls come.
class takeOffHeli : public eng::Behaviour {
  public:
    eng::GameObject* heli = nullptr;        // the body, with an animator
    eng::GameObject* helicopter = nullptr;  // what the take-off moves
    eng::GameObject* wing1 = nullptr;       // rotors, each with an animator
    eng::GameObject* wing2 = nullptr;
    eng::GameObject* Dino1 = nullptr;   // the pilot
    eng::GameObject* bgback = nullptr;  // full-screen black image
    eng::GameObject* TakingOff = nullptr;
    eng::GameObject* stadiumOutSide = nullptr;
    eng::GameObject* fireTruck = nullptr;
    eng::GameObject* driveHeli = nullptr;     // the flyable helicopter
    eng::GameObject* heliControls = nullptr;  // the flight control panel
    eng::GameObject* HeliTrack = nullptr;
    eng::GameObject* previousTrack = nullptr;
    eng::GameObject* fireStation = nullptr;

    void listRequired(eng::Wiring& w) const override;
    void start() override;

    void forControlOn();

  private:
    void handOverTheFlight();
};
