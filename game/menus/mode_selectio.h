#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/render/sky.h"

// Scene 5, the mission hub: the chosen vehicle's two missions, lock panels for the locked ones,
// one-time hands, and every mission on to the vehicle assembly.
class modeSelectio : public eng::Behaviour {
  public:
    // "This mission is still locked. Play the one before first!"
    static constexpr int kLockedVoice = 44;

    eng::GameObject* police = nullptr;
    eng::GameObject* fireTruck = nullptr;
    eng::GameObject* policeButton1 = nullptr;
    eng::GameObject* policeButton2 = nullptr;
    eng::GameObject* truckButton1 = nullptr;
    eng::GameObject* truckButton2 = nullptr;
    eng::GameObject* forPoliceHand = nullptr;
    eng::GameObject* forTruckHand = nullptr;
    int x = 0;
    std::vector<eng::SkyMaterial> skybox;
    eng::GameObject* LockedSchool = nullptr;
    eng::GameObject* lockPanel = nullptr;
    eng::GameObject* schoolSelect = nullptr;
    eng::GameObject* LockedJew = nullptr;
    eng::GameObject* lockPanelJew = nullptr;
    eng::GameObject* JewSelect = nullptr;
    eng::GameObject* handForHouse = nullptr;
    eng::GameObject* jewHand = nullptr;
    eng::GameObject* boat = nullptr;
    eng::GameObject* pony = nullptr;
    eng::GameObject* clean = nullptr;
    eng::GameObject* rescueHand = nullptr;
    eng::GameObject* cleanHand = nullptr;
    eng::GameObject* cleanSelect = nullptr;
    eng::GameObject* cleanLock = nullptr;
    eng::GameObject* heliFireHand = nullptr;
    eng::GameObject* heliManHand = nullptr;
    eng::GameObject* helimanSelect = nullptr;
    eng::GameObject* helliMode = nullptr;
    eng::GameObject* heliFire = nullptr;
    eng::GameObject* heliSave = nullptr;
    eng::GameObject* heliLock = nullptr;

    void listRequired(eng::Wiring& w) const override;
    void start() override;
    void forbankScene();
    void forJewScene();
    void forhouse();
    void forOffice();
    void forPony();
    void forClean();
    void forHeliFire();
    void forHeliSaveMan();
    void forBack();

  private:
    void lockedSpoken();
    // The common end of a started mission: the event, then the loading scene towards the assembly.
    void startMission(const char* missionName);
    void showOpenedMissions();
    void showVehicleModes();
};
