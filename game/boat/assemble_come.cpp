/*
 * Runs the sorting from the first six pieces to the change of scene. start() fills the slots and
 * begins the hand's loop; after that each call of placing() counts a piece, closes the gap it left
 * and starts the hand again. Two counts steer the ending: collid in trash decides the unlock and
 * the celebration, while counter decides when the sidebar stops being refilled. The closing steps
 * are chained through delayed invokes.
 */
#include "game/boat/assemble_come.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/fx/particle_system.h"
#include "engine/services/stored_settings.h"
#include "engine/tween/tween.h"
#include "game/boat/trash_drags.h"
#include "game/core/game_manager.h"
#include "game/core/scene_flow.h"
#include "game/core/scene_index.h"
#include "game/core/script_verbs.h"
#include "game/core/stored_keys.h"
#include "game/scenes/sidebar_gap.h"

void assembleCome::listRequired(eng::Wiring& w) const {
    bool allPieces = true;
    for (size_t k = 0; k < items.size(); ++k) {
        // A null item or one without trashDrags fails the check just as a wrong index does. The
        // index must match because placing() receives it as the piece's place in items.
        const trashDrags* piece = items[k] ? items[k]->getComponent<trashDrags>() : nullptr;
        allPieces = allPieces && piece && piece->index == static_cast<int>(k);
    }
    w.need("items", items, kSlots).need("items' trashDrags, each with its place as index", allPieces);
    w.need("positions", positions, kSlots)
        .need("target, the number of items", target == static_cast<int>(items.size()));
    w.need("current, one of items", current >= 0 && current < static_cast<int>(items.size()));
    w.need("trash", trash).need("levelEnd", levelEnd).need("hand", hand);
    w.need("SoundManager", SoundManager::instance != nullptr);
}

void assembleCome::start() {
    // 1.
    flow::progression(eng::ProgressionStatus::Start, "TrashPicker_Mode_Started");
    GameManager& gm = GameManager::Instance();
    gm.eco += 1;
    gm.loading = scene::VehicleWash;
    // Only the first six pieces are moved to slots; later ones stay where the scene put them.
    for (size_t k = 0; k < kSlots; ++k)
        items[k]->transform().setPosition(positions[k]->transform().position());
    show(*items[static_cast<size_t>(current)]);
    if (eng::StoredSettings::getInt(keys::firstassem) != 1) eng::StoredSettings::setInt(keys::firstassem, 1);
    showTheWay();
    invoke(&assembleCome::speak, 1.0f);
}

void assembleCome::speak() {
    sound().forVoiceOvers(kVoice);
}

// The hand's finger on the top piece glides with it to that piece's bin, again and again; it starts
// afresh when the sidebar has moved up (a little later, when the pieces have reached their slots).
void assembleCome::showTheWay() {
    // The old loop repeats without end and holds a pointer to the earlier piece, so it must go
    // before a new one is built.
    handStory_.kill();
    eng::Tween::kill(*hand);
    eng::GameObject* piece = handPiece();
    if (!piece) return;
    const eng::GameObject& bin = *required<trashDrags>(*piece).EndPos;
    // The piece's position is read inside the call, on every round, while the bin's is read once,
    // here. One round takes 0.5 + 0.5 + 1.4 + 0.5 = 2.9 seconds.
    handStory_ = eng::Sequence::on(gameObject())
                     .wait(kHandRest)
                     .call([this, piece] {
                         hand->transform().setPosition(fingerOn(*piece));
                         show(*hand);
                     })
                     .wait(kHandRest)
                     .then(eng::Tween::move(*hand, fingerOn(bin), kHandGlide).ease(eng::Ease::InOutSine))
                     .wait(kHandRest)
                     .loops(-1);
}

eng::Vec3 assembleCome::fingerOn(const eng::GameObject& target) {
    const eng::Vec3 at = target.transform().position();
    return {at.x + kHandAbove.x, at.y + kHandAbove.y, 0.0f};
}

// 7.
void assembleCome::placing(int index) {
    counter += 1;
    trash->forCount();
    // The sixteenth piece unlocks the helicopter (the last, when the scene holds fewer); the end comes
    // with the last piece (at sixteen a child who left before the seventeenth was given nothing).
    if (trash->collid == std::min(kUnlockAt, target)) unlock();
    if (trash->collid == target) sorted();
    if (counter >= target) {
        invoke(&assembleCome::OnCompletion, 1.5f);
        return;
    }
    // The last piece has returned above, so the hand is not started again after sorted() has
    // hidden it. The gap is closed first because showTheWay() takes the piece at the front of
    // items.
    closeSidebarGap<trashDrags>(items, positions, kSlots, index);
    showTheWay();
}

void assembleCome::unlock() {
    eng::StoredSettings::setInt(keys::HeliUnlock, 1);
    flow::progression(eng::ProgressionStatus::Start, "TrashPicker_Mode_End");
}

void assembleCome::sorted() {
    // Killed before the hand is hidden, as the loop's next round would show it again.
    handStory_.kill();
    sound().PlayEffect2(sound().yay);
    sound().PlayEffect3(sound().confetWin);
    hide(*hand);
    for (eng::ParticleSystem* p : levelEnd) p->play();
    invoke(&assembleCome::forLoadScene, 3.0f);
}

void assembleCome::forLoadScene() {
    flow::toLoading();
}

void assembleCome::OnCompletion() {
    // Together with the 1.5 seconds in placing(), LoadScene() is due 3.5 seconds after the last
    // piece. It only stops the tweens; forLoadScene() asks for the next scene.
    invoke(&assembleCome::LoadScene, 2.0f);
}

void assembleCome::LoadScene() {
    eng::Tween::killAll();
}

void assembleCome::forBack() {
    flow::backThroughLoading(scene::MissionHub);
}
