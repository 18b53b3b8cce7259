#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/vec3.h"

class dinoControl;

// The jewellery-shop raid inside the shop, from the moment its object is shown: the thief stomps on the
// display (its animator's "dinoCollapse"), the glass cracks and the dome breaks, the crown jumps into his
// hands, he walks off with it ("jewelaryDinowalk"), the room goes dark, and the street's getaway begins.
class jewelaryRobbery : public eng::Behaviour {
  public:
    struct Stage {
        eng::Vec3 pieceTo{};  // where the dome lands when it is knocked off
        eng::Vec3 crownTo{};  // the crown's landing place, in its parent's space
    };

    eng::GameObject* dino = nullptr;
    eng::GameObject* stand = nullptr;
    eng::GameObject* collapseParticles = nullptr;
    eng::GameObject* crack1 = nullptr;
    eng::GameObject* crack2 = nullptr;
    eng::GameObject* crack3 = nullptr;
    eng::GameObject* legs = nullptr;
    eng::GameObject* crown = nullptr;
    eng::GameObject* face = nullptr;
    eng::GameObject* neck = nullptr;
    eng::GameObject* pieceComplete = nullptr;
    eng::GameObject* piecePart1 = nullptr;
    eng::GameObject* piecePart2 = nullptr;
    eng::GameObject* hitParticles = nullptr;
    eng::GameObject* hypnotise = nullptr;
    eng::GameObject* bg = nullptr;  // a sprite whose colour goes to black
    eng::GameObject* cutScene = nullptr;
    // Shown when the street appears (none or one, drawn uniformly); a scene may leave them empty.
    std::vector<eng::GameObject*> Clouds;
    std::vector<eng::GameObject*> tracks;
    dinoControl* director = nullptr;
    Stage stage;

    void listRequired(eng::Wiring& w) const override;
    void start() override;

    void dinocollapse();
    void forCollapseParticles();
    void forCrack2();
    void forcrack3();
    void forpieceBroken();
    void forCrown();
    void forEnd();

  private:
    void crownLanded();
    void darkened();
};
