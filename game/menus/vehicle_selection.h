#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/render/sky.h"

// Scene 1: the four vehicles on their stands. The fire truck is always there; the others open with
// their stored keys. A chosen vehicle squashes and hops, then the hub opens.
class vehicleSelection : public eng::Behaviour {
  public:
    // "This vehicle is still locked. Play another one first!", said when a lock panel opens and again
    // by the panel's HesitationVoice.
    static constexpr int kLockedVoice = 43;

    std::vector<eng::GameObject*> vehicleStands;
    eng::GameObject* handAsst = nullptr;
    eng::GameObject* UnlockPanel = nullptr;
    eng::GameObject* lockCar = nullptr;
    eng::GameObject* boatPanel = nullptr;
    eng::GameObject* boatLock = nullptr;
    eng::GameObject* heliPanel = nullptr;
    eng::GameObject* heliLock = nullptr;
    int x = 0;
    std::vector<eng::SkyMaterial> skybox;
    eng::GameObject* boathandAss = nullptr;
    eng::GameObject* policeHandAss = nullptr;
    eng::GameObject* helihandAss = nullptr;
    eng::GameObject* car = nullptr;
    eng::GameObject* boat = nullptr;
    eng::GameObject* helicopter = nullptr;
    eng::GameObject* fireTruck = nullptr;
    bool isCheck = false;

    void listRequired(eng::Wiring& w) const override;
    void start() override;
    void forFireTruck();
    void forCarPolice();
    void forBoat();
    void forHeli();
    void forSlectionVehicles();
    void forlightOn();
    void forSceneLoad();
    void forBack();

  private:
    // The stand holds a vehicle whose lock mark shows.
    bool locked(const eng::GameObject& stand) const;
    enum class Bounce { None, Police, Truck };
    // Squash, hop and land; `squashY` 1.1 for the police car, 1 for the others.
    void chooseAnimation(eng::GameObject& v, float squashY, float landBy, Bounce bounce);
};
