#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "game/core/vehicles.h"

namespace eng {
class GameObject;
class ParticleSystem;
class SpriteRenderer;
}  // namespace eng

// Director of the vehicle wash (scene 16): the dirty vehicle comes in, the child foams its dirt spots
// with the sprayer and scrubs them with the brush, and the clean vehicle leaves. Each stage ends 5 s
// after its first treated spot. Spots (Washcol) report through OnFoaming and OnBrushing.
class Washing : public eng::Behaviour {
  public:
    // Vehicle numbers (GameManager::vehicleSelected) that the wash tells apart; truckp and dirt hold one
    // entry for each of the kVehicles.
    static constexpr int kBoat = vehicles::kBoat;
    static constexpr int kHelicopter = vehicles::kHelicopter;
    static constexpr int kVehicles = vehicles::kCount;
    // The sprayer runs along this line on its way in and out; the scene starts it there.
    static constexpr float kSprayerY = -3.62f;
    // The helicopter flies in and out at this height; the scene starts it there.
    static constexpr float kHeliFlightY = 2.5f;

    eng::ParticleSystem* bubbles = nullptr;
    eng::ParticleSystem* bubbles2 = nullptr;
    eng::GameObject* foamer = nullptr;   // carries FuelDrag with isfoam, a collider; child 5 the foam
    eng::GameObject* Brusher = nullptr;  // named "Brush", carries FuelDrag, an animator, a collider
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

    void listRequired(eng::Wiring& w) const override;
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

    // What Toload opens for the current counters: 5 (the hub) or 1 (vehicle selection). Vehicle selection
    // comes after a vehicle's second mission (for the boat: after ocean cleaning), the hub otherwise; a
    // counter past 2 counts as the second mission and one below 1 as the first, so every value leads on.
    static int nextSceneFor(int vehicleSelected);

  private:
    // The vehicle of GameManager::vehicleSelected (see vehicles::of).
    eng::GameObject& vehicle() const;
    eng::GameObject& spots() const;
    eng::SpriteRenderer& dirtOverlay() const;
    void fadeDirt(float alpha);
    void sprayerLeaves();
    void leaveClean();
    void stageOver();
};
