#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace eng {
class GameObject;
class ParticleSystem;
}  // namespace eng

// Director of the vehicle wash (scene 16): the dirty vehicle comes in, the child foams its dirt spots
// with the sprayer and scrubs them with the brush, and the clean vehicle leaves. Each stage ends 5 s
// after its first treated spot. Spots (Washcol) report through OnFoaming and OnBrushing.
class Washing : public eng::Behaviour {
  public:
    eng::ParticleSystem* bubbles = nullptr;
    eng::ParticleSystem* bubbles2 = nullptr;
    eng::GameObject* foamer = nullptr;   // carries FuelDrag with isfoam
    eng::GameObject* Brusher = nullptr;  // named "Brush", carries FuelDrag and an animator
    eng::GameObject* indirt = nullptr;
    eng::GameObject* indilt = nullptr;
    eng::GameObject* indibrush = nullptr;
    eng::GameObject* indifoam = nullptr;
    eng::GameObject* inditruck = nullptr;
    std::vector<eng::GameObject*> truckp;  // by vehicle number; child 0 holds the dirt spots
    std::vector<eng::GameObject*> dirt;    // by vehicle number: the mud overlay
    std::vector<eng::GameObject*> forBg;   // the boat's backgrounds
    eng::GameObject* smoke = nullptr;
    eng::GameObject* heliFan = nullptr;  // carries a TweenPreset
    eng::GameObject* normalBg = nullptr;
    int counter = 0;  // spots counted in the current stage
    int target = 0;   // dirt spots of the vehicle
    bool IsDone = false;
    bool first = false;
    bool second = false;
    eng::GameObject* winPar = nullptr;

    void start() override;

    void OnFoaming();
    void OnBrushing();
    void WashStart();
    void indifoamoff();
    void indifoamon();
    void forHelireach();
    void Afterfoam();
    void Afterbrush();
    void Toload();
    void forModeSelection();
    void forVehicleSelection();

    // What Toload does for the current counters: 5 (the hub), 1 (vehicle selection). Vehicle selection
    // comes after a vehicle's second mission (for the boat: after ocean cleaning), the hub otherwise.
    static int nextSceneFor(int vehicleSelected);

  private:
    eng::GameObject* vehicle() const;
    eng::GameObject* spots() const;
    void fadeDirt(float alpha);
    void departed();
};
