#include "game/fire/firetruck_start.h"

#include "engine/core/random.h"
#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/stored_settings.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_preset.h"
#include "game/core/animator_controller.h"
#include "game/core/game_manager.h"
#include "game/core/scene_flow.h"
#include "game/core/sound_manager.h"
#include "game/core/stored_keys.h"
#include "game/fire/for_particle.h"

namespace {

void show(eng::GameObject* go, bool on) {
    if (go) go->setActive(on);
}

void setAnimator(eng::GameObject* go, bool on) {
    if (!go) return;
    if (auto* a = go->getComponent<eng::Animator>()) a->setEnabled(on);
}

SoundManager& sound() { return *SoundManager::instance; }

constexpr eng::Color kBlack{0, 0, 0, 1};
constexpr eng::Color kClear{0, 0, 0, 0};

}  // namespace

void FiretruckStart::start() {
    flow::progression(eng::ProgressionStatus::Start, "Rescue_Mode_Started");
    if (GameManager::Instance().vehicleControl) {
        ambulanceStart();
    } else {
        opening();
    }
}

void FiretruckStart::pickSky() {
    if (skybox.empty()) return;
    const auto& m = skybox[static_cast<size_t>(eng::Random::range(0, static_cast<int>(skybox.size())))];
    if (eng::Sky* sky = eng::Sky::current()) sky->setMaterial(m);
}

void FiretruckStart::fadeTo(float alpha, float duration, float delay, std::function<void()> then) {
    if (!BackImage) {
        if (then) then();
        return;
    }
    eng::Tween::color(*BackImage, alpha > 0.5f ? kBlack : kClear, duration)
        .delay(delay)
        .linkTo(gameObject())
        .onComplete(std::move(then));
}

void FiretruckStart::setRoomArea(int floor, bool on) {
    if (floor < 0 || floor >= static_cast<int>(BuildingChoosed.size()) || !BuildingChoosed[floor]) return;
    if (auto* box = BuildingChoosed[floor]->getComponent<eng::BoxCollider2D>()) box->setEnabled(on);
}

void FiretruckStart::opening() {
    GameManager& gm = GameManager::Instance();
    invoke(&FiretruckStart::forFireSound, 1.5f);
    show(hospStart, false);
    pickSky();
    gm.indiControl = true;
    if (gm.home) {
        sound().forVoiceOvers(9);
    } else if (gm.office) {
        sound().forVoiceOvers(10);
    }
    if (gm.Firetruck >= 0 && gm.Firetruck < static_cast<int>(building.size())) {
        Building& b = building[static_cast<size_t>(gm.Firetruck)];
        show(b.main, true);
        BuildingChoosed = b.Rooms;
        FireChoosed = b.Fire;
    }
    if (parti && localCounter < static_cast<int>(BuildingChoosed.size())) parti->cannon = BuildingChoosed[localCounter];
    show(Throttle, false);
    show(breaks, false);
    show(Distance, false);
    gm.CutSceneStart = true;
    gm.CutScene = true;

    eng::GameObject& cam = gameObject();
    eng::Tween::moveY(cam, 0.0f, 5.0f).delay(1.0f).onComplete([this] {
        show(BackImage, true);
        fadeTo(1.0f, 0.5f, 0.1f, [this] {
            if (GameManager::Instance().forFifa) show(stadiumFire, false);
            gameObject().transform().setPosition({-5.0f, -6.0f, -15.0f});
            show(Dino1, true);
            show(Dino2, true);
            show(bell, true);
            sound().PlayLoop2(sound().bell);
            invoke(&FiretruckStart::forDinoSlideSound, 5.0f);
            fadeTo(0.0f, 0.1f, 0.1f, [this] {
                show(BackImage, false);
                if (auto* c = gameObject().getComponent<eng::Camera>()) c->setOrthographicSize(4.0f);
                GameStart();
            });
        });
    });
}

void FiretruckStart::GameStart() {
    eng::Tween::move(gameObject(), {-9.0f, -6.0f, -15.0f}, 2.0f).delay(0.25f).onComplete([this] {
        invoke(&FiretruckStart::AfterAnimation, 2.0f);
    });
}

void FiretruckStart::AfterAnimation() {
    eng::Tween::move(gameObject(), {1.73f, -7.3f, -15.0f}, 5.0f).delay(1.8f).onComplete([this] {
        GameManager& gm = GameManager::Instance();
        SoundManager& sm = sound();
        if (auto* c = gameObject().getComponent<eng::Camera>()) c->setOrthographicSize(7.0f);
        sm.PlayLoop4(sm.carEngine);
        sm.StopLoop2();
        setAnimator(Dino1, false);
        setAnimator(Dino2, false);
        show(Throttle, true);
        show(breaks, true);
        sm.PlayLoop3(sm.fireTruckSelect);
        sm.forVoiceOvers(0);
        show(Distance, true);
        if (!gm.racePress) show(raceAssistance, true);
        gm.CutScene = false;
        gm.CutSceneStart = false;
        if (Dino1 && CanonTop) Dino1->transform().setParent(&CanonTop->transform(), true);
        if (Dino2 && Truck) Dino2->transform().setParent(&Truck->transform(), true);
        for (eng::GameObject* d : {Dino1, Dino2}) {
            if (!d) continue;
            if (auto* ac = d->getComponent<AnimatorController>()) ac->Anim(0);
        }
        if (Dino1) {
            eng::Tween::scale(*Dino1, eng::Vec3{-0.9f, 0.9f, 0.0f}, 0.3f);
            eng::Tween::localMove(*Dino1, {-0.4f, 1.3f, 0.0f}, 0.3f);
        }
        if (Dino2) {
            eng::Tween::localMove(*Dino2, {2.334f, -0.586f, 0.0f}, 0.3f);
            eng::Tween::scale(*Dino2, eng::Vec3{-0.5f, 0.5f, 0.0f}, 0.3f);
        }
    });
}

void FiretruckStart::forFireSound() { sound().PlayEffect(sound().fire); }

void FiretruckStart::forDinoSlideSound() {
    ++count;
    sound().PlayEffect2(sound().dinoSlide);
    if (count == 1) invoke(&FiretruckStart::forDinoSlideSound, 1.2f);
}

void FiretruckStart::OnPickingWater() {
    if (scaley >= 0.9f) return;
    scaley += 0.05f;
    if (water) eng::Tween::scaleY(*water, scaley, 0.5f).delay(0.5f);
    if (waterparti) {
        waterparti->setActive(false);
        waterparti->setActive(true);
    }
}

void FiretruckStart::OnReachingEnd() {
    GameManager& gm = GameManager::Instance();
    if (gm.forFifa) show(stadiumFire, true);
    gm.CutSceneStart = true;
    show(handlevel1, true);
    gm.CutScene = true;
    show(Throttle, false);
    show(breaks, false);
    show(Distance, false);
    show(endpoint, true);
    show(BackImage, true);
    if (canon) {
        if (auto* fp = canon->getComponent<ForParticle>()) fp->setEnabled(true);
    }
    sound().PlayLoop(sound().fire);
    fadeTo(1.0f, 0.5f, 0.1f, [this] {
        gameObject().transform().setPosition({271.0f, 19.0f, -15.0f});
        fadeTo(0.0f, 0.1f, 0.1f, [this] {
            eng::Tween::moveY(gameObject(), 0.0f, 6.0f).delay(0.1f).onComplete([this] {
                sound().PlayLoop(sound().ladderUp);
                if (!CanonTop) return;
                eng::Tween::localMoveY(*CanonTop, 1.25f, 1.5f).linkTo(gameObject()).onComplete([this] {
                    sound().StopLoop();
                    setRoomArea(localCounter, true);
                    sound().forVoiceOvers(5);
                });
            });
        });
    });
}

void FiretruckStart::OnFireExtinguish() {
    if (isDone) return;
    setRoomArea(localCounter, false);
    if (localCounter >= 0 && localCounter < static_cast<int>(FireChoosed.size())) show(FireChoosed[localCounter], false);
    isDone = true;
    if (parti && parti->water) parti->water->stop();
    const int floor = localCounter++;
    switch (floor) {
        case 0: OnCompletionFoor1(); break;
        case 1: OnCompletionFoor2(); break;
        case 2: OnCompletionFoor3(); break;
        default: break;
    }
}

void FiretruckStart::climbTo(float cameraY, float ladderY) {
    eng::Tween::moveY(gameObject(), cameraY, 5.0f).delay(0.1f).onComplete([this, ladderY] {
        sound().PlayLoop(sound().ladderUp);
        auto ready = [this] {
            sound().StopLoop();
            isDone = false;
            setRoomArea(localCounter, true);
            if (parti && localCounter < static_cast<int>(BuildingChoosed.size())) {
                parti->cannon = BuildingChoosed[localCounter];
            }
        };
        if (!CanonTop) {
            ready();
            return;
        }
        eng::Tween::localMoveY(*CanonTop, ladderY, 3.5f).linkTo(gameObject()).onComplete(ready);
    });
}

void FiretruckStart::OnCompletionFoor1() {
    sound().forVoiceOvers(2);
    climbTo(10.34f, 9.5f);
}

void FiretruckStart::OnCompletionFoor2() {
    sound().forVoiceOvers(29);
    climbTo(19.0f, 18.0f);
}

void FiretruckStart::OnCompletionFoor3() {
    SoundManager& sm = sound();
    sm.StopLoop();
    if (firetruckbody) {
        if (auto* r = firetruckbody->getComponent<eng::SpriteRenderer>()) r->setEnabled(false);
    }
    show(firetruckbodyburned, true);
    if (window) {
        if (auto* r = window->getComponent<eng::SpriteRenderer>()) r->setEnabled(false);
    }
    show(windowbroken, true);
    sm.PlayLoop(sm.ladderUp);
    if (CanonTop) eng::Tween::localMoveY(*CanonTop, -0.75f, 5.0f).delay(0.2f);
    eng::Tween::moveY(gameObject(), 0.0f, 5.0f).delay(0.5f).onComplete([this] {
        GameManager& gm = GameManager::Instance();
        SoundManager& s = sound();
        s.StopLoop();
        eng::StoredSettings::setInt(keys::HouseComplete, 1);
        gm.home = false;
        gm.office = false;
        gm.CutScene = false;
        gm.levelControl += 1;
        flow::progression(eng::ProgressionStatus::Start, "Rescue_Mode_Completed");
        s.PlayEffect2(s.winLevel);
        s.PlayEffect3(s.yay);
        for (eng::ParticleSystem* ps : endLevel) {
            if (ps) ps->play();
        }
        invoke(&FiretruckStart::forLoad, 5.0f);
    });
}

void FiretruckStart::forLoad() {
    const int done = GameManager::Instance().levelControl;
    if (done != 1 && done != 2) return;
    if (done == 2) eng::StoredSettings::setInt(keys::PoliceCarUnlock, 1);
    flow::throughLoading(16);
}

void FiretruckStart::forBack(int x) {
    sound().PlayEffect2(sound().buttonClicked);
    flow::throughLoading(x);
}

// Scene 17: the stadium fire gets out of control, the phone rings, the helicopter is called.

void FiretruckStart::forFifaMode() {
    if (canon) {
        if (auto* fp = canon->getComponent<ForParticle>()) fp->setEnabled(false);
        if (canon->transform().childCount() > 0) canon->transform().child(0).gameObject().setActive(false);
    }
    sound().StopLoop2();
    show(BackImage, true);
    fadeTo(1.0f, 1.7f, 0.0f, [this] {
        fadeTo(0.0f, 0.2f, 0.0f, [this] {
            sound().PlayLoop(sound().fire);
            sound().PlayEffect2(sound().fireOutofControl);
            show(stadium, true);
            show(BackImage, false);
            invoke(&FiretruckStart::forCutscene, 4.0f);
        });
    });
}

void FiretruckStart::forCutscene() {
    sound().StopLoop();
    show(BackImage, true);
    show(stadium, false);
    fadeTo(1.0f, 1.7f, 0.0f, [this] {
        fadeTo(0.0f, 0.2f, 0.0f, [this] {
            show(BackImage, false);
            show(phone, true);
        });
    });
}

void FiretruckStart::forPhone() {
    sound().PlayLoop4(sound().phone);
    show(Phonehand, false);
    if (phone) {
        setAnimator(phone, true);
        if (phone->transform().childCount() > 0) {
            if (auto* preset = phone->transform().child(0).gameObject().getComponent<eng::TweenPreset>()) {
                preset->restart();
            }
        }
    }
    if (phoneRing) phoneRing->play();
    invoke(&FiretruckStart::forHeliModeOn, 4.0f);
}

void FiretruckStart::forHeliModeOn() {
    sound().StopLoop4();
    show(BackImage, true);
    show(phone, false);
    fadeTo(1.0f, 1.7f, 0.0f, [this] {
        fadeTo(0.0f, 0.2f, 0.0f, [this] {
            show(BackImage, false);
            show(takeOff, true);
        });
    });
}

// Scene 17 after its reload: the ambulance drives to the hospital.

void FiretruckStart::ambulanceStart() {
    show(hospStart, true);
    show(previousbuilding, false);
    show(hospital, true);
    gameObject().transform().setPosition({1.73f, -7.3f, -15.0f});
    if (auto* c = gameObject().getComponent<eng::Camera>()) c->setOrthographicSize(7.0f);
    pickSky();
    show(RoadWater, false);
    sound().PlayLoop4(sound().carEngine);
    sound().PlayLoop3(sound().fireTruckSelect);
    invoke(&FiretruckStart::forcontrolsAmbu, 2.0f);
}

void FiretruckStart::forcontrolsAmbu() {
    show(Throttle, true);
    show(breaks, true);
}

void FiretruckStart::ambulanceReachEnd() {
    show(Throttle, false);
    show(breaks, false);
    sound().PlayEffect2(sound().winLevel);
    sound().PlayEffect3(sound().yay);
    for (eng::ParticleSystem* ps : endLevel) {
        if (ps) ps->play();
    }
    invoke(&FiretruckStart::loadForFifa, 3.0f);
}

void FiretruckStart::loadForFifa() { flow::throughLoading(1); }
