#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "game/core/vehicles.h"

namespace eng {
class GameObject;
}

// Director of the vehicle assembly (scene 15): the chosen vehicle's parts wait in a sidebar of three
// slots and the child drags each onto its outline; the finished vehicle leaves for its mission.
// Parts carry dragassem and report here through SetindiPos and placing.
class assemble : public eng::Behaviour {
  public:
    // Vehicle numbers (GameManager.vehicleSelected) and how many the scene holds.
    static constexpr int kFireTruck = vehicles::kFireTruck;
    static constexpr int kPoliceCar = vehicles::kPoliceCar;
    static constexpr int kBoat = vehicles::kBoat;
    static constexpr int kHelicopter = vehicles::kHelicopter;
    static constexpr int kVehicles = vehicles::kCount;
    static constexpr int kSlots = 3;

    eng::GameObject* WinParti = nullptr;
    std::vector<eng::GameObject*> Trucks;     // by vehicle number: the outlines and tyre control
    std::vector<eng::GameObject*> ListItems;  // by vehicle number: the part holder, parts as children
    std::vector<eng::GameObject*> positions;  // the sidebar slots 0, 1, 2
    eng::GameObject* truck = nullptr;
    std::vector<eng::GameObject*> items;  // parts not yet placed, in sidebar order
    int counter = 0;                      // parts placed
    int target = 0;                       // parts of the vehicle
    eng::GameObject* indi = nullptr;      // the hint ghost that jumps from a part to its outline
    eng::GameObject* indihand = nullptr;
    eng::GameObject* SideBar = nullptr;
    eng::GameObject* backpanel = nullptr;
    bool IsUp = false;  // the hint timer runs
    float time2 = 0.0f;
    float diff = 0.0f;
    eng::GameObject* Tempobj = nullptr;
    eng::GameObject* TempShadow = nullptr;
    eng::GameObject* helifan = nullptr;  // carries a TweenPreset
    eng::GameObject* otherBg = nullptr;
    eng::GameObject* boatBg = nullptr;

    void listRequired(eng::Wiring& w) const override;
    void start() override;
    void update() override;

    void AssembleStart();
    void SetDelay();
    // Points the hint at `part` and its outline; the next jump comes 2 s later.
    void SetindiPos(eng::GameObject* part, eng::GameObject* outline);
    // A part has settled on its outline; `index` is its place in `items`.
    void placing(int index);
    void forTruckMove();
    void LoadScene();
    void forBack();
    void OnCompletion();
    void re();

    // The vehicle the scene builds and sends off for a vehicle number. A number the game does not list
    // builds the helicopter, the vehicle of the mission LoadScene opens for it, so the child always has
    // parts to place and a way on.
    static int vehicleFor(int vehicleSelected);
    // The scene index LoadScene opens (through the loading scene) for a vehicle.
    static int missionFor(int vehicleSelected, bool forBoatLoad);

  private:
    void hintLanded();
};
