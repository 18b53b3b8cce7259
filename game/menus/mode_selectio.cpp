/*
 * Runs the mission hub from two sources: stored progress keys, which say which second missions are
 * open, and GameManager flags, which carry the vehicle chosen earlier. On start it dresses the
 * cards as open or locked, clears the mission flags and reveals one vehicle's group. A card press
 * then either shows a lock panel with its spoken line and stops, or writes the choice into
 * GameManager, stores VehicleAssembly as the target and goes to the loading scene. The choice has
 * to be written before that change of scene.
 */
#include "game/menus/mode_selectio.h"

#include "engine/core/scene.h"
#include "engine/services/stored_settings.h"
#include "game/core/game_manager.h"
#include "game/core/scene_flow.h"
#include "game/core/scene_index.h"
#include "game/core/script_verbs.h"
#include "game/core/sound_manager.h"
#include "game/core/stored_keys.h"

using eng::StoredSettings;

namespace {
// isOne and isZero are not opposites: a stored 2 fails both, so it neither opens a mission nor
// shows a hand.
bool isOne(const char* key) {
    return StoredSettings::getInt(key) == 1;
}
bool isZero(const char* key) {
    return StoredSettings::getInt(key) == 0;
}
}  // namespace

// The start steps and press handlers dereference these pointers without a null test, so a new one
// used there belongs in this list too.
void modeSelectio::listRequired(eng::Wiring& w) const {
    w.need("police", police);
    w.need("fireTruck", fireTruck);
    w.need("policeButton1", policeButton1);
    w.need("policeButton2", policeButton2);
    w.need("truckButton1", truckButton1);
    w.need("truckButton2", truckButton2);
    w.need("forPoliceHand", forPoliceHand);
    w.need("forTruckHand", forTruckHand);
    w.need("LockedSchool", LockedSchool);
    w.need("lockPanel", lockPanel);
    w.need("schoolSelect", schoolSelect);
    w.need("LockedJew", LockedJew);
    w.need("lockPanelJew", lockPanelJew);
    w.need("JewSelect", JewSelect);
    w.need("handForHouse", handForHouse);
    w.need("jewHand", jewHand);
    w.need("boat", boat);
    w.need("pony", pony);
    w.need("clean", clean);
    w.need("rescueHand", rescueHand);
    w.need("cleanHand", cleanHand);
    w.need("cleanSelect", cleanSelect);
    w.need("cleanLock", cleanLock);
    w.need("heliFireHand", heliFireHand);
    w.need("heliManHand", heliManHand);
    w.need("helimanSelect", helimanSelect);
    w.need("helliMode", helliMode);
    w.need("heliFire", heliFire);
    w.need("heliSave", heliSave);
    w.need("heliLock", heliLock);
}

void modeSelectio::start() {
    GameManager& gm = GameManager::Instance();
    flow::progression(eng::ProgressionStatus::Start, "Mode_Selection");
    pickSky(skybox);
    gm.CutScene = false;
    showOpenedMissions();
    sound().forVoiceOvers(x);
    // Cleared before a card can be pressed, so a flag raised by a handler is the only one of the
    // four that is up. forPony, forClean and forHeliSaveMan raise none of them.
    gm.forBank = gm.forJew = gm.home = gm.office = false;
    showVehicleModes();
}

// The missions the ones before have opened, each its card free of its lock; its hand once, the first time.
void modeSelectio::showOpenedMissions() {
    if (isOne(keys::HouseComplete)) {
        // With HouseComplete 1 and houseHand 0 the hand shows and its key becomes 1 at once; on
        // the next visit this test fails and the hand stays hidden, even if the card was never
        // tapped.
        if (isZero(keys::houseHand)) {
            show(*handForHouse);
            StoredSettings::setInt(keys::houseHand, 1);
        }
        hide(*lockPanel);
        hide(*LockedSchool);
        show(*schoolSelect);
    }
    if (isOne(keys::BankComplete)) {
        if (isZero(keys::JewHand)) {
            show(*jewHand);
            StoredSettings::setInt(keys::JewHand, 1);
        }
        hide(*LockedJew);
        hide(*lockPanelJew);
        show(*JewSelect);
    }
    if (isOne(keys::CleanOpen)) {
        if (isZero(keys::cleaningHand)) {
            show(*cleanHand);
            StoredSettings::setInt(keys::cleaningHand, 1);
        }
        show(*cleanSelect);
        hide(*cleanLock);
    }
    if (isOne(keys::heliSaveBoy)) {
        show(*helimanSelect);
        hide(*heliLock);
        // lockPanelJew is shared: the boat and helicopter cards open it as well as the jewellery
        // card.
        hide(*lockPanelJew);
        if (isZero(keys::fireHelliHand)) {
            show(*heliManHand);
            StoredSettings::setInt(keys::fireHelliHand, 1);
        }
    }
}

// The chosen vehicle's two missions, with the hand to the first the first time.
void modeSelectio::showVehicleModes() {
    GameManager& gm = GameManager::Instance();
    // The first flag set wins, in the order police, truck, boat, helicopter. The vehicle screen
    // clears all four and raises one, so a single branch runs; with none set, no group is shown.
    if (gm.forPoliceSelect) {
        show(*police);
        show(*policeButton1);
        show(*policeButton2);
        // The key is stored by forbankScene, not here, so this hand comes back on each visit until
        // that mission is pressed. The truck hand works the same way through forhouse, while the
        // boat and helicopter hands are used up on showing.
        if (isZero(keys::forPoliceAsst)) show(*forPoliceHand);
    } else if (gm.forTruckSelect) {
        show(*fireTruck);
        show(*truckButton1);
        show(*truckButton2);
        if (isZero(keys::forTruckAsst)) show(*forTruckHand);
    } else if (gm.forboatSelect) {
        show(*boat);
        show(*clean);
        show(*pony);
        if (isZero(keys::rescueHand)) {
            show(*rescueHand);
            StoredSettings::setInt(keys::rescueHand, 1);
        }
    } else if (gm.forHeliSelect) {
        show(*helliMode);
        show(*heliFire);
        show(*heliSave);
        if (isZero(keys::HelliCopterFire)) {
            show(*heliFireHand);
            StoredSettings::setInt(keys::HelliCopterFire, 1);
        }
    }
}

// Callers store GameManager.loading and their mission flags first, because the call to toLoading
// leaves this scene.
void modeSelectio::startMission(const char* missionName) {
    flow::progression(eng::ProgressionStatus::Start, "Mode_Selection", missionName);
    flow::toLoading();
}

void modeSelectio::forbankScene() {
    GameManager& gm = GameManager::Instance();
    StoredSettings::setInt(keys::forPoliceAsst, 1);
    sound().PlayPress(3, sound().buttonClicked);
    gm.loading = scene::VehicleAssembly;
    gm.forBank = true;
    startMission("____Bank_Robbing");
}

// A lock panel says why at once ("This mission is still locked..."); its HesitationVoice says it again
// when the child waits.
void modeSelectio::lockedSpoken() {
    sound().forVoiceOvers(kLockedVoice);
}

void modeSelectio::forJewScene() {
    sound().PlayPress(3, sound().buttonClicked);
    // The locked path returns before GameManager is touched, so a refused press leaves no mission
    // chosen and the child can pick the other card.
    if (!isOne(keys::BankComplete)) {
        show(*LockedJew);
        show(*lockPanelJew);
        lockedSpoken();
        return;
    }
    GameManager& gm = GameManager::Instance();
    gm.loading = scene::VehicleAssembly;
    gm.forJew = true;
    hide(*LockedJew);
    hide(*lockPanelJew);
    show(*JewSelect);
    startMission("____Jewellary_Robbing");
}

void modeSelectio::forhouse() {
    GameManager& gm = GameManager::Instance();
    StoredSettings::setInt(keys::forTruckAsst, 1);
    sound().PlayPress(3, sound().buttonClicked);
    gm.loading = scene::VehicleAssembly;
    // 0 for the house and 1 for the office. start does not reset this field, so both truck
    // handlers must write it.
    gm.Firetruck = 0;
    flow::progression(eng::ProgressionStatus::Start, "Mode_Selection", "____House_On_Fire");
    gm.home = true;
    flow::toLoading();
}

void modeSelectio::forOffice() {
    sound().PlayPress(3, sound().buttonClicked);
    if (!isOne(keys::HouseComplete)) {
        show(*lockPanel);
        show(*LockedSchool);
        lockedSpoken();
        return;
    }
    GameManager& gm = GameManager::Instance();
    gm.Firetruck = 1;
    gm.loading = scene::VehicleAssembly;
    gm.office = true;
    hide(*lockPanel);
    hide(*LockedSchool);
    show(*schoolSelect);
    startMission("____Office_On_Fire");
}

void modeSelectio::forPony() {
    GameManager& gm = GameManager::Instance();
    sound().PlayPress(3, sound().buttonClicked);
    // The two boat missions raise none of the flags cleared in start; this one, false here and
    // true in forClean, tells them apart. Both must write it, since start leaves it alone.
    gm.forBoatLoad = false;
    hide(*rescueHand);
    gm.loading = scene::VehicleAssembly;
    startMission("____rescueBoat_Scene");
}

void modeSelectio::forClean() {
    // The lock test comes before the click here, so a refused press is answered by the voice line
    // alone; forJewScene and forOffice click first.
    if (!isOne(keys::CleanOpen)) {
        show(*lockPanelJew);
        show(*cleanLock);
        hide(*cleanSelect);
        lockedSpoken();
        return;
    }
    sound().PlayPress(3, sound().buttonClicked);
    GameManager& gm = GameManager::Instance();
    gm.forBoatLoad = true;
    show(*cleanSelect);
    hide(*lockPanelJew);
    hide(*cleanHand);
    gm.loading = scene::VehicleAssembly;
    startMission("____Oceancleaning_Scene");
}

void modeSelectio::forHeliFire() {
    GameManager& gm = GameManager::Instance();
    sound().PlayPress(3, sound().buttonClicked);
    hide(*heliFireHand);
    // forhouse raises this same flag, so home alone does not say which mission was chosen. The
    // vehicle flags are left untouched and still tell truck from helicopter.
    gm.home = true;
    flow::progression(eng::ProgressionStatus::Start, "Mode_Selection", "____RescueHelli_fireBlowScene");
    gm.loading = scene::VehicleAssembly;
    flow::toLoading();
}

void modeSelectio::forHeliSaveMan() {
    if (!isOne(keys::heliSaveBoy)) {
        show(*heliLock);
        show(*lockPanelJew);
        hide(*helimanSelect);
        lockedSpoken();
        return;
    }
    show(*helimanSelect);
    hide(*heliManHand);
    // No mission flag goes up here: home, cleared in start, stays false, and that separates this
    // mission from forHeliFire.
    GameManager::Instance().loading = scene::VehicleAssembly;
    startMission("____RescueHelli_SaveManScene");
}

void modeSelectio::forBack() {
    flow::backThroughLoading(scene::VehicleSelection);
}
