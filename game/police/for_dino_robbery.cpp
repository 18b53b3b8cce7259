/*
 * Plays the robbery inside the bank or shop on one fixed timeline. start() builds a single
 * sequence whose waits add up, so changing one wait shifts every later step. The steps share no
 * state beyond the scene objects they show, hide and animate, and the last one swaps firstscene
 * for bankscene.
 */
#include "game/police/for_dino_robbery.h"

#include "engine/core/wiring.h"
#include "engine/fx/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "game/core/script_verbs.h"
#include "game/police/coins_generator.h"

using eng::Sequence;

void forDinoRobbery::listRequired(eng::Wiring& w) const {
    w.need("locker's Animator", has<eng::Animator>(locker)).need("smokeparticle", smokeparticle);
    w.need("dino's Animator", has<eng::Animator>(dino))
        .need("bg's SpriteRenderer", has<eng::SpriteRenderer>(bg));
    w.need("moneyBundle", moneyBundle).need("firstscene", firstscene).need("bankscene", bankscene);
    w.need("legs's Animator", has<eng::Animator>(legs)).need("arms's Animator", has<eng::Animator>(arms));
    w.need("light1's Animator", has<eng::Animator>(light1))
        .need("light2's Animator", has<eng::Animator>(light2));
    w.need("dino1", dino1).need("dino2", dino2).need("openMouth", openMouth).need("closemouth", closemouth);
}

void forDinoRobbery::start() {
    Sequence::on(gameObject())
        .wait(2.0f)  // 2 s
        .call([this] { forLegsAnimation(); })
        .wait(0.2f)  // 2.2 s
        .call([this] { forLocker(); })
        .wait(0.3f)  // 2.5 s
        .call([this] { forMoney(); })
        .wait(2.5f)  // 5 s
        .call([this] { foroutgoing(); })
        .wait(1.5f)  // 6.5 s
        .call([this] { forBG(); })
        .wait(2.0f)  // 8.5 s
        .call([this] { forscene(); });
}

void forDinoRobbery::forLegsAnimation() {
    // The limbs stand still from 2 s until foroutgoing() starts them again at 5 s.
    setAnimator(*legs, false);
    setAnimator(*arms, false);
}

void forDinoRobbery::forLocker() {
    setAnimator(*locker, true);
    show(*smokeparticle);
    setAnimator(*light1, true);
    setAnimator(*light2, true);
    // The two mouths are separate objects, so one is hidden as the other is shown.
    hide(*closemouth);
    show(*openMouth);
}

// The generator of the raid on show; a raid without one flies no notes.
void forDinoRobbery::forMoney() {
    // With the generator's default interval the burst ends at 2.5 + 20 × 0.125 = 5 s, just when
    // foroutgoing() hides the bundle; a different interval needs the waits in start() adjusted.
    if (CoinsGenerator::instance) CoinsGenerator::instance->Add();
}

void forDinoRobbery::foroutgoing() {
    hide(*moneyBundle);
    dino->getComponent<eng::Animator>()->play("dinoAnimation2");
    setAnimator(*legs, true);
    setAnimator(*arms, true);
}

void forDinoRobbery::forBG() {
    // Starts 2 s before forscene(), which leaves the fade time to finish before the scenes are
    // swapped.
    blackFade(*bg, true, 1.0f).linkTo(gameObject());
}

void forDinoRobbery::forscene() {
    hide(*firstscene);
    show(*bankscene);
    hide(*dino1);
    hide(*dino2);
}
