/*
 * Opens the mission hub with a chosen vehicle, taps its buttons and checks what follows in
 * GameManager, the stored settings, the analytics, the sounds and the visible objects. The vehicle
 * flag decides which group of two mission buttons appears, so openHub sets it before the scene
 * loads. Missions are listed in two tables, one with the way open and one with the key still 0,
 * and the tests loop over them. GameManager and the settings carry over from row to row within a
 * loop, so a row first sets the values that an earlier one could have left behind.
 */
#include <functional>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_image.h"
#include "game/core/stored_keys.h"
#include "game/menus/mode_selectio.h"
#include "tests/game/spine/game_fixture.h"

namespace {

using Flag = bool GameManager::*;

class MissionHubTest : public gt::GameTest {
  protected:
    // Clears all four vehicle flags before setting one, so that the previous row's choice cannot
    // bring up a second group. A null member pointer tests as false, and then the hub opens with
    // no vehicle chosen.
    void openHub(Flag vehicle) {
        gm().forPoliceSelect = gm().forTruckSelect = gm().forboatSelect = gm().forHeliSelect = false;
        if (vehicle) gm().*vehicle = true;
        open(scene::MissionHub);
    }
    bool sentMission(const char* mission) { return analytics().sent({"Mode_Selection", mission}); }
};

TEST_F(MissionHubTest, StartSendsItsEventClearsTheMissionFlagsAndShowsTheChosenGroup) {
    struct Group {
        Flag vehicle;
        const char* group;
        // The two missions of the group: the first is always open, the second needs a stored key.
        // Both buttons must show here although no key has been set.
        const char* buttons[2];
    };
    const Group groups[] = {
        {&GameManager::forPoliceSelect, "police", {"policeButton1", "policeButton2"}},
        {&GameManager::forTruckSelect, "fireTruck", {"truckButton1", "truckButton2"}},
        {&GameManager::forboatSelect, "boat", {"pony", "clean"}},
        {&GameManager::forHeliSelect, "helliMode", {"heliFire", "heliSave"}},
    };
    for (const Group& g : groups) {
        SCOPED_TRACE(g.group);
        // Set to true beforehand, so that finding them false afterwards proves the opening cleared
        // them.
        gm().forBank = gm().forJew = gm().home = gm().office = gm().CutScene = true;
        openHub(g.vehicle);
        EXPECT_TRUE(analytics().sent({"Mode_Selection"}));
        EXPECT_FALSE(gm().forBank || gm().forJew || gm().home || gm().office || gm().CutScene);
        // Comparing addresses tells whether both loops stand on the same row, so exactly one group
        // may be active. With "boat" open, for instance, the other three must be off.
        for (const Group& other : groups) EXPECT_EQ(isActive(other.group), &other == &g) << other.group;
        for (const char* b : g.buttons) EXPECT_TRUE(isActive(b)) << b;
    }
    // No vehicle chosen: no group.
    openHub(nullptr);
    for (const Group& g : groups) EXPECT_FALSE(isActive(g.group)) << g.group;
}

// Every mission with its way open.
struct Mission {
    Flag vehicle;
    const char* button;
    const char* key;  // what opens it; nullptr: always open
    const char* name;
    int clicks;  // buttonClicked on effect channel 3
    // Runs after the tap and checks the flags by which the mission is told from its neighbour in
    // the same group.
    std::function<void(GameManager&)> check;
};

// Rows come in pairs for each vehicle, the open mission first and the one behind a key second. The
// two truck missions differ in home, office and Firetruck, the two boat missions in forBoatLoad.
// The last row expects no click on channel 3, unlike the others.
const Mission kMissions[] = {
    {&GameManager::forPoliceSelect, "policeButton1", nullptr, "____Bank_Robbing", 1,
     [](GameManager& g) { EXPECT_TRUE(g.forBank); }},
    {&GameManager::forPoliceSelect, "policeButton2", keys::BankComplete, "____Jewellary_Robbing", 1,
     [](GameManager& g) { EXPECT_TRUE(g.forJew); }},
    {&GameManager::forTruckSelect, "truckButton1", nullptr, "____House_On_Fire", 1,
     [](GameManager& g) { EXPECT_TRUE(g.home && !g.office && g.Firetruck == 0); }},
    {&GameManager::forTruckSelect, "truckButton2", keys::HouseComplete, "____Office_On_Fire", 1,
     [](GameManager& g) { EXPECT_TRUE(g.office && !g.home && g.Firetruck == 1); }},
    {&GameManager::forboatSelect, "pony", nullptr, "____rescueBoat_Scene", 1,
     [](GameManager& g) { EXPECT_FALSE(g.forBoatLoad); }},
    {&GameManager::forboatSelect, "clean", keys::CleanOpen, "____Oceancleaning_Scene", 1,
     [](GameManager& g) { EXPECT_TRUE(g.forBoatLoad); }},
    {&GameManager::forHeliSelect, "heliFire", nullptr, "____RescueHelli_fireBlowScene", 1,
     [](GameManager& g) { EXPECT_TRUE(g.home); }},
    {&GameManager::forHeliSelect, "heliSave", keys::heliSaveBoy, "____RescueHelli_SaveManScene", 0,
     [](GameManager& g) { EXPECT_FALSE(g.home); }},
};

TEST_F(MissionHubTest, EveryOpenMissionGoesToTheAssembly) {
    for (const Mission& m : kMissions) {
        SCOPED_TRACE(m.name);
        // The key stays stored for the later rows, which does no harm: each key belongs to one
        // row, and the rows without a key do not depend on it.
        if (m.key) settings().set(m.key, 1);
        // 5 is neither of the values the truck rows expect (0 and 1), so those rows pass only if
        // the tap wrote the number.
        gm().Firetruck = 5;
        // Starts as the opposite of what the boat rows expect: "pony" has no key, starts with true
        // and must end with false, while "clean" has one, starts with false and must end with
        // true.
        gm().forBoatLoad = m.key == nullptr;
        openHub(m.vehicle);
        // Drops the sounds of the opening, so the click count below belongs to the tap alone.
        played_.clear();
        tap(m.button);
        // The target is kept in loading while the scene that actually opens is Loading, so both
        // are checked.
        EXPECT_EQ(gm().loading, scene::VehicleAssembly);
        EXPECT_TRUE(sentMission(m.name));
        EXPECT_EQ(playedOn("effectSource3", "buttonClicked"), m.clicks);
        m.check(gm());
        EXPECT_EQ(sceneIndex(), scene::Loading);
    }
}

// The second missions while their key is 0.
struct Locked {
    Flag vehicle;
    const char* button;
    const char* name;
    // Boat and helicopter give no click on channel 3 when locked, police and truck give one.
    int clicks;
    const char* panel;
    const char* mark;
};

// Three vehicles share the panel "lockPanelJew" and only the truck has its own, so the mark is
// what tells the locked missions apart.
const Locked kLocked[] = {
    {&GameManager::forPoliceSelect, "policeButton2", "____Jewellary_Robbing", 1, "lockPanelJew", "LockedJew"},
    {&GameManager::forTruckSelect, "truckButton2", "____Office_On_Fire", 1, "lockPanel", "LockedSchool"},
    {&GameManager::forboatSelect, "clean", "____Oceancleaning_Scene", 0, "lockPanelJew", "cleanLock"},
    {&GameManager::forHeliSelect, "heliSave", "____RescueHelli_SaveManScene", 0, "lockPanelJew", "heliLock"},
};

TEST_F(MissionHubTest, ALockedMissionShowsItsLockEveryTapAndStays) {
    for (const Locked& m : kLocked) {
        SCOPED_TRACE(m.name);
        // A known target that a locked tap must leave alone; it is compared again at the end of
        // the row.
        gm().loading = scene::PollutedSea;
        openHub(m.vehicle);
        // The second round shows that closing the panel does not use up the answer to a tap.
        for (int round = 0; round < 2; ++round) {
            played_.clear();
            tap(m.button);
            EXPECT_TRUE(isActive(m.panel)) << "round " << round;
            EXPECT_TRUE(isActive(m.mark)) << "round " << round;
            EXPECT_EQ(playedOn("effectSource3", "buttonClicked"), m.clicks);
            // The lock panel goes at a tap on it.
            tap(m.panel);
            EXPECT_FALSE(isActive(m.panel));
        }
        EXPECT_FALSE(isActive("cleanSelect") || isActive("helimanSelect"));
        EXPECT_FALSE(sentMission(m.name));
        // Gives a delayed scene change time to happen before the test concludes that the hub
        // stayed open.
        run(0.5f);
        EXPECT_EQ(sceneIndex(), scene::MissionHub);
        EXPECT_EQ(gm().loading, scene::PollutedSea);
    }
}

// A locked mission's panel says why when it opens, and says it again when the child waits; its card
// shows one padlock, the one its picture draws (the mark added a second).
TEST_F(MissionHubTest, ALockedMissionsPanelSpeaksAndItsCardHasOnePadlock) {
    // Spoken lines are played under their number written as text, so the constant is turned into
    // the clip's name.
    const std::string line = std::to_string(modeSelectio::kLockedVoice);
    for (const Locked& m : kLocked) {
        SCOPED_TRACE(m.name);
        openHub(m.vehicle);
        played_.clear();
        tap(m.button);
        EXPECT_EQ(playedOn("effectSource4", line), 1);
        // Seven seconds without a touch are enough for one repeat. The list of sounds is not
        // cleared in between, so the count goes from 1 to 2.
        run(7.0f);
        EXPECT_EQ(playedOn("effectSource4", line), 2);
        tap(m.panel);
        // The mark is still switched on by a tap, as the test above requires, but has no image of
        // its own to draw.
        EXPECT_EQ(obj(m.mark).getComponent<eng::UiImage>(), nullptr);
        const eng::Sprite* card = obj(m.button).getComponent<eng::UiImage>()->sprite();
        // Stops here on a null sprite, because the next line reads through the pointer.
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->texture->name.ends_with("_locked"));
    }
}

TEST_F(MissionHubTest, GroupHandsOfPoliceAndTruckStayUntilTheFirstMissionIsPressed) {
    struct Case {
        Flag vehicle;
        const char* hand;
        const char* button;
        const char* key;
    };
    for (Case c : {Case{&GameManager::forPoliceSelect, "forPoliceHand", "policeButton1", keys::forPoliceAsst},
                   Case{&GameManager::forTruckSelect, "forTruckHand", "truckButton1", keys::forTruckAsst}}) {
        SCOPED_TRACE(c.hand);
        openHub(c.vehicle);
        EXPECT_TRUE(isActive(c.hand));
        // Opened a second time without a press: the hand must still be there and its key still 0,
        // so seeing it is not what uses it up.
        openHub(c.vehicle);
        EXPECT_TRUE(isActive(c.hand));
        EXPECT_EQ(settings().get(c.key), 0);
        tap(c.button);
        EXPECT_EQ(settings().get(c.key), 1);
        openHub(c.vehicle);
        EXPECT_FALSE(isActive(c.hand));
    }
}

// Here the opening itself stores the key, unlike the police and truck hands, so the second visit
// has no hand even though nothing was pressed.
TEST_F(MissionHubTest, GroupHandsOfBoatAndHelicopterShowOnce) {
    struct Case {
        Flag vehicle;
        const char* hand;
        const char* key;
    };
    for (Case c : {Case{&GameManager::forboatSelect, "rescueHand", keys::rescueHand},
                   Case{&GameManager::forHeliSelect, "heliFireHand", keys::HelliCopterFire}}) {
        SCOPED_TRACE(c.hand);
        openHub(c.vehicle);
        EXPECT_TRUE(isActive(c.hand));
        EXPECT_EQ(settings().get(c.key), 1);
        openHub(c.vehicle);
        EXPECT_FALSE(isActive(c.hand));
    }
}

TEST_F(MissionHubTest, NewMissionHandsAreUsedUpAtTheFirstVisitWhicheverVehicle) {
    struct Case {
        // This key opens the mission, while handKey records that its hand has had its one visit.
        // The owner is the vehicle whose group holds the mission.
        const char* key;
        const char* handKey;
        const char* hand;
        Flag owner;
        const char* openLook;
        const char* lockLook;
    };
    const Case cases[] = {
        {keys::HouseComplete, keys::houseHand, "handForHouse", &GameManager::forTruckSelect, "schoolSelect",
         "LockedSchool"},
        {keys::BankComplete, keys::JewHand, "jewHand", &GameManager::forPoliceSelect, "JewSelect",
         "LockedJew"},
        {keys::CleanOpen, keys::cleaningHand, "cleanHand", &GameManager::forboatSelect, "cleanSelect",
         "cleanLock"},
        {keys::heliSaveBoy, keys::fireHelliHand, "heliManHand", &GameManager::forHeliSelect, "helimanSelect",
         "heliLock"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        settings().set(c.key, 1);
        // Opened with another vehicle (or none) first: the hand is spent unseen.
        openHub(nullptr);
        EXPECT_EQ(settings().get(c.handKey), 1);
        // Asks for the hand's own switch, since with no vehicle chosen its group is inactive and
        // the hand cannot be seen.
        EXPECT_TRUE(obj(c.hand).activeSelf());
        // The hand's key is already 1 by now, so the owner's first visit shows the mission open
        // but without a hand.
        openHub(c.owner);
        EXPECT_FALSE(isActive(c.hand));
        EXPECT_TRUE(isActive(c.openLook));
        EXPECT_FALSE(isActive(c.lockLook));
    }
}

TEST_F(MissionHubTest, TheSaveManKeyHidesTheSharedLockPanelUntilALockedMissionIsTapped) {
    settings().set(keys::heliSaveBoy, 1);
    openHub(&GameManager::forPoliceSelect);
    EXPECT_FALSE(obj("lockPanelJew").activeSelf());
    // The key for this mission has not been set, so the tap meets a lock and has to bring back the
    // panel that the opening had hidden.
    tap("policeButton2");
    EXPECT_TRUE(isActive("lockPanelJew"));
    EXPECT_TRUE(isActive("LockedJew"));
}

TEST_F(MissionHubTest, BackGoesToVehicleSelection) {
    openHub(&GameManager::forTruckSelect);
    tap("forBack");
    // Back clicks on channel 2, whereas the missions use channel 3.
    EXPECT_EQ(playedOn("effectSource2", "buttonClicked"), 1);
    EXPECT_EQ(gm().loading, scene::VehicleSelection);
    EXPECT_EQ(sceneIndex(), scene::Loading);
}

}  // namespace
