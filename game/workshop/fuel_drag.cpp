#include "game/workshop/fuel_drag.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/input/input.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"

eng::GameObject* FuelDrag::child(int i) const {
    const eng::Transform& t = transform();
    return i < t.childCount() ? &t.child(i).gameObject() : nullptr;
}

void FuelDrag::playChildEffect(int i, bool on) const {
    eng::GameObject* c = child(i);
    auto* ps = c ? c->getComponent<eng::ParticleSystem>() : nullptr;
    if (!ps) return;
    if (on) {
        ps->play();
    } else {
        ps->stop();
    }
}

void FuelDrag::onPointerDown() {
    if (GameManager::Instance().ForPause || placed) return;
    const eng::Vec3 p = transform().position();
    const eng::Vec2 touch = eng::Input::pointerWorld();
    offset = {p.x - touch.x, p.y - touch.y, 0.0f};
    pos = transform().localPosition();
    if (indi1) indi1->setActive(false);
    if (!Isclicked) {
        if (indi2) indi2->setActive(true);
        Isclicked = true;
    }
    SoundManager* sm = SoundManager::instance;
    const std::string& n = gameObject().name();
    if (isfoam) {
        if (eng::GameObject* stream = child(1)) stream->setActive(true);
        playChildEffect(3, true);
        playChildEffect(5, true);
        if (sm) sm->PlayLoop(sm->Shower);
    }
    if (n == "Brush") {
        if (eng::GameObject* c = child(0)) c->setActive(true);
        if (auto* a = gameObject().getComponent<eng::Animator>()) a->setEnabled(true);
        if (sm) sm->PlayLoop2(sm->brush);
    }
    if (n == "Sprayer") {
        if (eng::GameObject* c = child(0)) c->setActive(true);
    }
    IsUp = false;
}

void FuelDrag::onPointerDrag() {
    if (GameManager::Instance().ForPause || placed) return;
    const eng::Vec2 touch = eng::Input::pointerWorld();
    eng::Vec3 p{touch.x + offset.x, touch.y + offset.y, 0.0f};
    if (isfoam) {
        p.x = std::clamp(p.x, -5.0f, 9.0f);
        p.y = std::clamp(p.y, -4.5f, 3.7f);
    }
    const std::string& n = gameObject().name();
    if (n == "Brush" || n == "Sprayer") {
        p.x = std::clamp(p.x, -8.0f, 8.5f);
        p.y = 0.0f;
    }
    transform().setPosition(p);
}

void FuelDrag::onPointerUp() {
    if (GameManager::Instance().ForPause || placed) return;
    transform().setPosition(pos);
    IsUp = true;
    time2 = 0.0f;
    SoundManager* sm = SoundManager::instance;
    const std::string& n = gameObject().name();
    if (isfoam) {
        if (eng::GameObject* stream = child(1)) stream->setActive(false);
        playChildEffect(3, false);
        playChildEffect(5, false);
        if (sm) sm->StopLoop();
    }
    if (n == "Brush") {
        if (eng::GameObject* c = child(0)) c->setActive(false);
        if (auto* a = gameObject().getComponent<eng::Animator>()) a->setEnabled(false);
        if (sm) sm->StopLoop2();
    }
    if (n == "Sprayer") {
        if (eng::GameObject* c = child(0)) c->setActive(false);
    }
}

void FuelDrag::update() {
    if (GameManager::Instance().ForPause || placed) return;
    const float dt = eng::Time::deltaTime();
    if (Isclicked) {
        time += dt;
        if (time >= 2.0f) {
            if (indi2) indi2->setActive(false);
            Isclicked = false;
            time = 0.0f;
        }
    }
    if (IsUp) {
        time2 += dt;
        if (time2 >= 3.0f) {
            if (indi1) indi1->setActive(true);
            IsUp = false;
        }
    }
}

void FuelDrag::SetIndi() {
    if (indi2) indi2->setActive(true);
    if (indi1) indi1->setActive(true);
    Isclicked = true;
}
