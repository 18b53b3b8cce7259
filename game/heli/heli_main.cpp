#include "game/heli/heli_main.h"

#include "game/core/scene_index.h"
#include "game/driving/heli_boarding.h"

#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"
#include "engine/core/wiring.h"
#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/services/stored_settings.h"
#include "engine/tween/sequence.h"
#include "game/core/game_manager.h"
#include "game/core/scene_flow.h"
#include "game/core/script_verbs.h"
#include "game/core/smooth_follow_2d.h"
#include "game/core/stored_keys.h"

namespace {

using eng::Ease;
using eng::Sequence;
using eng::Tween;

}  // namespace

void HeliMain::listRequired(eng::Wiring& w) const {
    w.need("HouseScene", HouseScene).need("truck", truck).need("fighter", fighter);
    w.need("fighter's Animator", has<eng::Animator>(fighter)).need("HouseInside", HouseInside);
    w.need("bgback", bgback).need("parti", parti).need("RoofTop", RoofTop).need("TakingOff", TakingOff);
    w.need("heli's Animator", has<eng::Animator>(heli)).need("helicopter", helicopter);
    w.need("wing1's Animator", has<eng::Animator>(wing1)).need("wing2's Animator", has<eng::Animator>(wing2));
    w.need("Dino1", Dino1)
        .need("heli2's Animator", has<eng::Animator>(heli2))
        .need("helicopter2", helicopter2);
    w.need("wing11's Animator", has<eng::Animator>(wing11));
    w.need("wing22's Animator", has<eng::Animator>(wing22)).need("Dino2", Dino2);
    w.need("controls", controls)
        .need("helli", helli)
        .need("helli's parent", helli && helli->transform().parent());
    w.need("bg", bg).need("buildings", buildings).need("set", set).need("houseFire", houseFire);
    w.need("blackImage", blackImage).need("particles", particles).needEntries("skybox", skybox);
    w.need("the camera's SmoothFollow2D", gameObject().getComponent<SmoothFollow2D>() != nullptr);
}

Tween HeliMain::fade(bool toBlack, float duration, float delay) {
    return blackFade(*bgback, toBlack, duration).ease(Ease::Linear).delay(delay);
}

void HeliMain::start() {
    GameManager& gm = GameManager::Instance();
    // A task done in a mission left through the back button must not count in this one: the first
    // contact would otherwise go straight to the landing.
    gm.controlhandle = false;
    // 1.
    pickSky(skybox);
    // 2.
    if (gm.home) {
        flow::progression(eng::ProgressionStatus::Start, "RescueHelli_fireBlowScene_Started");
        show(*HouseScene);
        fireBlowOpening();
    } else {
        flow::progression(eng::ProgressionStatus::Start, "RescueHelli_SaveManScene_Started");
        roofOpening();
        show(*RoofTop);
    }
    // 3.
    pos = helli->transform().localPosition();
}

// A fire truck at the burning house: the firefighter sprays, then the view goes inside the house. The
// truck belongs to neither opening's set, so it leaves with the street (it stood in the view at the
// end of the take-off).
void HeliMain::fireBlowOpening() {
    SoundManager& sm = sound();
    Sequence::on(gameObject())
        // 1.
        .call([this, &sm] {
            hide(*houseFire);
            sm.PlayLoop(sm.fire);
            hide(*set);
        })
        .then(fade(false, 1.0f, 0.0f))
        // 2.
        .call([this] { hide(*bgback); })
        .then(Tween::localMoveX(*truck, 7.5f, 1.0f).ease(Ease::Linear))
        // 3.
        .call([&sm] { sm.forVoiceOvers(9); })
        .then(Tween::scale(*fighter, 0.8f, 1.0f).ease(Ease::Linear))
        .with(Tween::localMoveY(*fighter, -5.31f, 1.0f).ease(Ease::Linear))
        // 4.
        .then(Tween::scale(*fighter, 0.5f, 0.8f).ease(Ease::Linear))
        .with(Tween::localMoveY(*fighter, -3.0f, 1.0f).ease(Ease::Linear))
        // 5.
        .call([this, &sm] {
            sm.PlayLoop2(sm.heliWaterSplash);
            parti->play();
            show(*bgback);
            setAnimator(*fighter, true);
            sm.StopLoop();
            invoke(&HeliMain::forStopwater, 4.0f);
        })
        .then(fade(true, 2.0f, 3.0f))
        // 6.
        .call([this, &sm] {
            sm.PlayLoop3(sm.fire);
            hide(*HouseScene);
            hide(*truck);
            show(*HouseInside);
        })
        .then(fade(false, 1.0f, 0.25f))
        // 7.
        .then(fade(true, 2.0f, 3.0f))
        // 8.
        .call([this, &sm] {
            sm.StopLoop3();
            hide(*HouseInside);
            show(*TakingOff);
        })
        .then(fade(false, 1.0f, 0.25f))
        // 9.
        .call([this] {
            show(*TakingOff);
            takeOff();
        });
}

// The man on the burning roof calls for help; the truck's ladder is too short.
void HeliMain::roofOpening() {
    SoundManager& sm = sound();
    Sequence::on(gameObject())
        // 1.
        .call([this] { hide(*set); })
        .then(fade(false, 1.0f, 0.0f))
        // 2.
        .call([&sm] { sm.PlayLoop(sm.fire); })
        .then(Tween::moveX(*truck, 0.0f, 1.0f))
        // 3.
        .call([&sm] { sm.forVoiceOvers(22); })
        .then(fade(true, 2.0f, 3.0f))
        // 4.
        .call([this, &sm] {
            hide(*RoofTop);
            hide(*truck);
            show(*TakingOff);
            sm.StopLoop();
        })
        .then(fade(false, 1.0f, 0.25f))
        // 5.
        .call([this] { takeOff(); });
}

// The helicopter settles on the pad, the pilot walks up and jumps in, and it flies off to the right.
void HeliMain::takeOff() {
    // 1.
    hide(*houseFire);
    hide(*set);
    const HeliBoarding boarding{
        .heli = heli, .helicopter = helicopter, .wing1 = wing1, .wing2 = wing2, .Dino1 = Dino1};
    boarding
        .start(gameObject(), 15.0f, [this] { missionVoices(); })
        // 6.
        .then(fade(true, 2.0f, 0.0f))
        // 7.
        .call([this] { hide(*TakingOff); })
        .then(fade(false, 1.0f, 0.25f))
        // 8.
        .call([this] { handOverTheFlight(); });
}

void HeliMain::missionVoices() {
    if (GameManager::Instance().home) {
        sound().forVoiceOvers(23);
        invoke(&HeliMain::forHelliHouse, kFireReminder);
    } else {
        sound().forVoiceOvers(24);
        invoke(&HeliMain::forHelliSaveMan, kManReminder);
    }
}

// 8. The flight scene, the camera on the helicopter and the arrows: the child flies.
void HeliMain::handOverTheFlight() {
    show(*houseFire);
    resumeFlight();
}

void HeliMain::resumeFlight() {
    show(*set);
    show(*buildings);
    show(*helli);
    gameObject().getComponent<SmoothFollow2D>()->setEnabled(true);
    show(*controls);
    show(*bg);
    hide(*bgback);
    sound().PlayLoop(sound().heliLoop);
}

void HeliMain::forHelliHouse() {
    sound().forVoiceOvers(25);
}

void HeliMain::forHelliSaveMan() {
    sound().forVoiceOvers(26);
}

void HeliMain::forStopwater() {
    sound().StopLoop2();
}

// The helicopter flies in over the pad, lands, and the pilot jumps out and walks off.
void HeliMain::Landingdo() {
    SoundManager& sm = sound();
    // 1.
    hide(*houseFire);
    GameManager::Instance().controlhandle = false;
    hide(*set);
    hide(*blackImage);
    wing22->getComponent<eng::Animator>()->play("tyreforward");
    sm.PlayLoop(sm.heliLoop);
    Sequence::on(gameObject())
        .then(Tween::localMoveX(*helicopter2, 0.0f, 4.0f))
        // 2.
        .call([this] {
            HeliBoarding::rotorSpeed(*wing11, 0.3f);
            HeliBoarding::rotorSpeed(*wing22, 0.3f);
        })
        .then(Tween::localMoveY(*helicopter2, HeliBoarding::kOnThePadY, 2.0f).delay(0.2f))
        // 3.
        .call([this] {
            for (eng::GameObject* go : {heli2, wing11, wing22}) setAnimator(*go, false);
        })
        .then(Tween::scale(*Dino2, eng::Vec3{-2.0f, 2.0f, 0.0f}, 0.5f).delay(0.2f))
        .with(Tween::localJump(*Dino2, {4.37f, -1.2f, 0.0f}, 1.0f, 1, 1.0f).ease(Ease::Linear))
        // 4.
        .call([&sm] {
            sm.PlayEffect3(sm.thiefjump);
            sm.PlayLoop2(sm.dinoFootSteps);
        })
        .then(Tween::localMoveX(*Dino2, 38.0f, 2.0f).ease(Ease::Linear))
        // 5.
        .call([this] { complete(); })
        .then(fade(true, 2.0f, 0.0f));
}

// The completion belongs to the mission flown, and the game always goes on to the wash. (Counting
// the missions since vehicle selection instead reported the fire blow flown twice as the man rescue,
// and a third mission ended on a black screen.) The black cover has been off since the take-off;
// it comes back for the last fade.
void HeliMain::complete() {
    GameManager& gm = GameManager::Instance();
    SoundManager& sm = sound();
    sm.StopLoop();
    sm.StopLoop2();
    show(*particles);
    sm.PlayEffect(sm.yay);
    gm.forLoadHeli += 1;
    if (gm.home) {
        flow::progression(eng::ProgressionStatus::Start, "RescueHelli_fireBlowScene_Completed");
        eng::StoredSettings::setInt(keys::heliSaveBoy, 1);
    } else {
        flow::progression(eng::ProgressionStatus::Start, "RescueHelli_SaveManScene_Completed");
    }
    invoke(&HeliMain::forLoad1, 2.0f);
    show(*bgback);
}

void HeliMain::forLoad1() {
    flow::throughLoading(scene::VehicleWash);
}

void HeliMain::forBack() {
    sound().PlayPress(2, sound().buttonClicked);
    Tween::killAll();
    eng::Engine::current().scenes().loadScene(scene::MissionHub);
}
