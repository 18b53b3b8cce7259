/*
 * Answers named animation events with sounds, shown or hidden objects and breaking glass. onEvent
 * looks the name up in a table and calls the matching method; a few steps are also started by
 * timers from start and onEnable. The methods share the pane counter i: each ShatterGlass breaks
 * one pane, and the call after the last one starts takeCrown, which ends in crownTaken. Many
 * objects are optional, so the same class can serve scenes without glass, rope or smoke.
 */
#include "game/police/robbery_cut_scene_handler.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"
#include "engine/core/wiring.h"
#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_preset.h"
#include "game/core/script_verbs.h"

using eng::Sequence;
using eng::Tween;

// Index of the next pane to break, shared by all instances; it counts down, and -1 means none is
// left.
int RobberyCutSceneHandler::i = RobberyCutSceneHandler::kPanes - 1;

// What is demanded depends on the object: the smoke bombs go by its exact name, the rest by
// whether panes are wired. An empty glass list ends the check, as ShatterGlass then does nothing
// either.
void RobberyCutSceneHandler::listRequired(eng::Wiring& w) const {
    if (gameObject().name() == "RoberryManager") w.need("smokeBomb", smokeBomb, 2);
    if (glass.empty()) return;
    w.need("glass", glass, kPanes).need("shake's TweenPreset", has<eng::TweenPreset>(shake));
    w.need("Glass's SpriteRenderer", has<eng::SpriteRenderer>(Glass)).need("crown", crown);
    w.need("particle", particle).need("orgCrown", orgCrown);
    w.need("emergencyLight's Animator", has<eng::Animator>(emergencyLight));
    w.need("an Animator on its own object", has<eng::Animator>(&gameObject()));
}

void RobberyCutSceneHandler::start() {
    // The counter is class-wide; a second visit to the shop breaks the panes again.
    i = kPanes - 1;
    if (rope) invoke(&RobberyCutSceneHandler::ropeSliding, 1.4f);
}

void RobberyCutSceneHandler::onEnable() {
    // The name must match this spelling exactly. The timer is set at each enabling, not just the
    // first.
    if (gameObject().name() == "RoberryManager") invoke(&RobberyCutSceneHandler::StartStory, 4.0f);
}

// Returns true when the name was handled and false for an unknown one. An event without an
// argument needs a row in the table; LoadNextLevel is tested apart because it passes the event's
// argument on.
bool RobberyCutSceneHandler::onEvent(const eng::AnimEvent& e) {
    using Op = void (RobberyCutSceneHandler::*)();
    static const std::pair<std::string_view, Op> ops[] = {
        {"ropeSliding", &RobberyCutSceneHandler::ropeSliding},
        {"StartStory", &RobberyCutSceneHandler::StartStory},
        {"SetDinoOff", &RobberyCutSceneHandler::SetDinoOff},
        {"SpreadSmoke", &RobberyCutSceneHandler::SpreadSmoke},
        {"BringActualTheif", &RobberyCutSceneHandler::BringActualTheif},
        {"forLock1", &RobberyCutSceneHandler::forLock1},
        {"forStopLock", &RobberyCutSceneHandler::forStopLock},
        {"forLockOpen", &RobberyCutSceneHandler::forLockOpen},
        {"forCoinMoney", &RobberyCutSceneHandler::forCoinMoney},
        {"fordinoJumpImpact", &RobberyCutSceneHandler::fordinoJumpImpact},
        {"forStopJump", &RobberyCutSceneHandler::forStopJump},
        {"LastFadeA", &RobberyCutSceneHandler::LastFadeA},
        {"ShakeScreen", &RobberyCutSceneHandler::ShakeScreen},
        {"ShatterGlass", &RobberyCutSceneHandler::ShatterGlass},
        {"forGaib", &RobberyCutSceneHandler::forGaib},
    };
    if (e.name == "LoadNextLevel") {
        LoadNextLevel(e.argument);
        return true;
    }
    for (const auto& [name, op] : ops) {
        if (e.name != name) continue;
        (this->*op)();
        return true;
    }
    return false;
}

void RobberyCutSceneHandler::ropeSliding() {
    sound().PlayEffect(sound().ropeSlide);
}

void RobberyCutSceneHandler::StartStory() {
    // Shows at most two bombs and copes with a shorter list; SpreadSmoke hides the same ones.
    for (size_t k = 0; k < 2 && k < smokeBomb.size(); ++k) show(*smokeBomb[k]);
}

void RobberyCutSceneHandler::SetDinoOff() {
    showIfSet(dino, false);
}

void RobberyCutSceneHandler::SpreadSmoke() {
    showIfSet(FadeForSmoke);
    for (size_t k = 0; k < 2 && k < smokeBomb.size(); ++k) hide(*smokeBomb[k]);
}

void RobberyCutSceneHandler::BringActualTheif() {
    showIfSet(fadeAfterThief);
}

void RobberyCutSceneHandler::forLock1() {
    sound().PlayLoop(sound().lockrotate1);
    sound().PlayEffect(sound().bankAlarm);
}

void RobberyCutSceneHandler::forStopLock() {
    sound().StopLoop();
}

void RobberyCutSceneHandler::forLockOpen() {
    sound().PlayEffect(sound().lockOpen);
    // The coins are heard half a second after the lock; the same sound can also be called by its
    // own event.
    invoke(&RobberyCutSceneHandler::forCoinMoney, 0.5f);
}

void RobberyCutSceneHandler::forCoinMoney() {
    sound().PlayEffect2(sound().coinDrop);
}

void RobberyCutSceneHandler::fordinoJumpImpact() {
    sound().PlayEffect(sound().dinojumpImpact);
}

void RobberyCutSceneHandler::forStopJump() {
    sound().StopLoop();
}

void RobberyCutSceneHandler::LastFadeA() {
    showIfSet(LastFade);
}

void RobberyCutSceneHandler::ShakeScreen() {
    // Hidden first so that ShatterGlass can switch it on afresh for this pane. The call must come
    // before ShatterGlass, or the new burst would be hidden at once.
    showIfSet(particle, false);
    if (shake) shake->getComponent<eng::TweenPreset>()->restart();
    ShatterGlass();
    sound().PlayEffect(sound().dinojumpImpact);
    sound().PlayEffect2(sound().glassbreak);
}

void RobberyCutSceneHandler::ShatterGlass() {
    if (glass.empty()) return;
    // The first kPanes calls show the panes from the highest index down to 0, which leaves i at
    // -1; the next call breaks nothing and goes for the crown.
    if (i < 0) {
        takeCrown();
        return;
    }
    show(*particle);
    if (auto* shards = particle->getComponent<eng::ParticleSystem>()) shards->play();
    // Glass is the unbroken picture, glass the list of broken panes. The picture goes with the
    // first break; later calls just repeat this.
    Glass->getComponent<eng::SpriteRenderer>()->setEnabled(false);
    show(*glass[static_cast<size_t>(i)]);
    i -= 1;
}

void RobberyCutSceneHandler::forGaib() {
    showIfSet(receptionast, false);
}

void RobberyCutSceneHandler::LoadNextLevel(std::string_view name) {
    eng::Engine::current().scenes().loadScene(name);
}

// Every pane is broken: the figure runs to the crown, it jumps into his hands, and the alarm goes.
void RobberyCutSceneHandler::takeCrown() {
    eng::GameObject& self = gameObject();
    self.getComponent<eng::Animator>()->setTrigger("move");
    // Read before the run, so the jump ends at the starting height and depth. Run and jump share
    // kCrownRunX, which makes the jump straight up and down.
    const eng::Vec3 at = self.transform().localPosition();
    // The run takes 3 s with the animator on; it is switched off for the 1 s jump, and crownTaken
    // follows at 4 s.
    Sequence::on(self)
        .then(Tween::localMoveX(self, kCrownRunX, 3.0f))
        .call([this] { setAnimator(gameObject(), false); })
        .then(Tween::localJump(self, {kCrownRunX, at.y, at.z}, 2.0f, 1, 1.0f))
        .with(Tween::scale(*crown, 1.0f, 0.4f).onComplete([this] {
            // The crown finishes scaling 0.4 s into the jump. It becomes a child then, so it rides
            // along for the remaining 0.6 s, and the very short move brings it to the figure.
            crown->transform().setParent(&gameObject().transform());
            Tween::move(*crown, gameObject().transform().position(), 0.01f).linkTo(gameObject());
            sound().PlayEffect2(sound().thiefjump);
        }))
        .call([this] { crownTaken(); });
}

void RobberyCutSceneHandler::crownTaken() {
    sound().PlayEffect3(sound().diamondpick);
    sound().forVoiceOvers(1);
    setAnimator(*emergencyLight, true);
    // Turns back on the animator that takeCrown switched off for the jump.
    setAnimator(gameObject(), true);
    // The crown that was carried gives way to orgCrown in the same step, so the two are not shown
    // together from here.
    hide(*crown);
    show(*orgCrown);
    if (auto* own = gameObject().getComponent<eng::TweenPreset>()) own->restart();
}
