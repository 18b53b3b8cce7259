/*
 * Plays the bank's getaway as a timed chain and hands the scene to the chase director. start()
 * closes in on the wall, workingStart() sets off the blast and schedules its effects, and from
 * fordinoJump() on each finished move leads to the next step. GameManager's CutScene flag is true
 * from start() until the police car has arrived. Counted from start(), the thief jumps at about
 * 2.5 s, is out at 6.5 s, and the police car stops at about 11 s.
 */
#include "game/police/for_dino_move.h"

#include "engine/core/game_object.h"
#include "engine/core/wiring.h"
#include "engine/render/camera.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"
#include "game/core/script_verbs.h"
#include "game/police/dino_control.h"

using eng::Sequence;
using eng::Tween;

namespace {

// The lambdas hold `cam` by reference, so the camera must outlive the tween.
eng::Tween zoom(eng::Camera& cam, float size, float seconds) {
    return Tween::value(
        &cam.gameObject(), [&cam] { return cam.orthographicSize(); },
        [&cam](float s) { cam.setOrthographicSize(s); }, size, seconds);
}

}  // namespace

void forDinoMove::listRequired(eng::Wiring& w) const {
    w.need("dino1", dino1).need("wall", wall).need("blast", blast).need("fire", fire).need("smoke", smoke);
    w.need("whitesmoke", whitesmoke).need("whitesmoke2", whitesmoke2);
    w.need("wallBlast's Animator", has<eng::Animator>(wallBlast)).need("moneyParticles", moneyParticles);
    w.need("policeCar", policeCar).need("DinoThief", DinoThief);
    w.need("tyre1", tyre1).need("tyre2", tyre2).need("director", director);
}

void forDinoMove::start() {
    // 1.
    eng::Camera& cam = *eng::Camera::main();
    // The size changes at once while the position glides for 0.5 s; both are done well before the
    // blast at 1.2 s. A main camera must exist by now.
    cam.setOrthographicSize(stage.closeUpSize);
    Tween::move(cam.gameObject(), stage.closeUp, 0.5f).ease(eng::Ease::Linear).linkTo(gameObject());
    GameManager::Instance().CutScene = true;
    invoke(&forDinoMove::workingStart, 1.2f);
}

// 2.
void forDinoMove::workingStart() {
    hide(*wall);
    show(*blast);
    show(*fire);
    sound().PlayEffect2(sound().expWall);
    // All these delays count from the blast. The money flies from 1.2 s to 3 s, so it is in the
    // air as the thief appears at 1.3 s.
    invoke(&forDinoMove::forwallblastDelay, 0.5f);
    invoke(&forDinoMove::forsmoke, 1.0f);
    invoke(&forDinoMove::forMoneyParticlesPlay, 1.2f);
    invoke(&forDinoMove::fordinoJump, 1.3f);
    invoke(&forDinoMove::forwhitesmoke, 2.5f);
    invoke(&forDinoMove::forStopMoneyParticles, 3.0f);
}

void forDinoMove::forwallblastDelay() {
    setAnimator(*wallBlast, true);
}

void forDinoMove::forsmoke() {
    show(*smoke);
}

void forDinoMove::forMoneyParticlesPlay() {
    show(*moneyParticles);
}

void forDinoMove::forwhitesmoke() {
    show(*whitesmoke);
    show(*whitesmoke2);
}

void forDinoMove::forStopMoneyParticles() {
    hide(*moneyParticles);
}

// 3. to 5.
void forDinoMove::fordinoJump() {
    setAnimator(*dino1, true);
    show(*dino1);
    sound().PlayEffect(sound().thiefjump);
    // The jump and the growth to full size run side by side, and the run starts after the 2 s
    // jump, so thiefOut() comes 4 s after this call.
    Sequence::on(gameObject())
        .then(Tween::jump(*dino1, stage.jumpTo, 2.0f, 2, 2.0f))
        .with(Tween::scale(*dino1, 1.0f, 1.1f))
        .then(Tween::moveX(*dino1, stage.runToX, 2.0f))  // 4.
        .call([this] { thiefOut(); });                   // 5.
}

void forDinoMove::thiefOut() {
    hide(*dino1);
    show(*DinoThief);
    // The close-up gives way to the whole street, so the child sees the thief run and the police come.
    eng::Camera& cam = *eng::Camera::main();
    Tween::move(cam.gameObject(), stage.street, 1.0f).linkTo(gameObject());
    zoom(cam, stage.streetSize, 1.0f).linkTo(gameObject());
    Sequence::on(gameObject()).then(Tween::moveX(*DinoThief, stage.thiefRunToX, 3.0f)).call([this] {
        hide(*DinoThief);
    });
    // Matches the 3 s run above, so the police car sets off as the thief disappears.
    invoke(&forDinoMove::policeCarIn, 3.0f);
}

// 6.
void forDinoMove::policeCarIn() {
    sound().PlayLoop3(sound().policeSiren);
    setAnimator(*tyre1, true);
    setAnimator(*tyre2, true);
    Sequence::on(gameObject())
        .then(Tween::moveX(*policeCar, stage.policeCarToX, 1.5f).ease(eng::Ease::Linear))
        .call([this] { policeArrived(); });
}

// 7. The director's hand-over turns the tyres off and gives the child the car after the tap lesson.
void forDinoMove::policeArrived() {
    // Cleared before the hand-over, so carRolledIn() already runs with the cut scene over.
    GameManager::Instance().CutScene = false;
    director->carRolledIn();
}
