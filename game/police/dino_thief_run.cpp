#include "game/police/dino_thief_run.h"

#include "engine/core/random.h"
#include "engine/fx/animator.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"
#include "game/core/script_verbs.h"
#include "game/police/dino_control.h"

using eng::Sequence;
using eng::Tween;

void DinoThiefRun::listRequired(eng::Wiring& w) const {
    w.need("pos", pos)
        .need("dinoCatch", dinoCatch)
        .need("carBody", carBody)
        .need("carParticles", carParticles);
    w.need("starParticles", starParticles).need("control", control);
    w.need("forCarDown's Animator", forCarDown && forCarDown->getComponent<eng::Animator>());
    w.need("dino's sprite, animator and collider", dino && dino->getComponent<eng::SpriteRenderer>() &&
                                                       dino->getComponent<eng::Animator>() &&
                                                       dino->getComponent<eng::Collider>());
}

void DinoThiefRun::start() {
    if (groundAt) {
        const eng::Vec3 at = transform().position();
        lift_ = at.y - groundAt(at.x);
    }
    speed = eng::Random::range(50, 150);
    duration = eng::Random::range(0.8f, 2.0f);
    moveOn();
    Tween::scale(*dinoCatch, 1.0f, 3.0f).linkTo(gameObject());
}

// To a way point drawn at random, facing it, along x only.
void DinoThiefRun::moveOn() {
    const eng::GameObject& p = *pos[eng::Random::index(pos.size())];
    const eng::Vec3 to = p.transform().localPosition();
    const eng::Vec3 from = dino->transform().localPosition();
    dino->getComponent<eng::SpriteRenderer>()->setFlipX(to.x < from.x);
    const float seconds = eng::Vec3::distance(from, to) / dinoMove;
    // Along the thief's own place (its root), which runs ahead of the police car.
    Sequence::on(gameObject()).then(Tween::localMoveX(*dino, to.x, seconds)).call([this] { arrived(); });
}

// Every second move ends in a pause or a hop, unless the thief has been caught meanwhile.
void DinoThiefRun::arrived() {
    if (count != 1) {
        count += 1;
        moveOn();
        return;
    }
    count = 0;
    if (Collided) return;
    auto* animator = dino->getComponent<eng::Animator>();
    if (eng::Random::range(0, 2) == 1) {
        animator->play("DinoStatic");
        Sequence::on(gameObject()).wait(2.0f).call([this] {
            dino->getComponent<eng::Animator>()->play("dinowalk");
            moveOn();
        });
    } else {
        animator->setEnabled(false);
        // A hop on the spot, two units high: a hop that ended two units up would leave the thief
        // walking in the air, higher after every hop.
        const eng::Vec3 at = dino->transform().localPosition();
        Sequence::on(gameObject())
            .then(Tween::localJump(*dino, {at.x, at.y, 0.0f}, 2.0f, 1, 1.0f))
            .call([this] {
                dino->getComponent<eng::Animator>()->setEnabled(true);
                moveOn();
            });
    }
}

void DinoThiefRun::update() {
    if (GameManager::Instance().ForPause || Collided) return;
    keepAhead();
    if (!tappedThisFrame(*dino)) return;
    sound().PlayEffect(sound().tapDino);
    caught();
    control->forDinoCount();
}

// The thief's place moves on with the car's front, along the road, the thief facing the way it runs.
void DinoThiefRun::keepAhead() {
    if (!groundAt || !dino->activeSelf()) return;
    const float front = carBody->transform().position().x + ahead;
    const float x = dino->transform().position().x;
    if (x >= front) return;
    eng::Transform& root = transform();
    const float rootX = root.position().x + (front - x);
    root.setPosition({rootX, groundAt(rootX) + lift_, root.position().z});
    dino->getComponent<eng::SpriteRenderer>()->setFlipX(false);
}

// A press that went down this frame near the tap area (in it or just around it).
bool DinoThiefRun::nearMissed() const {
    if (nearMiss <= 0.0f || !eng::Input::pointerPressedThisFrame() || !dino->activeInHierarchy())
        return false;
    eng::Bounds b = dino->getComponent<eng::Collider>()->bounds();
    const eng::Vec2 at = eng::Input::pointerWorld();
    return at.x >= b.min.x - nearMiss && at.x <= b.max.x + nearMiss && at.y >= b.min.y - nearMiss &&
           at.y <= b.max.y + nearMiss;
}

void DinoThiefRun::caught() {
    Collided = true;
    // The caught figure starts where the thief was tapped, wherever it had walked to.
    const eng::Vec3 at = dino->transform().position();
    const eng::Vec3 was = dinoCatch->transform().position();
    dinoCatch->transform().setPosition({at.x, at.y + 0.3f, was.z});
    dinoCatch->transform().setParent(&carBody->transform(), true);
    show(*dinoCatch);
    show(*starParticles);
    hide(*dino);
    dino->getComponent<eng::Animator>()->setEnabled(false);
    dino->getComponent<eng::Collider>()->setEnabled(false);
    invoke(&DinoThiefRun::forbitDelay, 0.25f);
}

// The caught thief rises, shrinks and jumps into the police car, which bounces.
void DinoThiefRun::forbitDelay() {
    sound().forDinoSound();
    invoke(&DinoThiefRun::forDinooff, 1.0f);
    eng::GameObject& flyer = *dinoCatch;
    // The shrink runs on by itself: the landing comes with the jump's end (1.35 s after the tap), not
    // with the end of the longer shrink.
    Sequence::on(gameObject())
        .then(Tween::moveY(flyer, flyer.transform().position().y + 1.0f, 0.4f).ease(eng::Ease::Linear))
        .call([this] { Tween::scale(*dinoCatch, 0.5f, 1.0f).linkTo(gameObject()); })
        .wait(0.2f)
        // Onto the car itself (its parent now): the car drives on during the flight.
        .then(Tween::localJump(flyer, {0.0f, 0.0f, 0.0f}, 2.0f, 1, 0.5f))
        .call([this] {
            forCarDown->getComponent<eng::Animator>()->play("policeCar");
            show(*carParticles);
            sound().PlayEffect3(sound().dinoCarImp);
            invoke(&DinoThiefRun::forStopParticles, 0.5f);
        });
}

void DinoThiefRun::forDinooff() {
    hide(*dinoCatch);
}

// A step of the thief's that nothing schedules; it changes nothing.
void DinoThiefRun::forDinoReset() {}

void DinoThiefRun::forStopParticles() {
    hide(*carParticles);
}
