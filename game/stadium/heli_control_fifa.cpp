#include "game/stadium/heli_control_fifa.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/wiring.h"
#include "engine/fx/animator.h"
#include "engine/input/collider_button.h"
#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"
#include "game/core/scene_flow.h"
#include "game/core/script_verbs.h"
#include "game/scenes/scene_kit.h"
#include "game/stadium/stadium_rescue_pieces.h"

namespace {

using eng::Sequence;
using eng::Tween;

constexpr int kStadiumVoice = 31;
constexpr float kWaterSeconds = 14.25f;
// Where the paramedics stop beside the ambulance (local x of their set, which counts hundredths of a
// unit).
constexpr float kStretcherStopX = -629.0f;

}  // namespace

heliControlFifa::heliControlFifa() {
    limits = kStadiumLimits;
}

void heliControlFifa::listRequired(eng::Wiring& w) const {
    HeliController::listRequired(w);
    w.need("control", control).need("bgBack", bgBack).need("InnerStadium", InnerStadium);
    w.need("InnerStadium's Animator", has<eng::Animator>(InnerStadium)).need("heli", heli);
    w.need("taphand", taphand).need("water", water).need("Ambulance", Ambulance);
    w.need("paramadic", paramadic)
        .need("paramadic's two walkers", paramadic && paramadic->transform().childCount() >= 2);
    w.need("girls", girls).need("goals", goals).need("heliDoor's Animator", has<eng::Animator>(heliDoor));
    w.need("helibutton's ColliderButton", has<eng::ColliderButton>(helibutton)).need("tyres", tyres, 1);
}

void heliControlFifa::afterSidewaysStep() {
    if (complete || arrivals > 0 || Heli->transform().position().x < limits.right) return;
    arrive();
}

// 1.-3. Once: the frames that right is held at the limit until `complete` is set would each start the
// same fade again (a new sequence in the frame update each time), to the same end.
void heliControlFifa::arrive() {
    ++arrivals;
    kit::wantPicture(stadiumScene::kInsideBurning);
    hide(*control);
    show(*bgBack);
    Sequence::on(gameObject())
        .then(blackFade(*bgBack, true, 1.7f))
        .then(blackFade(*bgBack, false, 0.1f))
        .call([this] { overTheStadium(); });
}

void heliControlFifa::overTheStadium() {
    if (forSound) return;
    forSound = true;
    SoundManager& sm = sound();
    sm.PlayLoop(sm.fire);
    hide(*bgBack);
    show(*InnerStadium);
    show(*heli);
    hide(*Heli);
    sm.PlayLoop2(sm.heliLoop);
    sm.forVoiceOvers(kStadiumVoice);
    complete = true;
}

void heliControlFifa::forHeliTap() {
    // 4.
    helibutton->getComponent<eng::ColliderButton>()->interactable = false;
    setAnimator(*heliDoor, true);
    show(*water);
    sound().PlayLoop3(sound().heliWaterSplash);
    hide(*taphand);
    setAnimator(*InnerStadium, true);
    kit::wantPicture(stadiumScene::kInsideDoused);
    invoke(&heliControlFifa::forStopWater, kWaterSeconds);
    // The water falls where the fire burns: over the stands on one side, then the other.
    Sequence legs = Sequence::on(gameObject());
    for (const Leg& leg : overTheStands)
        legs.then(Tween::localMove(*heli, leg.to, leg.seconds).ease(eng::Ease::InOutSine));
}

void heliControlFifa::forStopWater() {
    SoundManager& sm = sound();
    // 5.
    sm.StopLoop3();
    sm.StopLoop();
    // Doused long since: the burning picture is not shown again.
    kit::releasePicture(stadiumScene::kInsideBurning);
    hide(*water);
    show(*bgBack);
    sm.StopLoop2();
    Sequence::on(gameObject())
        .then(blackFade(*bgBack, true, 1.7f))
        // 6.
        .call([this, &sm] {
            sm.PlayLoop4(sm.fireTruckSelect);
            show(*Ambulance);
            show(*paramadic);
            hide(*girls);
            hide(*heli);
            hide(*goals);
        })
        .then(blackFade(*bgBack, false, 0.2f))
        // 7.
        .call([this] {
            hide(*bgBack);
            invoke(&heliControlFifa::forStracher, 0.4f);
        });
}

void heliControlFifa::forStracher() {
    SoundManager& sm = sound();
    // 8.
    sm.PlayEffect3(sm.RescuePeople);
    for (int i = 0; i < 2; ++i) setAnimator(paramadic->transform().child(i).gameObject(), true);
    const float ambulanceTo = Ambulance->transform().position().x - 20.0f;
    Sequence::on(gameObject())
        .then(Tween::localMoveX(*paramadic, kStretcherStopX, 4.0f))
        // 9.
        .call([this, &sm] {
            paramadic->transform().setParent(&Ambulance->transform(), true);
            for (eng::GameObject* t : tyres) setAnimator(*t, true);
            sm.PlayEffect2(sm.carGoing);
        })
        .then(Tween::scale(*paramadic, 0.0f, 1.0f))
        .with(Tween::moveX(*Ambulance, ambulanceTo, 3.0f).delay(1.4f))
        // 10.
        .call([this, &sm] {
            show(*bgBack);
            sm.StopLoop4();
        })
        .then(blackFade(*bgBack, true, 1.7f))
        // 11.
        .call([] {
            GameManager& gm = GameManager::Instance();
            gm.vehicleControl = true;
            gm.CarChoosed = 1;
            gm.CutScene = false;
        })
        .then(blackFade(*bgBack, false, 0.2f))
        // 12.
        .call([this] { reloadForTheAmbulance(); });
}

// The fire truck's pedal flags say "braked at the building": carried into the ambulance's run they
// turned its first gas into a brake. The reload skips the loading scene, which would set time going
// again and clear the pause; a panel opened in the reload's last frame would otherwise freeze the run.
void heliControlFifa::reloadForTheAmbulance() {
    GameManager& gm = GameManager::Instance();
    gm.forGasUp = false;
    gm.forBrakeDown = false;
    flow::openDirectly(scene().buildIndex());
}
