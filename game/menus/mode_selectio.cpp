#include "game/menus/mode_selectio.h"

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/services/stored_settings.h"
#include "game/core/game_manager.h"
#include "game/core/scene_flow.h"
#include "game/core/sound_manager.h"
#include "game/core/stored_keys.h"

using eng::StoredSettings;

namespace {
void show(eng::GameObject* go, bool on) {
    if (go) go->setActive(on);
}
bool isOne(const char* key) { return StoredSettings::getInt(key) == 1; }
bool isZero(const char* key) { return StoredSettings::getInt(key) == 0; }
SoundManager& sound() { return *SoundManager::instance; }
}  // namespace

void modeSelectio::start() {
    GameManager& gm = GameManager::Instance();
    flow::progression(eng::ProgressionStatus::Start, "Mode_Selection");
    if (!skybox.empty()) {
        if (auto* sky = scene().findObjectOfType<eng::Sky>()) {
            sky->setMaterial(skybox[static_cast<size_t>(eng::Random::range(0, static_cast<int>(skybox.size())))]);
        }
    }
    gm.CutScene = false;
    if (isOne(keys::HouseComplete)) {
        if (isZero(keys::houseHand)) {
            show(handForHouse, true);
            StoredSettings::setInt(keys::houseHand, 1);
        }
        show(lockPanel, false);
        show(LockedSchool, false);
        show(schoolSelect, true);
    }
    if (isOne(keys::BankComplete)) {
        if (isZero(keys::JewHand)) {
            show(jewHand, true);
            StoredSettings::setInt(keys::JewHand, 1);
        }
        show(LockedJew, false);
        show(lockPanelJew, false);
        show(JewSelect, true);
    }
    if (isOne(keys::CleanOpen)) {
        if (isZero(keys::cleaningHand)) {
            show(cleanHand, true);
            StoredSettings::setInt(keys::cleaningHand, 1);
        }
        show(cleanSelect, true);
        show(cleanLock, false);
    }
    if (isOne(keys::heliSaveBoy)) {
        show(helimanSelect, true);
        show(heliLock, false);
        show(lockPanelJew, false);
        if (isZero(keys::fireHelliHand)) {
            show(heliManHand, true);
            StoredSettings::setInt(keys::fireHelliHand, 1);
        }
    }
    sound().forVoiceOvers(x);
    gm.forBank = gm.forJew = gm.home = gm.office = false;
    if (gm.forPoliceSelect) {
        show(police, true);
        show(policeButton1, true);
        show(policeButton2, true);
        if (isZero(keys::forPoliceAsst)) show(forPoliceHand, true);
    } else if (gm.forTruckSelect) {
        show(fireTruck, true);
        show(truckButton1, true);
        show(truckButton2, true);
        if (isZero(keys::forTruckAsst)) show(forTruckHand, true);
    } else if (gm.forboatSelect) {
        show(boat, true);
        show(clean, true);
        show(pony, true);
        if (isZero(keys::rescueHand)) {
            show(rescueHand, true);
            StoredSettings::setInt(keys::rescueHand, 1);
        }
    } else if (gm.forHeliSelect) {
        show(helliMode, true);
        show(heliFire, true);
        show(heliSave, true);
        if (isZero(keys::HelliCopterFire)) {
            show(heliFireHand, true);
            StoredSettings::setInt(keys::HelliCopterFire, 1);
        }
    }
}

void modeSelectio::startMission(const char* missionName) {
    flow::progression(eng::ProgressionStatus::Start, "Mode_Selection", missionName);
    flow::toLoading();
}

void modeSelectio::forbankScene() {
    GameManager& gm = GameManager::Instance();
    StoredSettings::setInt(keys::forPoliceAsst, 1);
    sound().PlayEffect3(sound().buttonClicked);
    gm.loading = 15;
    gm.forBank = true;
    startMission("____Bank_Robbing");
}

void modeSelectio::forJewScene() {
    sound().PlayEffect3(sound().buttonClicked);
    if (!isOne(keys::BankComplete)) {
        show(LockedJew, true);
        show(lockPanelJew, true);
        return;
    }
    GameManager& gm = GameManager::Instance();
    gm.loading = 15;
    gm.forJew = true;
    show(LockedJew, false);
    show(lockPanelJew, false);
    show(JewSelect, true);
    startMission("____Jewellary_Robbing");
}

void modeSelectio::forhouse() {
    GameManager& gm = GameManager::Instance();
    StoredSettings::setInt(keys::forTruckAsst, 1);
    sound().PlayEffect3(sound().buttonClicked);
    gm.loading = 15;
    gm.Firetruck = 0;
    flow::progression(eng::ProgressionStatus::Start, "Mode_Selection", "____House_On_Fire");
    gm.home = true;
    flow::toLoading();
}

void modeSelectio::forOffice() {
    sound().PlayEffect3(sound().buttonClicked);
    if (!isOne(keys::HouseComplete)) {
        show(lockPanel, true);
        show(LockedSchool, true);
        return;
    }
    GameManager& gm = GameManager::Instance();
    gm.Firetruck = 1;
    gm.loading = 15;
    gm.office = true;
    show(lockPanel, false);
    show(LockedSchool, false);
    show(schoolSelect, true);
    startMission("____Office_On_Fire");
}

void modeSelectio::forPony() {
    GameManager& gm = GameManager::Instance();
    sound().PlayEffect3(sound().buttonClicked);
    gm.forBoatLoad = false;
    show(rescueHand, false);
    gm.loading = 15;
    startMission("____rescueBoat_Scene");
}

void modeSelectio::forClean() {
    if (!isOne(keys::CleanOpen)) {
        show(lockPanelJew, true);
        show(cleanLock, true);
        show(cleanSelect, false);
        return;
    }
    sound().PlayEffect3(sound().buttonClicked);
    GameManager& gm = GameManager::Instance();
    gm.forBoatLoad = true;
    show(cleanSelect, true);
    show(lockPanelJew, false);
    show(cleanHand, false);
    gm.loading = 15;
    startMission("____Oceancleaning_Scene");
}

void modeSelectio::forHeliFire() {
    GameManager& gm = GameManager::Instance();
    sound().PlayEffect3(sound().buttonClicked);
    show(heliFireHand, false);
    gm.home = true;
    flow::progression(eng::ProgressionStatus::Start, "Mode_Selection", "____RescueHelli_fireBlowScene");
    gm.loading = 15;
    flow::toLoading();
}

void modeSelectio::forHeliSaveMan() {
    if (!isOne(keys::heliSaveBoy)) {
        show(heliLock, true);
        show(lockPanelJew, true);
        show(helimanSelect, false);
        return;
    }
    show(helimanSelect, true);
    show(heliManHand, false);
    GameManager::Instance().loading = 15;
    startMission("____RescueHelli_SaveManScene");
}

void modeSelectio::forBack() {
    sound().PlayEffect2(sound().buttonClicked);
    flow::throughLoading(1);
}
