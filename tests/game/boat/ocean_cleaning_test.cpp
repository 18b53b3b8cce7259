// Scenes 11 and 12: the polluted sea's clock, and the picking (one piece a tap, none on the boat's way
// to a piece or after its departure, the arrows on the way, the last piece, the departure and the end).
#include <string>
#include <tuple>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/boat/boat_controller.h"
#include "game/boat/garbage_picker.h"
#include "tests/game/spine/game_fixture.h"

namespace {

using PollutedSeaTest = gt::GameTest;

TEST_F(PollutedSeaTest, TheSadFishSwimTwelveSecondsThenThePickingOpensDirectly) {
    open(scene::PollutedSea);
    EXPECT_EQ(playedOn("loopSource", "riverwater"), 1);
    run(2.1f);
    EXPECT_EQ(playedOn("effectSource4", "14"), 1);
    const float start = obj("fish_0").transform().position().x;
    run(1.0f);
    EXPECT_GT(obj("fish_0").transform().position().x, start);
    run(8.8f);
    EXPECT_FALSE(isActive("cav"));
    run(0.2f);
    EXPECT_TRUE(isActive("cav"));
    bool throughLoading = false;
    for (int k = 0; k < 90 && sceneIndex() != scene::OceanCleaning; ++k) {
        frames(1);
        throughLoading = throughLoading || sceneIndex() == scene::Loading;
    }
    EXPECT_EQ(sceneIndex(), scene::OceanCleaning);
    EXPECT_FALSE(throughLoading);
}

class PickingTest : public gt::GameTest {
  protected:
    void SetUp() override {
        gt::GameTest::SetUp();
        open(scene::OceanCleaning);
        picker = onCamera<garbagePicker>();
        controls = obj("boatController").getComponent<boatController>();
        ASSERT_NE(picker, nullptr);
    }

    std::string piece(int k) { return "rubbish_" + std::to_string(k); }
    eng::GameObject& net() { return obj("net2"); }
    bool inTheNet(int k) {
        return picker->items[static_cast<size_t>(k)]->transform().parent() == &net().transform();
    }
    // The boat (and the camera that follows it) brought near piece k, so that it is on screen.
    void sailNear(int k) {
        const float x = picker->items[static_cast<size_t>(k)]->transform().position().x;
        obj("boat").transform().setPosition({x - 6.0f, 2.8f, 0});
        frames(2);
    }
    void pickAndWait(int k) {
        sailNear(k);
        tap(piece(k));
        run(1.1f);
    }

    garbagePicker* picker = nullptr;
    boatController* controls = nullptr;
};

TEST_F(PickingTest, StartsForTheSortingAndCallsTheChildIn) {
    EXPECT_TRUE(analytics().sent({"oceanCleaning_Mode_Started"}));
    EXPECT_EQ(gm().loading, scene::RubbishSorting);
    EXPECT_EQ(playedOn("loopSource", "boatengine"), 1);
    EXPECT_FALSE(isActive("OnDown_0"));
    EXPECT_FALSE(isActive("OnDown_2"));
    run(2.1f);
    EXPECT_EQ(playedOn("effectSource4", "11"), 1);
    run(11.0f);
    EXPECT_EQ(playedOn("effectSource4", "17"), 1);
}

// The boat comes alongside, the arm lifts the piece into the net. A tap on the way is heard: another
// piece is picked next, the same piece again nothing.
TEST_F(PickingTest, OnePieceATapAndOneTappedOnTheWayIsPickedNext) {
    sailNear(0);
    tap(piece(0));
    EXPECT_EQ(picker->count, 1);
    EXPECT_EQ(playedOn("effectSource", "trashtap"), 1);
    EXPECT_FALSE(isActive("cutHand"));
    EXPECT_FALSE(isActive("backImage"));
    EXPECT_TRUE(isActive("OnDown_0"));
    EXPECT_TRUE(isActive("OnDown_2"));
    tap(piece(0));
    EXPECT_EQ(playedOn("effectSource", "trashtap"), 1);
    tap(piece(1));
    EXPECT_EQ(playedOn("effectSource", "trashtap"), 2);
    EXPECT_EQ(picker->count, 1);
    EXPECT_EQ(picker->queued(), 1);
    run(1.1f);
    EXPECT_TRUE(inTheNet(0));
    EXPECT_FALSE(picker->items[0]->transform().child(0).gameObject().activeSelf());
    EXPECT_EQ(playedOn("effectSource", "trashpick"), 1);
    EXPECT_EQ(picker->count, 2);
    run(1.1f);
    EXPECT_TRUE(inTheNet(1));
    EXPECT_EQ(picker->queued(), -1);
    // A picked piece is not picked again.
    tap("net2");
    EXPECT_EQ(picker->count, 2);
}

// With pieces left and none in view, a hand shows the arrow towards the nearest, and the child hears
// where to look, then the arrows' line; the hand goes when a piece is back in view.
TEST_F(PickingTest, NoPieceInViewShowsTheWayToTheNearest) {
    pickAndWait(0);
    run(12.0f);  // past the scene's own arrows line at 13 s
    const int arrowsBefore = playedOn("effectSource4", "17");
    for (auto [x, hand, other] :
         {std::tuple{90.0f, "wayBack", "wayForward"}, std::tuple{-0.2f, "wayForward", "wayBack"}}) {
        SCOPED_TRACE(hand);
        if (x < 0.0f) {
            for (int k = 1; k < 4; ++k) pickAndWait(k);
        }
        obj("boat").transform().setPosition({x, 2.8f, 0});
        ASSERT_TRUE(runUntil([&] { return picker->wayToNearest() != 0; }, 3.0f));
        EXPECT_FALSE(isActive(hand));
        run(garbagePicker::kLostSeconds + 0.1f);
        EXPECT_TRUE(isActive(hand));
        EXPECT_FALSE(isActive(other));
        // Said at the first loss (after a line still sounding), not again within a few seconds.
        EXPECT_TRUE(runUntil(
            [&] { return playedOn("effectSource4", std::to_string(garbagePicker::kLostVoice)) == 1; }, 4.0f));
        run(garbagePicker::kArrowsVoiceAfter);
        EXPECT_EQ(playedOn("effectSource4", "17"), arrowsBefore + 1);
    }
    sailNear(4);
    EXPECT_TRUE(runUntil([&] { return !isActive("wayForward"); }, 1.0f));
    EXPECT_FALSE(isActive("wayBack"));
}

// The boat rocks a little while an arrow is held, as on water.
TEST_F(PickingTest, TheBoatLeansALittle) {
    pickAndWait(0);
    controls->OnDown(boatController::kForwardFar);
    run(0.5f);
    EXPECT_NEAR(obj("boat").transform().localRotation(), boatController::kLean, 0.01f);
    EXPECT_LE(boatController::kLean, 4.0f);
    controls->OnUp1();
}

// The sea's mood is a fish in the water, not in the sky.
TEST_F(PickingTest, TheMoodPicturesLieInTheWater) {
    auto* renderer = engine().system<eng::Renderer>();
    const float waterLine = eng::Camera::main()->worldToScreen({0.0f, -0.9f}).y;
    for (const char* name : {"sad", "happy"}) {
        obj(name).setActive(true);
        eng::Rect r{};
        ASSERT_TRUE(renderer->screenRect(obj(name), r));
        EXPECT_GT(r.y, waterLine) << name;
    }
}

TEST_F(PickingTest, TwoPiecesUnderOneTapAreTwoPicks) {
    sailNear(0);
    const eng::Vec3 at = picker->items[0]->transform().position();
    eng::Tween::kill(*picker->items[1]);
    picker->items[1]->transform().setPosition(at);
    frames(1);
    tap(piece(0));
    run(1.1f);
    EXPECT_EQ(picker->count, 1);
    EXPECT_TRUE(inTheNet(0));
    tap(piece(1));
    run(1.1f);
    EXPECT_EQ(picker->count, 2);
    EXPECT_TRUE(inTheNet(1));
}

// An arrow pressed while the boat is on its way stops the boat's own tweens; the pick goes on.
TEST_F(PickingTest, AnArrowOnTheWayDoesNotLoseThePiece) {
    pickAndWait(0);
    sailNear(1);
    tap(piece(1));
    controls->OnDown(boatController::kBack);
    frames(3);
    controls->OnUp1();
    run(1.1f);
    EXPECT_TRUE(inTheNet(1));
    EXPECT_FALSE(picker->picking());
}

// A piece drifting under an arrow: the press is the arrow's, not a pick.
TEST_F(PickingTest, APressOnAnArrowPicksNothingUnderIt) {
    pickAndWait(0);
    eng::GameObject& drifting = *picker->items[1];
    eng::Tween::kill(drifting);
    eng::Rect arrow{};
    ASSERT_TRUE(engine().system<eng::Renderer>()->screenRect(obj("OnDown_0"), arrow));
    const eng::Vec2 under =
        eng::Camera::main()->screenToWorld({arrow.x + arrow.w * 0.5f, arrow.y + arrow.h * 0.5f});
    drifting.transform().setPosition({under.x, under.y, 0});
    frames(1);
    tap("OnDown_0");
    run(1.1f);
    EXPECT_EQ(picker->count, 1);
    EXPECT_FALSE(inTheNet(1));
}

TEST_F(PickingTest, TapsWhilePausedDoNothing) {
    sailNear(0);
    gm().ForPause = true;
    tap(piece(0));
    gm().ForPause = false;
    EXPECT_EQ(picker->count, 0);
}

// After the last piece the boat leaves once, whatever is tapped; the sea turns happy and the sorting
// opens through the loading scene. With fewer pieces in the scene the last of them ends it too.
TEST_F(PickingTest, TheLastPieceSendsTheBoatOff) {
    picker->items.resize(3);
    for (int k = 0; k < 3; ++k) pickAndWait(k);
    EXPECT_EQ(picker->count, 3);
    EXPECT_TRUE(picker->isMove);
    EXPECT_TRUE(analytics().sent({"boatRescue_Mode_End"}));
    EXPECT_FALSE(isActive("OnDown_0"));
    EXPECT_FALSE(isActive("OnDown_2"));
    // A press on where the arrows were, and a tap on open water: nothing.
    tap("sad");
    EXPECT_EQ(picker->count, 3);
    run(4.6f);
    EXPECT_FALSE(isActive("boat"));
    EXPECT_TRUE(isActive("happy"));
    EXPECT_FALSE(isActive("sad"));
    EXPECT_EQ(playedOn("effectSource4", "13"), 1);
    EXPECT_EQ(playedOn("effectSource2", "yay"), 1);
    EXPECT_EQ(playedOn("effectSource3", "confetWin"), 1);
    EXPECT_TRUE(runUntilScene(scene::Loading, 5.5f));
    EXPECT_EQ(gm().loading, scene::RubbishSorting);
}

// Each piece the arm lifts lies in a spot of its own in the net, the first in the first spot: three side
// by side across the net's middle, left to right, then a row above them.
TEST_F(PickingTest, EachPieceLiesInItsOwnSpotInTheNet) {
    std::vector<eng::Vec3> at;
    for (int k = 0; k < 4; ++k) {
        pickAndWait(k);
        ASSERT_TRUE(inTheNet(k));
        at.push_back(picker->items[static_cast<size_t>(k)]->transform().localPosition());
    }
    EXPECT_FLOAT_EQ(at[1].y, at[0].y);
    EXPECT_FLOAT_EQ(at[2].y, at[0].y);
    EXPECT_LT(at[0].x, at[1].x);
    EXPECT_LT(at[1].x, at[2].x);
    EXPECT_NEAR(at[0].x + at[2].x, 0.0f, 1e-4f) << "the first row is centred on the net";
    EXPECT_FLOAT_EQ(at[3].x, at[0].x);
    EXPECT_GT(at[3].y, at[0].y);
}

TEST_F(PickingTest, TheSeventhPickCheersAndTheWholeSeaIsSeventeenPieces) {
    EXPECT_EQ(picker->items.size(), 17u);
    for (int k = 0; k < 7; ++k) pickAndWait(k);
    EXPECT_EQ(playedOn("effectSource4", "12"), 1);
}

}  // namespace
