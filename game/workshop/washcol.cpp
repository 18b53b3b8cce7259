/*
 * Turns foam hits and brush contacts on a dirt spot into sprite alpha, which doubles as the
 * measure of the foam on it. A spot that is full or wiped reports to the Washing director, which
 * later forces the spots to the stage's end look through SetAllOn and SetOn00. The alpha methods
 * work on items, so start has to fill it first.
 */
#include "game/workshop/washcol.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/workshop/washing.h"

namespace {

void collectSprites(eng::GameObject& go, std::vector<eng::SpriteRenderer*>& out) {
    go.getComponents(out);
    for (eng::Transform* ch : go.transform().children()) collectSprites(ch->gameObject(), out);
}

// Spots live in the wash only, whose main camera carries the director.
Washing& director() {
    return *eng::Camera::main()->gameObject().getComponent<Washing>();
}

}  // namespace

void Washcol::listRequired(eng::Wiring& w) const {
    w.need("Collider", gameObject().getComponent<eng::Collider>() != nullptr);
}

void Washcol::start() {
    items.clear();
    collectSprites(gameObject(), items);
    setAlpha(0.0f);
}

float Washcol::alpha() const {
    // The first sprite stands for the whole spot, since every change here is applied to all of
    // them alike.
    return items.empty() ? 0.0f : items.front()->color().a;
}

void Washcol::setAlpha(float a) {
    for (eng::SpriteRenderer* r : items) r->setColor({1.0f, 1.0f, 1.0f, a});
}

void Washcol::OnColliding() {
    if (IsSpraying) return;
    // Tested before foam is added, so the hit that reaches 1.2 does not count yet; the next one
    // does.
    if (alpha() >= 1.0f) {
        gameObject().setLayer(kFoamedLayer);
        IsSpraying = true;
        director().OnFoaming();
        return;
    }
    for (eng::SpriteRenderer* r : items) r->setColor({1.0f, 1.0f, 1.0f, r->color().a + 0.6f});
}

void Washcol::onTriggerEnter(eng::Collider& other) {
    if (Isdirt || other.gameObject().name() != "Brushcol" || Isbrushing) return;
    // After SetAllOn the first contact takes alpha from 1.0 to 0.01; the second finds it under 0.2
    // and counts the spot as brushed.
    if (alpha() > 0.2f) {
        setAlpha(0.01f);
        return;
    }
    Isbrushing = true;
    setAlpha(0.0f);
    director().OnBrushing();
}

void Washcol::SetAllOn() {
    setAlpha(1.0f);
    IsSpraying = true;
    gameObject().setLayer(kFoamedLayer);
    gameObject().getComponent<eng::Collider>()->setTrigger(true);
}

void Washcol::SetOn00() {
    setAlpha(0.0f);
}

void Washcol::SetOn50() {
    setAlpha(0.5f);
    Isbrushing = false;
}
