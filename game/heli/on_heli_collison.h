#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace eng {
class GameObject;
}  // namespace eng
class HeliController;
class HeliMain;

// On the rescue trigger areas of scene 14. The helicopter's first contact stops the flight and opens
// the close-up of the mission's task: one tap drops water on the burning house (fire blow) or lowers
// the ladder to the man on the roof (man rescue). The flight is then handed back from the starting
// point; the next contact, with the task done (GameManager.controlhandle), starts HeliMain's landing.
class onHeliCollison : public eng::Behaviour {
  public:
    // The water steps, counted from the tap.
    static constexpr float kFirstFires = 4.0f;
    static constexpr float kSplashPause = 5.0f;
    static constexpr float kSplashAgain = 10.0f;
    static constexpr float kLastFires = 15.0f;
    static constexpr float kCover = 1.2f;  // seconds under a black cover before the next view

    eng::GameObject* backImage = nullptr;  // black cover while the close-up opens
    eng::GameObject* house = nullptr;      // close-up of the burning house (fire blow)
    // The flight as this script sees it, hidden at the first contact.
    eng::GameObject* control = nullptr;
    eng::GameObject* heli = nullptr;
    eng::GameObject* bg = nullptr;
    eng::GameObject* building = nullptr;
    eng::GameObject* fireHelli = nullptr;  // the close-up helicopter dropping water, with an animator
    eng::GameObject* heliDoor = nullptr;   // its door, with an animator
    eng::GameObject* waterPar = nullptr;   // the water drop
    std::vector<eng::GameObject*> fire1;   // the house's flames, put out in two waves
    std::vector<eng::GameObject*> fire2;
    eng::GameObject* tap = nullptr;          // the drop-water button; its first child is a hint hand
    eng::GameObject* manSaved = nullptr;     // the save-the-man button; its first child is a hint hand
    eng::GameObject* blackImage = nullptr;   // black cover during the hand-back
    eng::GameObject* landing = nullptr;      // HeliMain's landing set
    eng::GameObject* houseOnfire = nullptr;  // holds the close-ups; hidden when the task ends
    eng::GameObject* manSave = nullptr;      // close-up of the man on the roof
    eng::GameObject* heliReach =
        nullptr;                        // the helicopter over the roof; child 5 of its first child animates
    eng::GameObject* ladder = nullptr;  // lowered and raised along its local y
    eng::GameObject* papu = nullptr;    // the man

    void listRequired(eng::Wiring& w) const override;
    void start() override;
    void onTriggerEnter(eng::Collider& other) override;

    void forMoveHelli();
    void saveManButton();
    void forHouse();
    void forSaveMan();
    void forsaveLoad();
    void forheliDoorOpen();
    void forhelireach();
    void forFire1();
    void forFire2();
    void forStopwater();
    void forOnwater();
    void afterTaskCompletion();

  private:
    HeliController& controller() const;
    eng::GameObject& winch() const;
    void backToTheStart();
    bool takeTheTap(eng::GameObject& button);
    void finishTask();

    HeliMain* refer = nullptr;
    // The task's one tap has been taken: a second tap on the water button scheduled the four water
    // steps again, and its hand-back then came mid-flight (a black flash, the helicopter snapped back).
    bool tapped = false;
};
