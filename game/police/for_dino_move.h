#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/vec3.h"

class dinoControl;

// The bank's street, from the moment it is shown: the camera close on the wall, the blast, the thief
// jumping out through the hole and running off, the police car arriving; then the chase's director takes
// the car on. Where things go is scene data (`Stage`).
class forDinoMove : public eng::Behaviour {
  public:
    struct Stage {
        eng::Vec3 closeUp{};       // the camera's centre on the wall
        float closeUpSize = 2.0f;  // its orthographic size there
        eng::Vec3 street{};        // and on the whole street, zoomed out as the thief runs
        float streetSize = 6.5f;
        eng::Vec3 jumpTo{};         // where the thief lands out of the hole
        float runToX = 13.0f;       // the thief out of the close-up
        float thiefRunToX = 16.0f;  // the running thief off the street
        float policeCarToX = 3.0f;
    };

    eng::GameObject* dino1 = nullptr;
    eng::GameObject* wall = nullptr;
    eng::GameObject* blast = nullptr;
    eng::GameObject* fire = nullptr;
    eng::GameObject* smoke = nullptr;
    eng::GameObject* whitesmoke = nullptr;
    eng::GameObject* whitesmoke2 = nullptr;
    eng::GameObject* wallBlast = nullptr;
    eng::GameObject* moneyParticles = nullptr;
    eng::GameObject* policeCar = nullptr;
    eng::GameObject* DinoThief = nullptr;
    eng::GameObject* tyre1 = nullptr;
    eng::GameObject* tyre2 = nullptr;
    dinoControl* director = nullptr;
    Stage stage;

    void listRequired(eng::Wiring& w) const override;
    void start() override;

    void workingStart();
    void forwallblastDelay();
    void forsmoke();
    void forMoneyParticlesPlay();
    void fordinoJump();
    void forwhitesmoke();
    void forStopMoneyParticles();
    void policeCarIn();

  private:
    void thiefOut();
    void policeArrived();
};
