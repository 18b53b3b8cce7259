#pragma once

// The fire truck parked at the building of a fire scene (6 or 17), the lowest floor's area on and the
// water running, kept burning: the fire benchmarks' common state.
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/fire/firetruck_start.h"
#include "game/fire/on_collision_fire.h"
#include "headless_game.h"

namespace bench {

struct FireAtTheHouse {
    FiretruckStart* director = nullptr;
    OnCollisionFire* jet = nullptr;

    // The scene is open; the truck is moved to the building and the finger held on the lowest floor.
    explicit FireAtTheHouse(HeadlessGame& game) {
        eng::Scene& s = game.scene();
        director = eng::Camera::main()->gameObject().getComponent<FiretruckStart>();
        jet = s.find("WaterJet")->getComponent<OnCollisionFire>();
        const eng::Vec3 at = s.find("fireTruck")->transform().position();
        shift(s, {"fireTruck", "WheelRear", "WheelFront"}, 262.0f - at.x, -3.4f - at.y);
        game.frames(1);
        director->OnReachingEnd();
        game.frames(600);
        const eng::Vec2 p = eng::Camera::main()->worldToScreen({276.0f, 0.2f});
        game.engine->system<eng::Input>()->injectPointer(p.x, p.y, true);
        game.frames(30);
    }

    // The flames come back and the count never reaches a floor's end.
    void relight() {
        jet->counter = 0;
        for (eng::Transform* f : director->FireChoosed[0]->transform().children())
            f->gameObject().setActive(true);
    }
};

}  // namespace bench
