#include "game/boat/assemble_come.h"

#include "engine/core/game_object.h"
#include "engine/fx/particle_system.h"
#include "engine/services/stored_settings.h"
#include "engine/tween/tween.h"
#include "game/core/scene_index.h"
#include "game/boat/trash_drags.h"
#include "game/core/game_manager.h"
#include "game/core/scene_flow.h"
#include "game/core/script_verbs.h"
#include "game/core/stored_keys.h"
#include "game/scenes/sidebar_gap.h"

void assembleCome::listRequired(eng::Wiring& w) const {
    bool allPieces = true;
    for (size_t k = 0; k < items.size(); ++k) {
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
    for (size_t k = 0; k < kSlots; ++k)
        items[k]->transform().setPosition(positions[k]->transform().position());
    show(*items[static_cast<size_t>(current)]);
    if (eng::StoredSettings::getInt(keys::firstassem) != 1) eng::StoredSettings::setInt(keys::firstassem, 1);
}

// 7.
void assembleCome::placing(int index) {
    counter += 1;
    trash->forCount();
    // The end comes when every piece is sorted (it waited for sixteen, whatever the scene held).
    if (trash->collid == target) sorted();
    if (counter >= target) {
        invoke(&assembleCome::OnCompletion, 1.5f);
        return;
    }
    closeSidebarGap<trashDrags>(items, positions, kSlots, index);
}

void assembleCome::sorted() {
    eng::StoredSettings::setInt(keys::HeliUnlock, 1);
    flow::progression(eng::ProgressionStatus::Start, "TrashPicker_Mode_End");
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
    invoke(&assembleCome::LoadScene, 2.0f);
}

void assembleCome::LoadScene() {
    eng::Tween::killAll();
}

void assembleCome::forBack() {
    flow::backThroughLoading(scene::MissionHub);
}
