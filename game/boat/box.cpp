/*
 * Runs the pony rescue as a chain of steps, each opening the next. Contact with the pony's marker
 * brings out the rope and arms the tap; the tap throws the rope's end, and the pony climbs into
 * its ring. Holding the pull button then lets update draw the end in, which leads to the boarding,
 * the celebration and the way out. Tween sequences carry the timed steps, while a few flags shared
 * with update keep them from running early or twice.
 */
#include "game/boat/box.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/services/stored_settings.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "game/boat/boat_controller.h"
#include "game/core/game_manager.h"
#include "game/core/scene_flow.h"
#include "game/core/scene_index.h"
#include "game/core/script_verbs.h"
#include "game/core/smooth_follow_2d.h"
#include "game/core/stored_keys.h"

namespace {

using eng::Sequence;
using eng::Tween;

}  // namespace

void box::listRequired(eng::Wiring& w) const {
    w.need("popUp", popUp).need("rope", rope).need("pony", pony).need("end", end).need("dino", dino);
    w.need("pony collider", has<eng::Collider>(pony)).need("end collider", has<eng::Collider>(end));
    w.need("ponyInside", ponyInside).need("left", left).need("right", right).need("boat", boat);
    // Down and up reach for the hint hand as child 0, so a button without a child must be caught
    // here.
    w.need("pullButton", pullButton)
        .need("pullButton's first child", pullButton && pullButton->transform().childCount() > 0);
    w.need("ponyhandInd", ponyhandInd).need("levelEnd", levelEnd).need("emojis", emojis);
    w.need("controls", controls).need("SoundManager", SoundManager::instance != nullptr);
    w.need("the main camera's SmoothFollow2D", SmoothFollow2D::onMainCamera(scene()) != nullptr);
}

void box::start() {
    // 1.
    flow::progression(eng::ProgressionStatus::Start, "boatRescue_Mode_Started");
    GameManager& gm = GameManager::Instance();
    gm.loading = scene::VehicleWash;
    gm.eco += 1;
    sound().PlayLoop(sound().boatengine);
    sound().PlayLoop2(sound().riverwater);
    invoke(&box::fordelayVoice, 2.0f);
}

void box::fordelayVoice() {
    sound().forVoiceOvers(15);
}

// 3. The boat has reached the pony. Only the first contact counts: a later one (the boat sailing
// off past the marker) brought back the pop-up and the rope over the celebration, and stopped the boat.
void box::onTriggerEnter(eng::Collider& other) {
    if (other.gameObject().name() != "Forboat") return;
    // Counted after the name check, so that touching some other collider doesn't use up the first
    // contact.
    count += 1;
    if (count > 1) return;
    sound().StopLoop2();
    sound().forVoiceOvers(21);
    show(*popUp);
    show(*rope);
    show(*ponyhandInd);
    controls->OnUp1();
    hide(*left);
    hide(*right);
    // The rope's anchor is the dino's child, so the near end of the line travels with this step
    // forward.
    Tween::localMoveX(*dino, 1.96f, 0.3f);
    Tween::scale(*dino, 1.5f, 0.3f);
    start_ = true;
}

void box::update() {
    // 4.
    if (start_ && tappedThisFrame(*pony)) tapPony();
    // 5.
    if (!pull || reach) return;
    const eng::Vec3 at = end->transform().localPosition();
    const float step = eng::Time::deltaTime() * moveSpeed;
    const float x = eng::moveTowards(at.x, kPulledX, step);
    end->transform().setLocalPosition({x, at.y, 0.0f});
    // moveTowards stops at kPulledX without passing it. Until levelComplete sets reach, a held
    // button brings update here every frame, and forCheck keeps the boarding from starting again.
    if (x <= kPulledX && !forCheck) {
        forCheck = true;
        ponyAboard();
    }
}

void box::tapPony() {
    // 4.1
    hide(*popUp);
    // Disarms the tap in update: a second one would throw the rope again in mid-flight.
    start_ = false;
    // 4.2 The rope's end flies to the pony.
    Sequence::on(gameObject())
        .then(Tween::scale(*end, 0.5f, 1.0f))
        .with(Tween::localJump(*end, {kThrownX, kThrownY, 0.0f}, 2.0f, 1, 1.0f))
        .call([this] { ponyClimbsIn(); });
}

// The throw takes 1 s, then the pony waits 0.5 s and jumps for 0.3 s, so the pull button appears
// about 1.8 s after the tap.
void box::ponyClimbsIn() {
    Sequence::on(gameObject())
        // 4.3
        .call([this] {
            sound().PlayEffect(sound().poolSound);
            required<eng::Collider>(*end).setEnabled(true);
            // The floating bob must stop before the jump, or both would move the pony.
            setAnimator(*pony, false);
            hide(*ponyhandInd);
        })
        .then(Tween::jump(*pony, {kPonyX, kPonyY, 0.0f}, 1.0f, 1, 0.3f).delay(0.5f))
        // 4.4 The pony is safe in the ring: no more worried faces rise where it was.
        .call([this] {
            for (eng::ParticleSystem* e : emojis) e->stop();
            hide(*pony);
            show(*ponyInside);
            show(*pullButton);
            sound().forVoiceOvers(20);
        });
}

// Only sets the state; update does the pulling. It starts from the end's current position, so
// letting go halfway loses nothing.
void box::Down() {
    pull = true;
    sound().PlayLoop3(sound().ropePulling);
    hide(pullButton->transform().child(0).gameObject());
}

void box::up() {
    sound().StopLoop3();
    pull = false;
    show(pullButton->transform().child(0).gameObject());
}

// 5.1 to 5.4 The rope's end is at the boat: the pony hops aboard, the rope is stowed.
void box::ponyAboard() {
    // The pony leaves the ring for the boat, because hiding the rope later hides everything under
    // it. The jump's target is then in the boat's space: with the root at y 2.8, -2.83 is about
    // -0.03 in the world.
    ponyInside->transform().setParent(&boat->transform(), true);
    Sequence::on(gameObject())
        .then(Tween::localJump(*ponyInside, {-0.67f, -2.83f, 0.0f}, 1.0f, 1, 0.4f))
        .then(Tween::localJump(*end, {1.32f, -2.17f, 0.0f}, 1.0f, 1, 0.3f))
        .call([this] { levelComplete(); });
}

void box::levelComplete() {
    // 6.1
    for (eng::ParticleSystem* p : levelEnd) p->play();
    for (eng::ParticleSystem* e : emojis) {
        e->stop();
        e->clear();
    }
    // 6.2
    eng::StoredSettings::setInt(keys::CleanOpen, 1);
    // 6.3 The pull button goes from under a finger that may still hold it: its release never comes.
    SmoothFollow2D::onMainCamera(scene())->setEnabled(false);
    if (pull) up();
    hide(*pullButton);
    // 6.4
    sound().PlayEffect2(sound().yay);
    sound().PlayEffect(sound().winLevel);
    sound().PlayEffect3(sound().confetWin);
    // 6.5
    reach = true;
    Tween::scale(*end, 0.2f, 0.28f);
    hide(*rope);
    // 6.6
    flow::progression(eng::ProgressionStatus::Start, "boatRescue_Mode_End");
    // 6.7
    Sequence::on(gameObject()).then(Tween::moveX(*boat, 69.0f, 2.0f).delay(1.0f)).call([] {
        // Reached about 3 s after the celebration starts: 1 s of waiting and 2 s of sailing, with
        // the camera no longer following.
        flow::toLoading();
    });
}
