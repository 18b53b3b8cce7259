#pragma once

#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/render/sky.h"
#include "engine/tween/tween.h"
#include "game/fire/fire_layout.h"

namespace eng {
class GameObject;
class ParticleSystem;
}  // namespace eng
class ForParticle;

// Director of the fire-truck mission, on the main camera of scene 6 (house or office fire) and of the
// combined scene 17. Plays the opening at the station, hands the truck to the child, and on arrival
// runs the three floors and the finale. The contact scripts (forCollision, OnCollisionFire) call its
// steps. In scene 17 the same script runs the stadium fire, the phone and the ambulance run.
class FiretruckStart : public eng::Behaviour {
  public:
    // One building the mission can take place in, chosen by GameManager.Firetruck.
    struct Building {
        eng::GameObject* main = nullptr;      // root; only the chosen one is shown
        std::vector<eng::GameObject*> Rooms;  // a target area a floor (box collider), bottom first
        std::vector<eng::GameObject*> Fire;   // a group of flames tagged "fire" a floor, bottom first
    };

    eng::GameObject* Throttle = nullptr;    // gas pedal
    eng::GameObject* breaks = nullptr;      // brake pedal
    eng::GameObject* Distance = nullptr;    // distance display and speed meter
    eng::GameObject* waterparti = nullptr;  // splash restarted at each pick-up
    eng::GameObject* water = nullptr;       // water gauge: its vertical scale shows the water collected
    eng::GameObject* waterGauge = nullptr;  // the gauge's frame, `water`'s parent: it leaves with the finale
    eng::GameObject* Dino1 = nullptr;
    eng::GameObject* Dino2 = nullptr;
    eng::GameObject* Truck = nullptr;     // where Dino2 rides
    eng::GameObject* CanonTop = nullptr;  // ladder top with the cannon, moved along its local y
    eng::GameObject* endpoint = nullptr;
    eng::GameObject* BackImage = nullptr;  // full-screen interface image for black fades
    ForParticle* parti = nullptr;
    int localCounter = 0;  // floor being fought: 0, 1, 2
    std::vector<eng::GameObject*> BuildingChoosed;
    std::vector<eng::GameObject*> FireChoosed;
    std::vector<Building> building;  // indexed by GameManager.Firetruck (0 house, 1 office)
    eng::GameObject* firetruckbody = nullptr;
    eng::GameObject* firetruckbodyburned = nullptr;
    eng::GameObject* window = nullptr;
    eng::GameObject* windowbroken = nullptr;
    eng::GameObject* raceAssistance = nullptr;  // hint hand at the pedals
    std::vector<eng::SkyMaterial> skybox;
    std::vector<eng::ParticleSystem*> endLevel;
    eng::GameObject* handlevel1 = nullptr;  // hint hand shown on arrival
    eng::GameObject* bell = nullptr;
    eng::GameObject* canon = nullptr;  // carries ForParticle; its first child is the water jet

    // The objects only the combined stadium scene (17) has; scene 6 may leave them unset. The stadium
    // story requires them (see listRequired).
    struct Stadium {
        eng::GameObject* stadium = nullptr;
        eng::GameObject* stadiumFire = nullptr;
        eng::GameObject* phone = nullptr;
        eng::GameObject* Phonehand = nullptr;
        eng::ParticleSystem* phoneRing = nullptr;
        eng::GameObject* takeOff = nullptr;
        eng::GameObject* RoadWater = nullptr;
        eng::GameObject* hospital = nullptr;
        eng::GameObject* hospStart = nullptr;
        eng::GameObject* previousbuilding = nullptr;
    };
    Stadium stadiumScene;

    void listRequired(eng::Wiring& w) const override;
    void start() override;

    void GameStart();
    void AfterAnimation();
    void forFireSound();
    void forDinoSlideSound();
    void OnPickingWater();
    void OnReachingEnd();
    void OnFireExtinguish();
    void OnCompletionFoor1();
    void OnCompletionFoor2();
    void OnCompletionFoor3();
    void forLoad();
    void forBack(int x);

    void forFifaMode();
    void forCutscene();
    void forPhone();
    void forHeliModeOn();
    void ambulanceReachEnd();
    void forcontrolsAmbu();
    void loadForFifa();

    // Whether `flame` burns on the floor being fought (the water puts out no other floor's flames).
    bool fightsFlame(const eng::GameObject& flame) const;

    // Read-only views of the private state, for tests.
    bool floorDone() const { return isDone; }
    float gaugeLevel() const { return scaley; }
    int slideSoundCount() const { return count; }
    bool phoneWasAnswered() const { return phoneAnswered; }

  private:
    // The driving view, the truck's and the ambulance's: where the camera starts following, and its size.
    static constexpr eng::Vec3 kDrivingView{1.73f, -7.3f, fireLayout::kCameraZ};
    static constexpr float kDrivingSize = 7.0f;

    void opening();
    void ambulanceStart();
    void chooseBuilding();
    void atTheStation();
    void handOverToTheChild();
    void parkTheTruck();
    void climbTo(int floor, int voice);
    void completeMission();
    void setRoomArea(int floor, bool on);
    void setCameraSize(float size);
    // A fade of BackImage to black or to clear, for a step of a sequence.
    eng::Tween fade(bool toBlack, float duration, float delay);
    void throughBlack(std::function<void()> next);

    bool isDone = false;
    bool phoneAnswered = false;
    float scaley = 0.0f;
    int count = 0;
};
