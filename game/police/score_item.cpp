/*
 * Two flags carry an item from pickup to removal: a touch by the collector credits the run manager
 * and raises both, then `update` moves the object and lowers its sprite's alpha until the object
 * destroys itself. `start` has to run first, as it finds the manager and sprite these steps use.
 */
#include "game/police/score_item.h"

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/police/game_manager1.h"

void ScoreItem::listRequired(eng::Wiring& w) const {
    w.need("a SpriteRenderer on its object", gameObject().getComponent<eng::SpriteRenderer>() != nullptr);
}

void ScoreItem::start() {
    trans = &gameObject();
    man = scene().findObjectOfType<GameManager1>();
    sprite = gameObject().getComponent<eng::SpriteRenderer>();
}

void ScoreItem::onTriggerEnter(eng::Collider& other) {
    // Pays once: a second touch while it floats away (the car rolling back over it) pays nothing.
    if (Fade || !other.gameObject().compareTag("CoinTrigger") || !man) return;
    if (type == ScoreType::Coin) {
        man->AddCoin(Score);
    } else {
        // A can adds a fixed 100; `Score` counts for coins only.
        man->AddFuel(100);
    }
    Fade = true;
    canCompute = true;
}

void ScoreItem::update() {
    if (!Fade || !canCompute) return;
    const float dt = eng::Time::deltaTime();
    eng::Transform& t = trans->transform();
    const eng::Vec3 p = t.localPosition();
    t.setLocalPosition({p.x + Up.x * speed * dt, p.y + Up.y * speed * dt, p.z + Up.z * speed * dt});
    const float alpha = sprite->color().a;
    // With the defaults, an alpha of 1 lasts about half a second, a drift of some 1.5 units.
    if (alpha > 0.0f) {
        sprite->setColor({1.0f, 1.0f, 1.0f, alpha - FadeSpeed * dt});
    } else {
        trans->destroy();
    }
}
