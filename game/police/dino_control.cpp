#include "game/police/dino_control.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/services/stored_settings.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_text.h"
#include "game/core/game_manager.h"
#include "game/core/scene_flow.h"
#include "game/core/script_verbs.h"
#include "game/core/smooth_follow_2d.h"
#include "game/core/stored_keys.h"
#include "game/driving/car_input.h"
#include "game/police/dino_thief_run.h"
#include "game/police/game_manager1.h"

using eng::Sequence;
using eng::Tween;

namespace {

// Dereferences without a test, so `go` must carry a Rigidbody2D; listRequired() asks for one on
// autoCar, the object passed here.
eng::Rigidbody2D& body(eng::GameObject& go) {
    return *go.getComponent<eng::Rigidbody2D>();
}

}  // namespace

void dinoControl::listRequired(eng::Wiring& w) const {
    w.need("canv's CarInput", has<CarInput>(canv)).need("gameObj's GameManager1", has<GameManager1>(gameObj));
    w.need("dinoParent", dinoParent).need("forCarDown's Animator", has<eng::Animator>(forCarDown));
    w.need("brake", brake)
        .need("race", race)
        .need("car", car)
        .need("dino's collider", has<eng::Collider>(dino));
    w.need("backimage", backimage).need("handAssistance", handAssistance).need("carParticles", carParticles);
    // One card more than `total`, because forDinoCount() raises Count before using it as an index:
    // with 14 thieves the marks go on cards 1 to 14 and card 0 stays unmarked.
    w.need("dinoCards", dinoCards, static_cast<size_t>(total) + 1).need("bank", bank).need("jew", jew);
    w.need("speedoMeter", speedoMeter).need("tyre1", tyre1).need("tyre2", tyre2);
    w.need("autoCar's Rigidbody2D", has<eng::Rigidbody2D>(autoCar)).need("policeCar", policeCar);
    w.need("autocarWheel's Animator", has<eng::Animator>(autocarWheel));
    w.need("frontwheel's Animator", has<eng::Animator>(frontwheel));
    w.need("carMove", carMove).need("desti", desti).need("moneyParticles", moneyParticles);
    w.need("showStartPanel", showStartPanel).needEntries("skybox", skybox);
    w.need("catched", catched).need("remain", remain).need("hitEffect", hitEffect);
    w.need("explosion", explosion).need("carCut", carCut).need("dinoJump", dinoJump).need("dinoOn", dinoOn);
    w.need("smoke1", smoke1)
        .need("smoke2", smoke2)
        .need("wall", wall)
        .need("wheel1", wheel1)
        .need("wheel2", wheel2);
    w.need("a SmoothFollow2D beside it", gameObject().getComponent<SmoothFollow2D>() != nullptr);
}

void dinoControl::start() {
    GameManager& gm = GameManager::Instance();
    // 1.
    gm.isHit = false;
    const eng::Vec3 at = autoCar->transform().position();
    position = {at.x, at.y};
    gm.stopCar = false;
    eng::StoredSettings::setInt(keys::firstKick, 0);
    // 2.
    pickSky(skybox);
    // 3.
    gm.indiControl = false;
    // 4. The bank or the jewellery shop; with neither the getaway never starts. Each set piece plays its
    // raid first: the shop's hands on to forCutScene, the bank's street plays its own getaway and hands
    // on to carRolledIn.
    if (gm.forBank) {
        show(*bank);
        hide(*jew);
        hide(*carCut);  // the bank's thief runs off on foot
    } else if (gm.forJew) {
        show(*jew);
        hide(*bank);
    }
    // 5.
    eng::StoredSettings::setInt(keys::DinoTutorial, 0);
    // forDinoCount() and forPanelDinoCount() both work from this shared count, so each run has to
    // begin at zero.
    gm.Count = 0;
}

// The getaway: the wall blows up, the thief jumps into his car and drives off.

void dinoControl::forCutScene() {
    show(*explosion);
    sound().PlayEffect2(sound().expWall);
    show(*wall);
    // These delays all count from this call, and dinoMove() adds its own: the jump shows at 1 s,
    // the figure in the car at 3 s, the jump sound comes at 1 + 2.1 = 3.1 s and the car leaves at
    // 3.5 s.
    invoke(&dinoControl::dinoMove, 1.0f);
    invoke(&dinoControl::forCarDinoOn, 3.0f);
    invoke(&dinoControl::forCarMove, 3.5f);
}

void dinoControl::dinoMove() {
    invoke(&dinoControl::forDinoInCarSound, 2.1f);
    show(*dinoJump);
    show(*smoke1);
    show(*smoke2);
}

void dinoControl::forCarDinoOn() {
    hide(*dinoJump);
    show(*dinoOn);
}

void dinoControl::forDinoInCarSound() {
    sound().PlayEffect(sound().thiefjump);
}

void dinoControl::forCarMove() {
    sound().PlayEffect2(sound().dinocarStart);
    sound().PlayLoop(sound().EngineIdle);
    setAnimator(*wheel1, true);
    setAnimator(*wheel2, true);
    // To x 15, out of the 16:9 view with 3.44 to spare past its right edge; as far past the edge of a
    // wider view.
    float to = 15.0f;
    // Without a camera on this object the target stays 15. With the camera at x 0 and a half width
    // of 13 it becomes 13 + 3.44 = 16.44, so the car still leaves a wider view.
    if (const auto* cam = gameObject().getComponent<eng::Camera>()) {
        to = std::max(to, cam->transform().position().x + cam->worldHalfExtents().x + 3.44f);
    }
    Sequence::on(gameObject()).then(Tween::moveX(*carCut, to, 1.5f).ease(eng::Ease::Linear)).call([this] {
        show(*showStartPanel);
        Tween::scale(*showStartPanel, eng::Vec3{1.0f, 1.0f, 1.0f}, 0.6f).linkTo(gameObject());
        // The panel starts closing at 5 s and takes 0.5 s, so the police car, starting at 5.3 s,
        // is already moving while the panel shrinks.
        invoke(&dinoControl::forOffStartPanel, 5.0f);
        invoke(&dinoControl::forCarScene, 5.3f);
        hide(*carCut);
    });
}

void dinoControl::forOffStartPanel() {
    Tween::scale(*showStartPanel, eng::Vec3{0.0f, 0.0f, 0.0f}, 0.5f).linkTo(gameObject());
}

void dinoControl::forCarScene() {
    sound().PlayLoop3(sound().policeSiren);
    Sequence::on(gameObject()).then(Tween::moveX(*car, -7.0f, 0.5f).ease(eng::Ease::Linear)).call([this] {
        carRolledIn();
    });
}

void dinoControl::carRolledIn() {
    invoke(&dinoControl::forDinoCardsOn, 1.0f);
    invoke(&dinoControl::forCatchDinoVoice, 0.4f);
    canv->getComponent<CarInput>()->setEnabled(true);
    gameObj->getComponent<GameManager1>()->setEnabled(true);
    gameObject().getComponent<SmoothFollow2D>()->setEnabled(true);
    setAnimator(*tyre1, false);
    setAnimator(*tyre2, false);
    show(*dino);
    show(*backimage);
    show(*handAssistance);
    for (eng::GameObject* go : driveInterface) show(*go);
}

void dinoControl::forCatchDinoVoice() {
    sound().forVoiceOvers(8);
}

void dinoControl::forDinoCardsOn() {
    if (m >= static_cast<int>(dinoCards.size())) return;
    eng::GameObject& card = *dinoCards[static_cast<size_t>(m)];
    show(card);  // hidden until it drops: over the raids the empty cards mean nothing
    Sequence::on(gameObject())
        .then(Tween::moveY(card, card.transform().position().y - 3.0f, 0.05f))
        .call([this] {
            m += 1;
            invoke(&dinoControl::forDinoCardsOn, 0.05f);
        });
}

void dinoControl::update() {
    chase();
    slowGetaway();
    if (Run && !isOn) {
        setAnimator(*frontwheel, true);
        isOn = true;
    }
    if (lessonRunning_ || eng::StoredSettings::getInt(keys::DinoTutorial) != 0) return;
    if (tappedThisFrame(*dino)) lessonTapped();
}

// The lesson: the big thief, tapped, shrinks and jumps into the police car.
void dinoControl::lessonTapped() {
    lessonRunning_ = true;
    sound().PlayEffect(sound().tapDino);
    hide(*handAssistance);
    Sequence::on(gameObject())
        .then(Tween::jump(*dino, {-5.0f, -8.69f, 0.0f}, 1.0f, 1, 0.7f))
        .with(Tween::scale(*dino, 0.2f, 0.1f))
        .call([this] { lessonLanded(); });
}

void dinoControl::lessonLanded() {
    forCarDown->getComponent<eng::Animator>()->play("policeCar");
    show(*carParticles);
    eng::StoredSettings::setInt(keys::DinoTutorial, 1);
    hide(*dino);
    invoke(&dinoControl::forRaceOn, 0.6f);
    hide(*backimage);
    show(*speedoMeter);
    setAnimator(*autocarWheel, true);
    // The car gets its push at 2.3 s and stops at 4.5 s, which leaves 2.2 s of driving: about 48
    // units at speed 22 if nothing slows it.
    invoke(&dinoControl::forFirstAdd, 2.3f);
    // `stop` is already true if chase() brought on the first stop before the lesson ended; the
    // stop must not come twice, and forFirstAdd() tests the same flag.
    if (!stop) invoke(&dinoControl::forStopCarVelocity, 4.5f);
    lessonRunning_ = false;
}

void dinoControl::forRaceOn() {
    show(*brake);
    show(*race);
    showIfSet(raceAssist);
}

void dinoControl::forFirstAdd() {
    if (!stop) push(22.0f);
}

// The getaway car stops and waits ahead on the road.
void dinoControl::forStopCarVelocity() {
    sound().forVoiceOvers(6);
    // `check` moves chase() on from its first stage to the run-offs, while `stop` keeps a late
    // forFirstAdd() from setting the waiting car moving again.
    check = true;
    stop = true;
    body(*autoCar).setVelocity({0.0f, 0.0f});
    carMove->transform().setPosition(desti->transform().position());
    setAnimator(*frontwheel, false);
}

void dinoControl::moneyParticlesStop() {
    hide(*moneyParticles);
}

void dinoControl::push(float v, float particleDelay, bool ramming) {
    if (ramming) {
        sound().PlayEffect2(sound().carHit);
        hitEffect->play();
    }
    // Sets the speed outright, so pushes don't add up: a push of 14 on a car doing 22 leaves it at
    // 14.
    body(*autoCar).setVelocity({v, 0.0f});
    show(*moneyParticles);
    sound().PlayEffect2(sound().moneyExplodes);
    invoke(&dinoControl::moneyParticlesStop, particleDelay);
}

// The getaway car keeps ahead: after its first stop it runs off twice when the police car comes near,
// and is rammed twice; past x 406 it is left alone.
void dinoControl::chase() {
    const float d = eng::Vec3::distance(policeCar->transform().position(), autoCar->transform().position());
    diff = d;
    const bool hitOn = GameManager::Instance().isHit;
    if (!check) {
        // Caught up before the first stop: one push, and the stop it leads to, scheduled once (not again
        // every frame the cars stay close).
        if (d <= kFirstStopReach && !isInvoking(&dinoControl::forStopCarVelocity)) {
            push(20.0f);
            if (!stop) invoke(&dinoControl::forStopCarVelocity, 2.0f);
        }
        return;
    }
    if (!Run) {
        if (!hitOn && d > kRunOffNear && d <= kRunOffReach) {
            setAnimator(*frontwheel, true);
            push(15.0f, 1.0f);
            Run = true;
        }
        return;
    }
    if (!start_) {
        // The second run-off needs the police car to come near again: right after the first the cars
        // were still within its reach, and both came on consecutive frames.
        if (d > kSecondRunReach) gotAway_ = true;
        if (gotAway_ && !hitOn && d > kRunOffNear && d <= kSecondRunReach) {
            push(15.0f, 1.0f);
            start_ = true;
        }
        return;
    }
    if (d <= kRamReach && !End) {
        if (!hitOn) push(14.0f, 2.0f, true);
        End = true;
        return;
    }
    if (!End2 && d <= kLastRamReach && !hitOn) {
        push(20.0f, 2.0f, true);
        End2 = true;
    }
}

// Scripts' updates come before this: a press that caught a thief this frame has been counted.
void dinoControl::lateUpdate() {
    const bool caught = caughtThisFrame_;
    caughtThisFrame_ = false;
    if (caught || GameManager::Instance().ForPause || !eng::Input::pointerPressedThisFrame()) return;
    if (eng::Input::interfaceAt(eng::Input::pointerPosition())) return;  // a pedal, a button
    for (const DinoThiefRun* t : roaming) {
        if (t->nearMissed()) {
            sound().PlayEffect(sound().missWhoosh);
            return;
        }
    }
}

// Each push leaves the getaway car faster than the police car; it slows back to its cruise, so a child
// at full gas comes near again. After the last ram it keeps its speed to the barrier at the jail.
void dinoControl::slowGetaway() {
    if (!check || End2) return;
    eng::Rigidbody2D& b = body(*autoCar);
    const eng::Vec2 v = b.velocity();
    if (v.x <= kGetawayCruise) return;
    b.setVelocity({std::max(kGetawayCruise, v.x - kGetawaySlowing * eng::Time::deltaTime()), v.y});
}

void dinoControl::forDinoCount() {
    caughtThisFrame_ = true;
    GameManager& gm = GameManager::Instance();
    gm.Count += 1;
    // More catches than cards (a scene with more thieves than its cards) marks nothing further.
    if (gm.Count < static_cast<int>(dinoCards.size())) {
        eng::Transform& card = dinoCards[static_cast<size_t>(gm.Count)]->transform();
        if (card.childCount() > 0) card.child(0).gameObject().setActive(true);
    }
}

void dinoControl::forBack() {
    flow::backThroughLoading(5);
}

void dinoControl::forPanelDinoCount() {
    const int caught = GameManager::Instance().Count;
    // Counts down from `total`, not from the number of cards: 5 catches of 14 leave 9.
    result = total - caught;
    remain->setText(std::to_string(result));
    catched->setText(std::to_string(caught));
}

void dinoControl::forRundino() {
    // Each thief gets its own 3 s run, and the first to finish hides the common parent. With
    // `dinos` empty nothing runs and the parent stays as it was.
    for (eng::GameObject* d : dinos) {
        Sequence::on(gameObject()).then(Tween::moveX(*d, 17.0f, 3.0f).ease(eng::Ease::Linear)).call([this] {
            hide(*dinoParent);
        });
    }
}

void dinoControl::forSecondStop() {
    // Leaves `check`, `stop` and the car's place alone, so chase() carries on from the stage it
    // had reached.
    body(*autoCar).setVelocity({0.0f, 0.0f});
    setAnimator(*frontwheel, false);
}

void dinoControl::forStopCar() {
    // Does not touch the car's velocity; it turns the wheel animation on and stores firstKick as
    // 1, which start() puts back to 0.
    setAnimator(*frontwheel, true);
    eng::StoredSettings::setInt(keys::firstKick, 1);
}
