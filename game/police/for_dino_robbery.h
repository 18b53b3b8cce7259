#pragma once

#include "engine/core/behaviour.h"

// The bank raid inside the bank, from the moment its object is shown: the thief at the safe, the door
// swinging open with the alarm, the banknotes flying into his bag, the walk out, the room going dark,
// then the street (`bankscene`).
class forDinoRobbery : public eng::Behaviour {
  public:
    eng::GameObject* locker = nullptr;  // the safe door; its animator opens it
    eng::GameObject* smokeparticle = nullptr;
    eng::GameObject* dino = nullptr;  // animator state "dinoAnimation2": the walk out
    eng::GameObject* bg = nullptr;    // a sprite whose colour goes to black
    eng::GameObject* moneyBundle = nullptr;
    eng::GameObject* firstscene = nullptr;
    eng::GameObject* bankscene = nullptr;
    eng::GameObject* legs = nullptr;
    eng::GameObject* arms = nullptr;
    eng::GameObject* light1 = nullptr;
    eng::GameObject* light2 = nullptr;
    eng::GameObject* dino1 = nullptr;
    eng::GameObject* dino2 = nullptr;
    eng::GameObject* openMouth = nullptr;
    eng::GameObject* closemouth = nullptr;

    void listRequired(eng::Wiring& w) const override;
    void start() override;

    void forLegsAnimation();
    void forLocker();
    void forMoney();
    void foroutgoing();
    void forBG();
    void forscene();
};
