/*
 * Plays the shop raid as a chain of timed sequences. start runs the collapse, the cracks and the
 * breaking dome from one timeline and calls forCrown at 7 s; from there each stage starts the next
 * from its own sequence, through crownLanded and forEnd to darkened. That last step swaps the room
 * for the street and hands control to the director.
 */
#include "game/police/jewelary_robbery.h"

#include "engine/core/random.h"
#include "engine/core/wiring.h"
#include "engine/fx/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "game/core/script_verbs.h"
#include "game/police/dino_control.h"

using eng::Sequence;
using eng::Tween;

// The steps use these objects and components without null checks, so each one is demanded here.
// Clouds and tracks are left out because both may be empty.
void jewelaryRobbery::listRequired(eng::Wiring& w) const {
    w.need("dino's Animator", has<eng::Animator>(dino)).need("stand's Animator", has<eng::Animator>(stand));
    w.need("collapseParticles", collapseParticles).need("crack1", crack1).need("crack2", crack2);
    w.need("crack3", crack3).need("legs's Animator", has<eng::Animator>(legs)).need("crown", crown);
    w.need("face's Animator", has<eng::Animator>(face)).need("neck's Animator", has<eng::Animator>(neck));
    w.need("pieceComplete", pieceComplete).need("piecePart1", piecePart1).need("piecePart2", piecePart2);
    w.need("hitParticles", hitParticles).need("hypnotise", hypnotise);
    w.need("bg's SpriteRenderer", has<eng::SpriteRenderer>(bg)).need("cutScene", cutScene);
    w.need("director", director);
}

void jewelaryRobbery::start() {
    Sequence::on(gameObject())
        .call([this] { dinocollapse(); })  // 0 s
        .wait(3.3f)
        .call([this] { forCollapseParticles(); })
        .wait(0.3f)  // 3.6 s
        .call([this] { forCrack2(); })
        .wait(0.6f)  // 4.2 s
        .call([this] { forcrack3(); })
        .wait(0.8f)  // 5 s
        .call([this] { forpieceBroken(); })
        .wait(2.0f)  // 7 s
        .call([this] { forCrown(); });
}

void jewelaryRobbery::dinocollapse() {
    dino->getComponent<eng::Animator>()->play("dinoCollapse");
}

void jewelaryRobbery::forCollapseParticles() {
    setAnimator(*face, false);
    setAnimator(*neck, true);
    show(*collapseParticles);
    show(*hitParticles);
    setAnimator(*stand, true);
    show(*crack1);
    setAnimator(*legs, false);
}

void jewelaryRobbery::forCrack2() {
    show(*crack2);
}

void jewelaryRobbery::forcrack3() {
    show(*crack3);
}

// The dome's jump lasts 1 s, from 5 s to 6 s, so it has landed and been swapped for its two parts
// before forCrown runs at 7 s.
void jewelaryRobbery::forpieceBroken() {
    show(*hypnotise);
    hide(*hitParticles);
    Sequence::on(gameObject()).then(Tween::jump(*pieceComplete, stage.pieceTo, 1.0f, 1, 1.0f)).call([this] {
        hide(*pieceComplete);
        show(*piecePart1);
        show(*piecePart2);
    });
}

void jewelaryRobbery::forCrown() {
    hide(*hypnotise);
    setAnimator(*stand, false);
    Sequence::on(gameObject())
        .then(Tween::localJump(*crown, stage.crownTo, 1.0f, 1, 1.0f))
        .call([this] { crownLanded(); })  // 8 s
        .wait(1.2f)
        .call([this] { forEnd(); });  // 9.2 s
}

// The crown stays where it landed, in his hands, as he walks off with it.
void jewelaryRobbery::crownLanded() {
    // The parent changes only after the landing, because crownTo is given in the space of the
    // crown's earlier parent.
    crown->transform().setParent(&dino->transform());
    sound().PlayEffect3(sound().diamondpick);
    sound().forVoiceOvers(1);
    setAnimator(*legs, true);
    setAnimator(*face, true);
    hide(*collapseParticles);
    dino->getComponent<eng::Animator>()->play("jewelaryDinowalk");
}

void jewelaryRobbery::forEnd() {
    Sequence::on(gameObject()).then(blackFade(*bg, true, 1.0f)).call([this] { darkened(); });  // 10.2 s
}

// The street: the getaway of the chase's director; the pedals come with the end of its tap lesson.
void jewelaryRobbery::darkened() {
    // The list may be empty, but each entry in it must be set, as it is dereferenced directly.
    for (eng::GameObject* c : Clouds) show(*c);
    hide(*cutScene);
    // Without this guard an empty list would still be indexed.
    if (!tracks.empty()) {
        show(*tracks[eng::Random::index(tracks.size())]);
    }
    director->forCutScene();
}
