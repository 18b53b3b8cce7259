/*
 * Checks the vehicle selection screen from its opening to the mission hub. An open vehicle, once
 * tapped, sets its flag and number in GameManager, sends an event, plays its sound and after a
 * delay leaves through the loading scene; a locked one shows a panel and changes no choice. Which
 * vehicles are open, and which pointing hands have been shown, is kept in the stored settings, so
 * the tests write those keys before opening the screen. The settings last through a test, and
 * loops that need a vehicle locked depend on what earlier rows stored.
 */
#include <string>
#include <utility>

#include "game/core/stored_keys.h"
#include "game/menus/vehicle_selection.h"
#include "tests/game/spine/game_fixture.h"

namespace {

class VehicleSelectionTest : public gt::GameTest {
  protected:
    // Sets everything the screen should clear to true first, so a later false proves that the
    // opening did it. It also means that a single flag found after a tap was set by that tap.
    void openSelection() {
        gm().forPoliceSelect = gm().forTruckSelect = gm().forboatSelect = gm().forHeliSelect = true;
        gm().CutScene = true;
        open(scene::VehicleSelection);
    }
    // Looks the component up on every call, because each opening of the scene makes a new one. The
    // result is dereferenced at once, so the selection scene must be the active one.
    vehicleSelection& vs() { return *active().findObjectOfType<vehicleSelection>(); }
    // Compares the whole list of names and the status too, which matters because the police car is
    // recorded with Start and the other vehicles with Complete.
    bool sent(std::vector<std::string> names, eng::ProgressionStatus status) {
        for (auto& e : analytics().events())
            if (e.names == names && e.status == status) return true;
        return false;
    }
};

TEST_F(VehicleSelectionTest, StartClearsTheVehicleFlagsAndPointsAtTheHub) {
    openSelection();
    EXPECT_TRUE(sent({"Vehicle_Selection"}, eng::ProgressionStatus::Start));
    EXPECT_FALSE(gm().CutScene);
    EXPECT_EQ(gm().loading, scene::MissionHub);
    EXPECT_FALSE(gm().forPoliceSelect || gm().forTruckSelect || gm().forboatSelect || gm().forHeliSelect);
    EXPECT_EQ(playedOn("effectSource4", std::to_string(vs().x)), 1);
    // The open vehicles' lights are on from 1.5 s.
    run(1.4f);
    EXPECT_FALSE(obj("Stand0/Light").activeSelf());
    // Brings the time to 1.4 + 0.15 = 1.55 s, so the two checks enclose the moment the light comes
    // on.
    run(0.15f);
    EXPECT_TRUE(obj("Stand0/Light").activeSelf());
}

// Only the vehicles the child can choose glow; a locked one stays unlit, even after the stands' rise
// lights them again.
TEST_F(VehicleSelectionTest, OnlyOpenVehiclesGlow) {
    struct Case {
        const char* key;  // the one unlock stored, or none
        int lit;          // the stand lit besides the fire truck's, or -1
    };
    for (Case c : {Case{nullptr, -1}, Case{keys::PoliceCarUnlock, 1}, Case{keys::lockOpen, 2},
                   Case{keys::HeliUnlock, 3}}) {
        SCOPED_TRACE(c.key ? c.key : "fresh");
        // Writes all three keys for each case, 0 included, so the unlock of the previous case does
        // not stay. The conversion to std::string compares the text and not the pointers; with a
        // null key all three become 0.
        for (const char* k : {keys::PoliceCarUnlock, keys::lockOpen, keys::HeliUnlock})
            settings().setInt(k, c.key && std::string(k) == c.key ? 1 : 0);
        openSelection();
        run(3.5f);
        // Stand 0 is the fire truck's and must be lit in every case. With PoliceCarUnlock stored,
        // stands 0 and 1 glow while 2 and 3 stay dark.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(obj("Stand" + std::to_string(i) + "/Light").activeSelf(), i == 0 || i == c.lit) << i;
    }
}

// A locked vehicle's panel says why when it opens, and says it again when the child waits.
TEST_F(VehicleSelectionTest, ALockPanelSpeaksAndSaysItAgain) {
    openSelection();
    const std::string line = std::to_string(vehicleSelection::kLockedVoice);
    for (auto [vehicle, panel] : {std::pair{"car", "UnlockPanel"}, std::pair{"boat", "boatPanel"},
                                  std::pair{"helicopter", "heliPanel"}}) {
        SCOPED_TRACE(vehicle);
        played_.clear();
        tap(vehicle);
        // A line asked while another sounds waits for its end.
        EXPECT_TRUE(runUntil([&] { return playedOn("effectSource4", line) == 1; }, 4.0f));
        run(7.0f);
        EXPECT_EQ(playedOn("effectSource4", line), 2);
        // Another seven seconds add nothing: the line is said once at the opening of the panel and
        // repeated once.
        run(7.0f);
        EXPECT_EQ(playedOn("effectSource4", line), 2);
        // Closes the panel before the next vehicle is tapped.
        tap(panel);
    }
}

TEST_F(VehicleSelectionTest, FreshInstallOnlyTheFireTruckHopsAndTheHandShowsOnce) {
    openSelection();
    EXPECT_TRUE(isActive("handAsst"));
    // The key is stored by the opening, before any tap, which is why the hand is gone on the
    // second visit.
    EXPECT_EQ(settings().get(keys::handAsst), 1);
    struct Locked {
        const char* vehicle;
        const char* panel;
        const char* lock;
    };
    for (Locked l : {Locked{"car", "UnlockPanel", "lockCar"}, Locked{"boat", "boatPanel", "boatLock"},
                     Locked{"helicopter", "heliPanel", "heliLock"}}) {
        SCOPED_TRACE(l.vehicle);
        played_.clear();
        tap(l.vehicle);
        EXPECT_TRUE(isActive(l.panel));
        EXPECT_TRUE(isActive(l.lock));
        EXPECT_EQ(playedOn("effectSource3", "buttonClicked"), 1);
        // isCheck turns true when a vehicle is really chosen, so a locked tap must leave it false
        // or the fire truck could not be picked afterwards.
        EXPECT_FALSE(vs().isCheck);
        tap(l.panel);
    }
    // The one event is the screen's own start; three taps on locked vehicles have added none.
    EXPECT_EQ(analytics().events().size(), 1u);
    // Set by hand so that the tap on the fire truck can be seen to clear them.
    gm().forFifa = gm().vehicleControl = true;
    tap("fireTruck");
    EXPECT_TRUE(vs().isCheck);
    EXPECT_FALSE(gm().forFifa);
    EXPECT_FALSE(gm().vehicleControl);
    // A second visit: no hand.
    open(scene::VehicleSelection);
    EXPECT_FALSE(isActive("handAsst"));
}

struct Choice {
    const char* vehicle;
    const char* key;  // nullptr: always open
    int selected;
    bool GameManager::*flag;
    eng::ProgressionStatus status;
    const char* event;
    // Seconds from the tap until the loading scene opens.
    float delay;
    const char* channel;
    const char* clip;
};
// The rows are not uniform: the fire truck leaves after 1.5 s and the others after 2 s, and the
// boat has a plain click on channel 3 where the others have a sound of their own.
const Choice kChoices[] = {
    {"fireTruck", nullptr, 0, &GameManager::forTruckSelect, eng::ProgressionStatus::Complete,
     "____Rescue_Truck", 1.5f, "effectSource", "fireTruckSelect"},
    {"car", keys::PoliceCarUnlock, 1, &GameManager::forPoliceSelect, eng::ProgressionStatus::Start,
     "____Police_Car", 2.0f, "effectSource", "policeCarSelect"},
    {"boat", keys::lockOpen, 2, &GameManager::forboatSelect, eng::ProgressionStatus::Complete, "____Boat",
     2.0f, "effectSource3", "buttonClicked"},
    {"helicopter", keys::HeliUnlock, 3, &GameManager::forHeliSelect, eng::ProgressionStatus::Complete,
     "____Hellicopter", 2.0f, "effectSource", "heliLoop"},
};

TEST_F(VehicleSelectionTest, EachOpenVehicleIsRecordedOnceAndLeadsToTheHub) {
    for (const Choice& c : kChoices) {
        SCOPED_TRACE(c.vehicle);
        for (const char* k : {keys::PoliceCarUnlock, keys::lockOpen, keys::HeliUnlock}) settings().set(k, 1);
        // 9 lies outside the numbers 0 to 3 used by the vehicles, so the check below cannot pass
        // on an old value.
        gm().vehicleSelected = 9;
        openSelection();
        played_.clear();
        tap(c.vehicle);
        EXPECT_EQ(gm().vehicleSelected, c.selected);
        EXPECT_TRUE(gm().*c.flag);
        EXPECT_TRUE(sent({"Vehicle_Selection", c.event}, c.status));
        EXPECT_EQ(playedOn(c.channel, c.clip), 1);
        // Later taps on any vehicle, open or not, change nothing.
        for (const Choice& other : kChoices) {
            if (&other != &c) tap(other.vehicle);
        }
        EXPECT_EQ(gm().vehicleSelected, c.selected);
        // Each bool adds 0 or 1, so a sum of 1 means that exactly one vehicle is flagged.
        int flags = gm().forPoliceSelect + gm().forTruckSelect + gm().forboatSelect + gm().forHeliSelect;
        EXPECT_EQ(flags, 1);
        EXPECT_FALSE(isActive("UnlockPanel") || isActive("boatPanel") || isActive("heliPanel"));
        // The two runs enclose the delay: for 1.5 s they end 1.35 s and 1.55 s after the taps,
        // first still on this screen and then in the loading scene.
        run(c.delay - 0.15f);
        EXPECT_EQ(sceneIndex(), scene::VehicleSelection);
        run(0.2f);
        EXPECT_EQ(sceneIndex(), scene::Loading);
        // Three seconds, or until the third pass's advert has gone.
        EXPECT_TRUE(runUntilScene(scene::MissionHub, 6.2f));
    }
}

TEST_F(VehicleSelectionTest, ANewlyOpenedVehicleShowsItsHandOnceAndNoLock) {
    struct Hand {
        const char* key;
        const char* handKey;
        const char* hand;
        const char* lock;
    };
    for (Hand h : {Hand{keys::PoliceCarUnlock, keys::PoliceHandAss, "policeHandAss", "lockCar"},
                   Hand{keys::lockOpen, keys::boatHandAss, "boathandAss", "boatLock"},
                   Hand{keys::HeliUnlock, keys::HeliHandAss, "helihandAss", "heliLock"}}) {
        SCOPED_TRACE(h.hand);
        // The first of three visits, with the vehicle still locked: a lock and no hand. It must
        // not use up the hand, which the second visit, after the unlock, has to show.
        openSelection();
        EXPECT_FALSE(isActive(h.hand));
        EXPECT_TRUE(isActive(h.lock));
        settings().set(h.key, 1);
        openSelection();
        EXPECT_TRUE(isActive(h.hand));
        EXPECT_FALSE(isActive(h.lock));
        EXPECT_EQ(settings().get(h.handKey), 1);
        // The hand has been stored as shown, so the third visit has neither hand nor lock.
        openSelection();
        EXPECT_FALSE(isActive(h.hand));
        EXPECT_FALSE(isActive(h.lock));
    }
}

TEST_F(VehicleSelectionTest, BackGoesToTheMainMenu) {
    openSelection();
    tap("forBack");
    // The clip here is "buttonClick", a different name from the "buttonClicked" of the vehicles.
    EXPECT_EQ(playedOn("effectSource2", "buttonClick"), 1);
    EXPECT_EQ(gm().loading, scene::MainMenu);
    EXPECT_EQ(sceneIndex(), scene::Loading);
}

}  // namespace
