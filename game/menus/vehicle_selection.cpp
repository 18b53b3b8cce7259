/*
 * Lets the child choose a vehicle and carries the choice to the mission hub. start hides the locks
 * whose stored key is 1, clears the old choice and schedules the stands to rise and light up. A
 * press on a locked vehicle opens its panel with a voice line and returns; on an open one it plays
 * a jump, writes the choice into GameManager and schedules the scene change. From then on isCheck
 * refuses further choices, so the delayed load cannot be asked for twice.
 */
#include "game/menus/vehicle_selection.h"

#include "engine/services/stored_settings.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"
#include "game/core/scene_flow.h"
#include "game/core/scene_index.h"
#include "game/core/script_verbs.h"
#include "game/core/sound_manager.h"
#include "game/core/stored_keys.h"

using eng::StoredSettings;

namespace {
// A one-time hand: shown and its key stored when the key is still 0.
void handOnce(eng::GameObject& hand, const char* key) {
    // The key is written as the hand appears, not on a press, so a child who leaves without
    // choosing does not get the hand again.
    if (StoredSettings::getInt(key) == 0) {
        show(hand);
        StoredSettings::setInt(key, 1);
    }
}
}  // namespace

void vehicleSelection::listRequired(eng::Wiring& w) const {
    w.need("vehicleStands", vehicleStands, 4);
    w.need("handAsst", handAsst);
    w.need("UnlockPanel", UnlockPanel);
    w.need("lockCar", lockCar);
    w.need("boatPanel", boatPanel);
    w.need("boatLock", boatLock);
    w.need("heliPanel", heliPanel);
    w.need("heliLock", heliLock);
    w.need("boathandAss", boathandAss);
    w.need("policeHandAss", policeHandAss);
    w.need("helihandAss", helihandAss);
    w.need("car", car);
    w.need("boat", boat);
    w.need("helicopter", helicopter);
    w.need("fireTruck", fireTruck);
}

void vehicleSelection::start() {
    GameManager& gm = GameManager::Instance();
    flow::progression(eng::ProgressionStatus::Start, "Vehicle_Selection");
    gm.CutScene = false;
    if (StoredSettings::getInt(keys::PoliceCarUnlock) == 1) {
        // Called only inside the unlocked branch, so the hand does not show for a car that is
        // still locked.
        handOnce(*policeHandAss, keys::PoliceHandAss);
        hide(*lockCar);
    }
    if (StoredSettings::getInt(keys::HeliUnlock) == 1) {
        handOnce(*helihandAss, keys::HeliHandAss);
        hide(*heliLock);
    }
    if (StoredSettings::getInt(keys::lockOpen) == 1) {
        handOnce(*boathandAss, keys::boatHandAss);
        hide(*boatLock);
    }
    sound().forVoiceOvers(x);
    handOnce(*handAsst, keys::handAsst);
    gm.loading = scene::MissionHub;
    // The hub takes the first flag set in its own order, so a police flag left from an earlier
    // visit would win over a new truck choice.
    gm.forPoliceSelect = gm.forTruckSelect = gm.forboatSelect = gm.forHeliSelect = false;
    invoke(&vehicleSelection::forSlectionVehicles, 1.0f);
    // This first lighting falls while the stands are still rising, from 1.0 to 1.7 seconds. Each
    // finished stand asks for another 1.5 seconds later, at about 3.2 seconds.
    invoke(&vehicleSelection::forlightOn, 1.5f);
}

void vehicleSelection::forSlectionVehicles() {
    for (eng::GameObject* stand : vehicleStands) {
        eng::Vec3 p = stand->transform().position();
        // The rise is relative, so a stand at y 1.0 ends at 1.4, while z is set to 0. The tween is
        // linked to this object because its completion callback uses this.
        eng::Tween::move(*stand, {p.x, p.y + 0.4f, 0.0f}, 0.7f)
            .ease(eng::Ease::InBounce)
            .linkTo(gameObject())
            .onComplete([this] { invoke(&vehicleSelection::forlightOn, 1.5f); });
    }
}

// Only the vehicles the child can choose glow: a locked one's stand stays unlit.
void vehicleSelection::forlightOn() {
    for (eng::GameObject* stand : vehicleStands) {
        // The light is child 3, so a stand needs at least four children to have one. Repeated runs
        // just set the same state again.
        if (stand->transform().childCount() > 3 && !locked(*stand))
            stand->transform().child(3).gameObject().setActive(true);
    }
}

bool vehicleSelection::locked(const eng::GameObject& stand) const {
    // A lock belongs to a stand by its place in the hierarchy, and counts only while it is active
    // itself. start hides the locks of opened vehicles, so their stands pass; the fire truck has
    // no lock in this list.
    for (const eng::GameObject* lock : {lockCar, boatLock, heliLock}) {
        if (lock->activeSelf() && lock->transform().isChildOf(stand.transform())) return true;
    }
    return false;
}

void vehicleSelection::forSceneLoad() {
    flow::toLoading();
}

void vehicleSelection::forBack() {
    sound().PlayPress(2, sound().buttonClick);
    // Names its own target, because start has already stored MissionHub in gm.loading for the
    // forward route.
    flow::throughLoading(scene::MainMenu);
}

// Each step starts from the completion of the one before: squash 0.3 seconds, rise 0.4, fall 0.3,
// then an optional dip of 0.3. That makes 1.3 seconds at most, inside the 1.5 before the earliest
// scene load. The callbacks hold v by reference, so the vehicle must outlive the chain.
void vehicleSelection::chooseAnimation(eng::GameObject& v, float squashY, float landBy, Bounce bounce) {
    eng::Tween::scale(v, eng::Vec3{0.6f, squashY, 0.0f}, 0.3f)
        .ease(eng::Ease::InBack)
        .onComplete([&v, landBy, bounce] {
            eng::Tween::scale(v, 0.7f, 0.1f).ease(eng::Ease::InBack);
            float y = v.transform().position().y;
            eng::Tween::moveY(v, y + 0.7f, 0.4f).onComplete([&v, y, landBy, bounce] {
                // y is the height before the jump, so landBy 0.5 lands 0.2 above the start and 0.7
                // lands exactly on it.
                eng::Tween::moveY(v, y + 0.7f - landBy, 0.3f).onComplete([&v, bounce] {
                    // The dip moves child 0 alone and ends at local y 0, so that child should rest
                    // at 0. Truck and Police dip alike; only None is told apart.
                    if (bounce == Bounce::None || v.transform().childCount() == 0) return;
                    eng::GameObject& body = v.transform().child(0).gameObject();
                    eng::Tween::localMoveY(body, -0.3f, 0.2f).onComplete([&body] {
                        eng::Tween::localMoveY(body, 0.0f, 0.1f);
                    });
                });
            });
        });
}

void vehicleSelection::forFireTruck() {
    if (isCheck) return;
    GameManager& gm = GameManager::Instance();
    gm.vehicleControl = false;
    gm.forFifa = false;
    chooseAnimation(*fireTruck, 1.0f, 0.5f, Bounce::Truck);
    // The index runs 0 truck, 1 police, 2 boat, 3 helicopter, and has to agree with the flag
    // raised below, which the hub reads to pick its cards.
    gm.vehicleSelected = 0;
    sound().PlayPress(1, sound().fireTruckSelect);
    gm.forTruckSelect = true;
    isCheck = true;
    flow::progression(eng::ProgressionStatus::Complete, "Vehicle_Selection", "____Rescue_Truck");
    invoke(&vehicleSelection::forSceneLoad, 1.5f);
}

void vehicleSelection::forCarPolice() {
    if (isCheck) return;
    SoundManager& sm = sound();
    // This path leaves isCheck false, so the child can still pick another vehicle after the panel.
    if (StoredSettings::getInt(keys::PoliceCarUnlock) != 1) {
        sm.PlayPress(3, sm.buttonClicked);
        show(*UnlockPanel);
        show(*lockCar);
        sm.forVoiceOvers(kLockedVoice);
        return;
    }
    GameManager& gm = GameManager::Instance();
    chooseAnimation(*car, 1.1f, 0.7f, Bounce::Police);
    gm.vehicleSelected = 1;
    StoredSettings::setInt(keys::handAsst, 1);
    hide(*policeHandAss);
    sm.PlayPress(1, sm.policeCarSelect);
    gm.forPoliceSelect = true;
    hide(*lockCar);
    isCheck = true;
    flow::progression(eng::ProgressionStatus::Start, "Vehicle_Selection", "____Police_Car");
    invoke(&vehicleSelection::forSceneLoad, 2.0f);
}

void vehicleSelection::forBoat() {
    if (isCheck) return;
    SoundManager& sm = sound();
    if (StoredSettings::getInt(keys::lockOpen) != 1) {
        sm.PlayPress(3, sm.buttonClicked);
        show(*boatPanel);
        show(*boatLock);
        sm.forVoiceOvers(kLockedVoice);
        return;
    }
    GameManager& gm = GameManager::Instance();
    // Bounce::None ends the chain at the landing, after about 1.0 second, leaving another second
    // before the load.
    chooseAnimation(*boat, 1.0f, 0.5f, Bounce::None);
    gm.vehicleSelected = 2;
    hide(*boathandAss);
    sm.PlayPress(3, sm.buttonClicked);
    gm.forboatSelect = true;
    hide(*boatLock);
    isCheck = true;
    flow::progression(eng::ProgressionStatus::Complete, "Vehicle_Selection", "____Boat");
    invoke(&vehicleSelection::forSceneLoad, 2.0f);
}

void vehicleSelection::forHeli() {
    if (isCheck) return;
    SoundManager& sm = sound();
    if (StoredSettings::getInt(keys::HeliUnlock) != 1) {
        sm.PlayPress(3, sm.buttonClicked);
        show(*heliPanel);
        show(*heliLock);
        sm.forVoiceOvers(kLockedVoice);
        return;
    }
    GameManager& gm = GameManager::Instance();
    chooseAnimation(*helicopter, 1.0f, 0.5f, Bounce::None);
    gm.vehicleSelected = 3;
    sm.PlayPress(3, sm.buttonClicked);
    sm.PlayEffect(sm.heliLoop);
    // Must be up before the delayed load runs, since the hub reads it in its own start.
    gm.forHeliSelect = true;
    hide(*heliLock);
    hide(*heliPanel);
    isCheck = true;
    flow::progression(eng::ProgressionStatus::Complete, "Vehicle_Selection", "____Hellicopter");
    invoke(&vehicleSelection::forSceneLoad, 2.0f);
}
