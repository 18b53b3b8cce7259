// Scene 2's raids: the bank's banknote bursts and the shop's glass, as a child meets them on a first and
// a second visit.
#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "game/police/coins_generator.h"
#include "game/police/robbery_cut_scene_handler.h"
#include "game/spine/game_fixture.h"

namespace {

class RobberyTest : public gt::GameTest {
  protected:
    void openRaid(bool bank) {
        gm().forBank = bank;
        gm().forJew = !bank;
        open(scene::PoliceChase);
    }
    int notesAlive() { return obj("MoneySpawn").transform().childCount(); }
    // Counts the notes the generator makes from here on.
    void countNotes() {
        CoinsGenerator& gen = *CoinsGenerator::instance;
        gen.coin = [made = &made, make = gen.coin](eng::Scene& s,
                                                   eng::GameObject& parent) -> eng::GameObject& {
            ++*made;
            return make(s, parent);
        };
    }
    // Runs `seconds`, noting the most notes alive at once.
    void watch(float seconds) {
        for (int k = 0; k < static_cast<int>(seconds / kDt + 0.5f); ++k) {
            frames(1);
            mostAlive = std::max(mostAlive, notesAlive());
        }
    }
    int made = 0;
    int mostAlive = 0;
    int panesBroken() {
        int n = 0;
        for (int k = 0; k < RobberyCutSceneHandler::kPanes; ++k)
            n += isActive("pane" + std::to_string(k)) ? 1 : 0;
        return n;
    }
    RobberyCutSceneHandler& shop() {
        return *obj("jew/cutScene/dino").getComponent<RobberyCutSceneHandler>();
    }
};

// The safe opens at 2.2 s and the burst starts at 2.5 s: twenty notes, the first one interval (0.125 s)
// later, each gone 2.3 s after it appeared; a second Add during the burst makes twenty more.
TEST_F(RobberyTest, ABurstIsTwentyNotesThatAreGoneAfterTheirTimeAndASecondAddIsItsOwn) {
    openRaid(true);
    ASSERT_NE(CoinsGenerator::instance, nullptr);
    countNotes();
    run(2.6f);
    EXPECT_EQ(made, 0) << "the first note waits one interval";
    watch(0.05f);
    EXPECT_EQ(made, 1);
    watch(2.35f);
    EXPECT_EQ(made, 20);
    EXPECT_LT(mostAlive, 20) << "the first notes are gone before the last ones come";
    watch(2.4f);
    EXPECT_EQ(made, 20);
    EXPECT_EQ(notesAlive(), 0);

    CoinsGenerator::instance->Add();
    watch(1.0f);
    CoinsGenerator::instance->Add();
    watch(5.0f);
    EXPECT_EQ(made, 60);
    EXPECT_EQ(notesAlive(), 0);
}

// The generator of a scene that has gone is not left behind for the next raid's bursts.
TEST_F(RobberyTest, TheGeneratorGoesWithItsScene) {
    openRaid(true);
    ASSERT_NE(CoinsGenerator::instance, nullptr);
    open(scene::CatchResults);
    EXPECT_EQ(CoinsGenerator::instance, nullptr);
    openRaid(false);
    EXPECT_EQ(CoinsGenerator::instance, nullptr) << "the shop has no banknotes";
}

// The thief's five landings break the panes last to first; the call after the last pane sends him for
// the crown. A second visit to the shop starts with every pane whole and breaks them all again.
TEST_F(RobberyTest, EachLandingBreaksAPaneThenTheCrownIsTakenAndASecondVisitBreaksThemAnew) {
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit == 0 ? "first visit" : "second visit");
        openRaid(false);
        EXPECT_EQ(RobberyCutSceneHandler::i, RobberyCutSceneHandler::kPanes - 1);
        EXPECT_EQ(panesBroken(), 0);
        EXPECT_TRUE(isActive("jew/cutScene/Glass"));
        run(0.65f);
        EXPECT_EQ(panesBroken(), 1);
        EXPECT_TRUE(isActive("pane4")) << "the pane nearest the thief goes first";
        run(2.5f);
        EXPECT_EQ(panesBroken(), 5);
        EXPECT_EQ(RobberyCutSceneHandler::i, -1);
        open(scene::CatchResults);
    }

    openRaid(false);
    run(3.2f);
    const int voices = playedOn("effectSource4", "1");
    shop().ShatterGlass();
    run(4.2f);
    EXPECT_FALSE(isActive("jew/cutScene/crown"));
    EXPECT_TRUE(isActive("orgCrown"));
    EXPECT_EQ(playedOn("effectSource4", "1"), voices + 1) << "the voice says the crown is gone";
}

// The crown lands in the thief's hands in the shop (8 s) and goes with him as he walks off: it is carried,
// not left on the floor where it landed.
TEST_F(RobberyTest, TheCrownLeavesTheShopWithTheThief) {
    openRaid(false);
    eng::Transform& crown = obj("jew/cutScene/crown").transform();
    eng::Transform& thief = obj("jew/cutScene/dino").transform();
    run(8.1f);
    const eng::Vec3 landed = crown.position();
    const float inHands = landed.x - thief.position().x;
    run(1.0f);
    EXPECT_TRUE(crown.gameObject().activeInHierarchy());
    EXPECT_LT(crown.position().x, landed.x - 2.0f) << "left where it landed";
    EXPECT_NEAR(crown.position().x - thief.position().x, inHands, 0.01f);
}

}  // namespace
