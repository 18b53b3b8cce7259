#include "game/fire/on_collision_fire.h"

#include "engine/core/scene.h"
#include "engine/fx/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/game_manager.h"
#include "game/fire/firetruck_start.h"

void OnCollisionFire::onParticleCollision(eng::GameObject& other) {
    if (!other.compareTag("fire")) return;
    eng::Camera* cam = eng::Camera::main();
    FiretruckStart* director = cam ? cam->gameObject().getComponent<FiretruckStart>() : nullptr;
    // Water that strays onto the floor above leaves its flames burning: counted there, they left the
    // floor above fewer flames than it needs and the mission could never end.
    if (director && !director->fightsFlame(other)) return;
    other.setActive(false);
    ++counter;
    puffAt(other);
    if (counter < kFlamesPerFloor) return;
    counter = 0;
    if (!director) return;
    if (GameManager::Instance().forFifa) {
        director->forFifaMode();
    } else {
        director->OnFireExtinguish();
    }
}

// The copy takes the template's effect and picture; it stays in the scene (a one-shot puff).
void OnCollisionFire::puffAt(const eng::GameObject& flame) {
    eng::GameObject& copy = scene().createObject(
        extinguish->name(),
        extinguish->transform().parent() ? &extinguish->transform().parent()->gameObject() : nullptr);
    copy.transform().setLocalScale(extinguish->transform().localScale());
    copy.transform().setPosition(flame.transform().position());
    if (auto* ps = extinguish->getComponent<eng::ParticleSystem>()) {
        auto& c = copy.addComponent<eng::ParticleSystem>(ps->settings());
        c.setSortingLayer(ps->sortingLayer());
        c.setOrderInLayer(ps->orderInLayer());
    }
    if (auto* r = extinguish->getComponent<eng::SpriteRenderer>()) {
        auto& c = copy.addComponent<eng::SpriteRenderer>(r->sprite());
        c.setSortingLayer(r->sortingLayer());
        c.setOrderInLayer(r->orderInLayer());
        c.setColor(r->color());
    }
    copy.setActive(true);
}
