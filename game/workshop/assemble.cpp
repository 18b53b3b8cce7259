#include "game/workshop/assemble.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/stored_settings.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_preset.h"
#include "game/core/game_manager.h"
#include "game/core/scene_flow.h"
#include "game/core/sound_manager.h"
#include "game/core/stored_keys.h"
#include "game/core/truck_control.h"
#include "game/workshop/dragassem.h"

namespace {

eng::GameObject* at(const std::vector<eng::GameObject*>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : nullptr;
}

const eng::Sprite* spriteOf(eng::GameObject* go) {
    auto* r = go ? go->getComponent<eng::SpriteRenderer>() : nullptr;
    return r ? r->sprite() : nullptr;
}

void setSpriteOf(eng::GameObject* go, const eng::Sprite* s) {
    if (auto* r = go ? go->getComponent<eng::SpriteRenderer>() : nullptr) r->setSprite(s);
}

eng::GameObject* outlineOf(eng::GameObject* part) {
    auto* d = part ? part->getComponent<dragassem>() : nullptr;
    return d ? d->Shadow : nullptr;
}

}  // namespace

void assemble::start() {
    const int v = GameManager::Instance().vehicleSelected;
    if (boatBg) boatBg->setActive(v == 2);
    if (otherBg) otherBg->setActive(v != 2);
    if (SideBar) SideBar->transform().setParent(nullptr, true);
    truck = at(Trucks, v);
    eng::GameObject* holder = at(ListItems, v);
    if (holder) {
        for (eng::Transform* child : holder->transform().children()) {
            items.push_back(&child->gameObject());
            target += 1;
        }
    }
    for (int k = 0; k < 3; ++k) {
        eng::GameObject* slot = at(positions, k);
        eng::GameObject* part = at(items, k);
        if (slot && part) part->transform().setPosition(slot->transform().position());
    }
    if (truck) truck->setActive(true);
    if (indi && !items.empty()) {
        setSpriteOf(indi, spriteOf(items[0]));
        indi->transform().setLocalScale(items[0]->transform().localScale());
    }
    if (holder) holder->setActive(true);
    AssembleStart();
}

void assemble::AssembleStart() {
    if (eng::StoredSettings::getInt(keys::firstassem) == 1) {
        if (indihand) indihand->setActive(true);
    } else {
        eng::StoredSettings::setInt(keys::firstassem, 1);
    }
    invoke(&assemble::SetDelay, 2.0f);
}

void assemble::SetDelay() {
    if (items.empty()) return;
    SetindiPos(items[0], outlineOf(items[0]));
    if (indi) indi->transform().setPosition(items[0]->transform().position());
}

void assemble::SetindiPos(eng::GameObject* part, eng::GameObject* outline) {
    // A jump cut short must not leave the ghost hanging where it stopped.
    if (indi) {
        eng::Tween::kill(*indi);
        indi->setActive(false);
    }
    time2 = 1.0f;
    IsUp = true;
    Tempobj = part;
    TempShadow = outline;
    if (indi) setSpriteOf(indi, spriteOf(part));
}

void assemble::update() {
    if (GameManager::Instance().ForPause || !IsUp) return;
    time2 += eng::Time::deltaTime();
    if (time2 < 3.0f) return;
    if (!indi || !Tempobj || !TempShadow) {
        IsUp = false;
        return;
    }
    diff = eng::Vec3::distance(TempShadow->transform().position(), Tempobj->transform().position()) / 5.0f;
    indi->setActive(true);
    IsUp = false;
    time2 = 0.0f;
    eng::Tween::jump(*indi, TempShadow->transform().position(), 1.0f, 1, diff).ease(eng::Ease::Linear);
    eng::Tween::scale(*indi, 1.0f, diff).ease(eng::Ease::Linear).linkTo(gameObject()).onComplete([this] {
        eng::Tween::kill(*indi);
        indi->setActive(false);
        IsUp = true;
        if (Tempobj) {
            indi->transform().setLocalScale(Tempobj->transform().localScale());
            indi->transform().setPosition(Tempobj->transform().position());
        }
    });
}

void assemble::placing(int index) {
    counter += 1;
    SoundManager* sm = SoundManager::instance;
    if (counter < target) {
        if (index >= 0 && index < static_cast<int>(items.size())) items.erase(items.begin() + index);
        if (indihand) indihand->setActive(true);
        const int waiting = static_cast<int>(items.size());
        const int last = counter < target - 2 ? 2 : target - counter - 1;
        for (int k = index; k <= last && k < waiting; ++k) {
            eng::GameObject* slot = at(positions, k);
            if (!slot) continue;
            if (auto* part = items[static_cast<size_t>(k)]->getComponent<dragassem>()) {
                part->moveToSlot(slot->transform().position());
            }
        }
        for (int k = index; k < waiting; ++k) {
            if (auto* part = items[static_cast<size_t>(k)]->getComponent<dragassem>()) part->index -= 1;
        }
        invoke(&assemble::SetDelay, 0.3f);
    } else {
        IsUp = false;
        if (indi) {
            eng::Tween::kill(*indi);
            indi->setActive(false);
        }
        if (WinParti) WinParti->setActive(true);
        if (backpanel) backpanel->setActive(false);
        if (sm) sm->PlayEffect2(sm->winLevel);
        invoke(&assemble::forTruckMove, 1.7f);
    }
}

void assemble::forTruckMove() {
    const int v = GameManager::Instance().vehicleSelected;
    SoundManager* sm = SoundManager::instance;
    eng::GameObject* holder = at(ListItems, v);
    if (!holder) return;
    if (v == 2) {
        if (sm) sm->PlayLoop(sm->boatengine);
        eng::Tween::moveX(*holder, 21.0f, 2.0f).linkTo(gameObject()).onComplete([this] {
            leaveAfterDeparture();
        });
    } else if (v == 3) {
        if (helifan) {
            if (auto* preset = helifan->getComponent<eng::TweenPreset>()) preset->play();
        }
        if (sm) sm->PlayLoop2(sm->heliLoop);
        eng::Tween::moveY(*holder, 1.5f, 1.3f).linkTo(gameObject()).onComplete([this, holder] {
            eng::Tween::rotate(*holder, -7.0f, 0.3f);
            eng::Tween::moveX(*holder, 20.0f, 2.0f).linkTo(gameObject()).onComplete([this] {
                leaveAfterDeparture();
            });
        });
    } else {
        if (truck) {
            if (auto* tc = truck->getComponent<TruckControl>()) tc->AnimationControlTyre(1, 1);
        }
        if (sm) sm->PlayEffect(sm->carGoing);
        eng::Tween::moveX(*holder, 21.0f, 2.0f).linkTo(gameObject()).onComplete([this] {
            leaveAfterDeparture();
        });
    }
}

void assemble::leaveAfterDeparture() {
    invoke(&assemble::LoadScene, 0.3f);
}

int assemble::missionFor(int vehicleSelected, bool forBoatLoad) {
    switch (vehicleSelected) {
        case 0:
            return 6;
        case 1:
            return 2;
        case 2:
            return forBoatLoad ? 11 : 9;
        default:
            return 14;
    }
}

void assemble::LoadScene() {
    const GameManager& gm = GameManager::Instance();
    flow::throughLoading(missionFor(gm.vehicleSelected, gm.forBoatLoad));
}

void assemble::forBack() {
    flow::throughLoading(1);
}

void assemble::OnCompletion() {
    invoke(&assemble::LoadScene, 2.0f);
}

void assemble::re() {
    eng::Tween::killAll();
    GameManager& gm = GameManager::Instance();
    gm.vehicleSelected += 1;
    if (gm.vehicleSelected == 11) gm.vehicleSelected = 0;
    eng::Engine::current().scenes().loadScene(0);
}
