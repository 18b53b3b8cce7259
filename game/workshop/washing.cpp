#include "game/workshop/washing.h"

#include "engine/core/game_object.h"
#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/stored_settings.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_preset.h"
#include "game/core/animator_controller.h"
#include "game/core/game_manager.h"
#include "game/core/scene_flow.h"
#include "game/core/sound_manager.h"
#include "game/core/stored_keys.h"
#include "game/core/truck_control.h"
#include "game/workshop/fuel_drag.h"
#include "game/workshop/washcol.h"

namespace {

eng::GameObject* at(const std::vector<eng::GameObject*>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : nullptr;
}

void show(eng::GameObject* go, bool on) {
    if (go) go->setActive(on);
}

void markOnce(const char* key) {
    if (eng::StoredSettings::getInt(key) == 0) eng::StoredSettings::setInt(key, 1);
}

void tyres(eng::GameObject* v, int active) {
    if (auto* tc = v ? v->getComponent<TruckControl>() : nullptr) tc->AnimationControlTyre(active, 1);
}

void animators(eng::GameObject* v, int on) {
    if (auto* ac = v ? v->getComponent<AnimatorController>() : nullptr) ac->Anim(on);
}

void rotor(eng::GameObject* fan, bool on) {
    auto* preset = fan ? fan->getComponent<eng::TweenPreset>() : nullptr;
    if (!preset) return;
    if (on) {
        preset->play();
    } else {
        preset->pause();
    }
}

void setCollider(eng::GameObject* go, bool on) {
    if (auto* c = go ? go->getComponent<eng::Collider>() : nullptr) c->setEnabled(on);
}

}  // namespace

eng::GameObject* Washing::vehicle() const {
    return at(truckp, GameManager::Instance().vehicleSelected);
}

eng::GameObject* Washing::spots() const {
    eng::GameObject* v = vehicle();
    return v && v->transform().childCount() > 0 ? &v->transform().child(0).gameObject() : nullptr;
}

void Washing::fadeDirt(float alpha) {
    eng::GameObject* d = at(dirt, GameManager::Instance().vehicleSelected);
    if (auto* r = d ? d->getComponent<eng::SpriteRenderer>() : nullptr)
        r->setColor({1.0f, 1.0f, 1.0f, alpha});
}

void Washing::start() {
    const int v = GameManager::Instance().vehicleSelected;
    if (v == 2) {
        for (eng::GameObject* bg : forBg) show(bg, true);
    } else {
        show(normalBg, true);
    }
    eng::GameObject* car = vehicle();
    show(car, true);
    eng::GameObject* holder = spots();
    target = holder ? holder->transform().childCount() : 0;
    if (!car) return;
    SoundManager* sm = SoundManager::instance;
    if (v == 3) {
        if (sm) sm->PlayLoop(sm->heliLoop);
        eng::Tween::moveX(*car, -1.68f, 2.0f).linkTo(gameObject()).onComplete([this] {
            invoke(&Washing::forHelireach, 0.4f);
        });
        return;
    }
    tyres(car, 1);
    animators(car, 1);
    if (sm) sm->PlayLoop(v == 2 ? sm->EngineIdle : sm->carGoing);
    eng::Tween::moveX(*car, 0.0f, 2.0f).linkTo(gameObject()).onComplete([this, car] {
        if (SoundManager* s = SoundManager::instance) s->StopLoop();
        tyres(car, 0);
        animators(car, 0);
        show(smoke, false);
        invoke(&Washing::WashStart, 0.1f);
        invoke(&Washing::indifoamoff, 1.0f);
    });
}

void Washing::forHelireach() {
    eng::GameObject* car = vehicle();
    if (!car) return;
    eng::Tween::moveY(*car, -0.7f, 1.0f).linkTo(gameObject()).onComplete([this] {
        rotor(heliFan, false);
        if (SoundManager* s = SoundManager::instance) s->StopLoop();
        invoke(&Washing::WashStart, 0.1f);
        invoke(&Washing::indifoamoff, 1.0f);
    });
}

void Washing::WashStart() {
    markOnce(keys::Sounds27);
    if (!foamer) return;
    eng::Tween::moveX(*foamer, 6.58f, 2.0f).linkTo(gameObject()).onComplete([this] {
        markOnce(keys::Sounds28);
        setCollider(foamer, true);
        show(indifoam, true);
        invoke(&Washing::indifoamoff, 2.0f);
        show(indirt, true);
    });
}

void Washing::indifoamoff() {
    show(indifoam, false);
}

void Washing::indifoamon() {
    show(indifoam, true);
}

void Washing::OnFoaming() {
    counter += 1;
    eng::GameObject* d = at(dirt, GameManager::Instance().vehicleSelected);
    if (auto* r = d ? d->getComponent<eng::SpriteRenderer>() : nullptr) fadeDirt(r->color().a - 0.01f);
    if (!first) {
        first = true;
        invoke(&Washing::Afterfoam, 5.0f);
    }
}

void Washing::Afterfoam() {
    if (SoundManager* s = SoundManager::instance) s->StopLoop();
    IsDone = true;
    show(indifoam, false);
    show(inditruck, false);
    show(indirt, false);
    if (eng::GameObject* holder = spots()) {
        for (int i = 0; i < target && i < holder->transform().childCount(); ++i) {
            if (auto* spot = holder->transform().child(i).gameObject().getComponent<Washcol>())
                spot->SetAllOn();
        }
    }
    if (!foamer) return;
    auto* drag = foamer->getComponent<FuelDrag>();
    if (foamer->transform().childCount() > 5) {
        if (auto* ps = foamer->transform().child(5).gameObject().getComponent<eng::ParticleSystem>())
            ps->stop();
    }
    if (drag) drag->placed = true;
    fadeDirt(0.3f);
    show(indifoam, false);
    eng::Tween::move(*foamer, {6.58f, -3.62f, 0.0f}, 1.0f).linkTo(gameObject()).onComplete([this] {
        show(indirt, false);
        show(indifoam, false);
        eng::Tween::moveX(*foamer, 20.0f, 2.0f).linkTo(gameObject()).onComplete([this] {
            counter = 0;
            IsDone = false;
        });
        if (!Brusher) return;
        show(Brusher, true);
        eng::Tween::moveX(*Brusher, -7.0f, 1.0f).linkTo(gameObject()).onComplete([this] {
            markOnce(keys::Sounds29);
            show(indilt, true);
            if (auto* b = Brusher->getComponent<FuelDrag>()) b->SetIndi();
            setCollider(Brusher, true);
        });
    });
}

void Washing::OnBrushing() {
    if (!second) {
        second = true;
        invoke(&Washing::Afterbrush, 5.0f);
    }
    counter += 1;
    if (Brusher) {
        const eng::Vec3 at = Brusher->transform().position();
        for (eng::ParticleSystem* ps : {bubbles, bubbles2}) {
            if (!ps) continue;
            ps->transform().setPosition(at);
            ps->play();
        }
    }
    eng::GameObject* d = at(dirt, GameManager::Instance().vehicleSelected);
    if (auto* r = d ? d->getComponent<eng::SpriteRenderer>() : nullptr) fadeDirt(r->color().a - 0.01f);
}

void Washing::Afterbrush() {
    if (IsDone) return;
    SoundManager* sm = SoundManager::instance;
    if (sm) sm->StopLoop();
    IsDone = true;
    show(inditruck, false);
    show(indibrush, false);
    show(indirt, false);
    show(indilt, false);
    fadeDirt(0.0f);
    if (eng::GameObject* holder = spots()) {
        for (eng::Transform* ch : holder->transform().children()) {
            if (auto* spot = ch->gameObject().getComponent<Washcol>()) spot->SetOn00();
        }
    }
    if (!Brusher) return;
    if (Brusher->transform().childCount() > 0) Brusher->transform().child(0).gameObject().setActive(false);
    if (auto* a = Brusher->getComponent<eng::Animator>()) a->setEnabled(true);
    show(smoke, true);
    if (auto* b = Brusher->getComponent<FuelDrag>()) b->placed = true;
    if (sm) sm->StopLoop2();
    eng::Tween::moveX(*Brusher, -8.0f, 1.0f).linkTo(gameObject()).onComplete([this] {
        animators(vehicle(), 1);
        eng::Tween::moveX(*Brusher, -20.0f, 2.0f).linkTo(gameObject()).onComplete([this] { departed(); });
    });
}

void Washing::departed() {
    show(winPar, true);
    SoundManager* sm = SoundManager::instance;
    if (sm) {
        sm->PlayEffect(sm->winLevel);
        sm->PlayEffect2(sm->yay);
    }
    const int v = GameManager::Instance().vehicleSelected;
    eng::GameObject* car = vehicle();
    if (!car) return;
    if (v == 3) {
        rotor(heliFan, true);
        eng::Tween::moveY(*car, 2.5f, 1.5f).linkTo(gameObject()).onComplete([this, car] {
            eng::Tween::moveX(*car, 20.0f, 3.5f).linkTo(gameObject()).onComplete([this] {
                invoke(&Washing::Toload, 1.2f);
                counter = 0;
                IsDone = false;
            });
        });
        return;
    }
    tyres(car, 1);
    eng::Tween::moveX(*car, 25.0f, 3.5f);
    if (sm) {
        if (v == 2) {
            sm->PlayLoop2(sm->EngineIdle);
        } else {
            sm->PlayEffect(sm->carGoing);
        }
    }
    invoke(&Washing::Toload, 1.2f);
    counter = 0;
    IsDone = false;
}

int Washing::nextSceneFor(int vehicleSelected) {
    const GameManager& gm = GameManager::Instance();
    switch (vehicleSelected) {
        case 0:
            return gm.levelControl >= 2 ? 1 : 5;
        case 1:
            return gm.eco >= 2 ? 1 : 5;
        case 2:
            return gm.forBoatLoad ? 1 : 5;
        default:
            return gm.forLoadHeli >= 2 ? 1 : 5;
    }
}

void Washing::Toload() {
    GameManager& gm = GameManager::Instance();
    const int v = gm.vehicleSelected;
    if (nextSceneFor(v) == 5) {
        invoke(&Washing::forModeSelection, 2.0f);
        return;
    }
    switch (v) {
        case 0:
            gm.levelControl = 0;
            break;
        case 1:
            gm.eco = 0;
            break;
        case 2:
            // The boat's scenes raise eco too: left standing, it would carry the next police chase
            // past its two missions and leave the child on the results screen.
            gm.forLoadHeli = 0;
            gm.eco = 0;
            break;
        default:
            gm.forLoadHeli = 0;
            break;
    }
    invoke(&Washing::forVehicleSelection, 2.0f);
}

void Washing::forModeSelection() {
    flow::throughLoading(5);
}

void Washing::forVehicleSelection() {
    flow::throughLoading(1);
}
