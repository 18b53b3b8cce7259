#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/vec3.h"
#include "engine/render/sky.h"
#include "engine/tween/tween.h"

namespace eng {
class GameObject;
class ParticleSystem;
}  // namespace eng

// Director of the helicopter missions (scene 14), on the main camera. With GameManager.home it plays
// the fire blow (a fire truck at the burning house, the view inside it), otherwise the man rescue (a
// man on a burning roof); both go on to the take-off at the station, the child's flight, the task at
// the rescue site (onHeliCollison) and, at the next contact, the landing and the way to the wash.
class HeliMain : public eng::Behaviour {
  public:
    // How long after the take-off's mission voice the reminder follows.
    static constexpr float kFireReminder = 15.0f;
    static constexpr float kManReminder = 12.0f;

    eng::GameObject* HouseScene = nullptr;  // the street of the fire blow
    eng::GameObject* truck = nullptr;       // the fire truck of both openings
    eng::GameObject* fighter = nullptr;     // firefighter of the fire blow, with an animator
    eng::GameObject* HouseInside = nullptr;
    eng::GameObject* bgback = nullptr;     // full-screen interface image for the fades
    eng::ParticleSystem* parti = nullptr;  // the firefighter's water
    eng::GameObject* RoofTop = nullptr;    // the roof of the man rescue
    eng::GameObject* TakingOff = nullptr;  // the take-off set at the station
    // The take-off set: body (animator), the object moved, the two rotors (animators), the pilot.
    eng::GameObject* heli = nullptr;
    eng::GameObject* helicopter = nullptr;
    eng::GameObject* wing1 = nullptr;
    eng::GameObject* wing2 = nullptr;
    eng::GameObject* Dino1 = nullptr;
    // The landing set, the same roles.
    eng::GameObject* heli2 = nullptr;
    eng::GameObject* helicopter2 = nullptr;
    eng::GameObject* wing11 = nullptr;
    eng::GameObject* wing22 = nullptr;
    eng::GameObject* Dino2 = nullptr;
    eng::GameObject* controls = nullptr;  // the four arrows
    eng::GameObject* helli = nullptr;     // the flown helicopter; its parent carries HeliController
    eng::GameObject* bg = nullptr;
    eng::GameObject* buildings = nullptr;
    eng::GameObject* set = nullptr;
    eng::GameObject* houseFire = nullptr;   // the flames of the burning house seen in flight
    eng::GameObject* blackImage = nullptr;  // the contacts' black cover, hidden at the landing
    eng::GameObject* particles = nullptr;   // the celebration
    std::vector<eng::SkyMaterial> skybox;
    eng::Vec3 pos{};  // helli's local position when the scene starts; every flight leg starts there

    void listRequired(eng::Wiring& w) const override;
    void start() override;

    // The helicopter is back at a rescue site with its task done.
    void Landingdo();
    void forBack();
    void forStopwater();
    void forHelliHouse();
    void forHelliSaveMan();
    void forLoad1();
    // The flight scene again, the camera on the helicopter, the arrows and the rotor's loop.
    void resumeFlight();

  private:
    void fireBlowOpening();
    void roofOpening();
    void takeOff();
    void missionVoices();
    void handOverTheFlight();
    void complete();
    eng::Tween fade(bool toBlack, float duration, float delay);
};
