// Scenes 9 and 10: the accident's story and the pony rescue (the arrows and their limits, the arrival,
// the tap on the pony, the pull held and let go, the end).
#include <cmath>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/time.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/services/stored_settings.h"
#include "game/boat/boat_controller.h"
#include "game/boat/boat_pieces.h"
#include "game/boat/box.h"
#include "game/core/stored_keys.h"
#include "tests/game/spine/game_fixture.h"

namespace {

using AccidentTest = gt::GameTest;

TEST_F(AccidentTest, TheBoatHitsTheLogThePonyFallsAndTheRescueOpensDirectly) {
    open(scene::BoatAccident);
    EXPECT_EQ(playedOn("loopSource", "riverwater"), 1);
    run(7.9f);
    EXPECT_TRUE(isActive("pony"));
    EXPECT_EQ(playedOn("effectSource", "boatHit"), 0);
    run(0.3f);
    EXPECT_EQ(playedOn("effectSource", "boatHit"), 1);
    EXPECT_EQ(playedOn("effectSource4", "19"), 1);
    EXPECT_TRUE(isActive("splash_bow"));
    // The shake leaves the camera within its square around the rig.
    const eng::Vec3 cam = obj("Main Camera").transform().localPosition();
    EXPECT_LE(std::abs(cam.x), 0.2f + 1e-4f);
    EXPECT_LE(std::abs(cam.y), 0.2f + 1e-4f);
    run(0.8f);
    EXPECT_FALSE(isActive("pony"));
    EXPECT_TRUE(isActive("pony2"));
    EXPECT_EQ(playedOn("effectSource2", "catMew"), 1);
    EXPECT_FALSE(isActive("back"));
    run(3.1f);
    EXPECT_TRUE(isActive("back"));
    bool throughLoading = false;
    for (int k = 0; k < 120 && sceneIndex() != scene::PonyRescue; ++k) {
        frames(1);
        throughLoading = throughLoading || sceneIndex() == scene::Loading;
    }
    EXPECT_EQ(sceneIndex(), scene::PonyRescue);
    EXPECT_FALSE(throughLoading);
}

class PonyRescueTest : public gt::GameTest {
  protected:
    void SetUp() override {
        gt::GameTest::SetUp();
        open(scene::PonyRescue);
        rescue = obj("boat").getComponent<box>();
        controls = obj("boatController").getComponent<boatController>();
        ASSERT_NE(rescue, nullptr);
        ASSERT_NE(controls, nullptr);
    }

    float boatX() { return obj("boat").transform().position().x; }
    float endX() { return obj("end").transform().localPosition().x; }

    // The forward arrow held until the boat has reached the pony (the arrows go then).
    void sailToPony() {
        controls->OnDown(boatController::kForwardNear);
        for (int k = 0; k < 1500 && isActive("OnDown_1"); ++k) frames(1);
        ASSERT_FALSE(isActive("OnDown_1")) << "the boat never reached the pony; it is at " << boatX();
        frames(15);
    }
    // The tap on the pony, and the time for its climb into the rope's end.
    void ponyIntoTheRing() {
        sailToPony();
        tap("pony");
        run(2.0f);
        ASSERT_TRUE(isActive("pullButton"));
    }

    box* rescue = nullptr;
    boatController* controls = nullptr;
};

TEST_F(PonyRescueTest, StartsTheMissionForTheWash) {
    EXPECT_TRUE(analytics().sent({"boatRescue_Mode_Started"}));
    EXPECT_EQ(gm().loading, scene::VehicleWash);
    EXPECT_EQ(gm().eco, 1);
    EXPECT_EQ(playedOn("loopSource", "boatengine"), 1);
    EXPECT_EQ(playedOn("loopSource2", "riverwater"), 1);
    run(2.1f);
    EXPECT_EQ(playedOn("effectSource4", "15"), 1);
    EXPECT_TRUE(isActive("frwHand"));
}

// Each arrow sails to its limit and never past it; the back arrow wins over a forward one; an
// unknown value and the pause do nothing. The pony's marker is taken away, so the boat runs free.
TEST_F(PonyRescueTest, ArrowsSailToTheirLimits) {
    struct Case {
        const char* what;
        float from;
        int first;
        int second;  // -1: none
        bool paused;
        float expected;
    };
    const Case cases[] = {
        {"back to its limit", 1.5f, boatController::kBack, -1, false, boatController::kBackLimit},
        {"forward to the near limit", 46.0f, boatController::kForwardNear, -1, false,
         boatController::kNearLimit},
        {"forward to the far limit", 64.0f, boatController::kForwardFar, -1, false,
         boatController::kFarLimit},
        {"back and forward together", 1.5f, boatController::kForwardNear, boatController::kBack, false,
         boatController::kBackLimit},
        {"an arrow the game has not", 10.0f, 5, -1, false, 10.0f},
        {"while paused", 10.0f, boatController::kForwardNear, -1, true, 10.0f},
    };
    obj("Forboat").setActive(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        controls->OnUp1();
        obj("boat").transform().setPosition({c.from, 2.8f, 0});
        gm().ForPause = c.paused;
        controls->OnDown(c.first);
        if (c.second >= 0) controls->OnDown(c.second);
        run(3.0f);
        EXPECT_FLOAT_EQ(boatX(), c.expected);
        gm().ForPause = false;
    }
    // Letting go of either arrow stops the boat and sets it upright.
    controls->OnDown(boatController::kForwardNear);
    run(0.5f);
    EXPECT_NEAR(obj("boat").transform().rotation(), boatController::kLean, 0.01f);
    controls->OnUp1();
    const float stopped = boatX();
    run(0.5f);
    EXPECT_FLOAT_EQ(boatX(), stopped);
    EXPECT_NEAR(obj("boat").transform().rotation(), 0.0f, 0.01f);
}

TEST_F(PonyRescueTest, TheForwardArrowsHideTheHandAndTheBackArrowDoesNot) {
    ASSERT_TRUE(isActive("frwHand"));
    controls->OnDown(boatController::kBack);
    controls->OnUp1();
    EXPECT_TRUE(isActive("frwHand"));
    controls->OnDown(boatController::kForwardFar);
    EXPECT_FALSE(isActive("frwHand"));
}

// At the pony the arrows go, and the boat stops upright: a hidden button sends no release. Only the
// first contact counts: the boat sailing off past the marker brings nothing back.
TEST_F(PonyRescueTest, ArrivesOnceWhereTheRopeReachesThePony) {
    sailToPony();
    EXPECT_NEAR(boatX(), boatController::kNearLimit, 0.15f);
    EXPECT_FALSE(controls->fort);
    EXPECT_NEAR(obj("boat").transform().rotation(), 0.0f, 0.01f);
    EXPECT_TRUE(isActive("popUp"));
    EXPECT_TRUE(isActive("rope"));
    EXPECT_TRUE(isActive("ponyhandInd"));
    EXPECT_EQ(playedOn("effectSource4", "21"), 1);
    EXPECT_TRUE(rescue->start_);

    tap("pony");
    EXPECT_FALSE(isActive("popUp"));
    rescue->onTriggerEnter(*obj("Forboat").getComponent<eng::Collider>());
    EXPECT_EQ(rescue->count, 2);
    EXPECT_FALSE(isActive("popUp"));
    EXPECT_EQ(playedOn("effectSource4", "21"), 1);
    EXPECT_FALSE(rescue->start_);
    // The rope's end lands at the pony.
    run(2.0f);
    const eng::Vec3 ring = obj("end").transform().position();
    EXPECT_NEAR(ring.x, box::kPonyX, 0.2f);
    EXPECT_NEAR(ring.y, box::kPonyY, 0.4f);
}

TEST_F(PonyRescueTest, OnlyATapOnThePonyThrowsTheRope) {
    sailToPony();
    tapWorld({box::kPonyX - 4.0f, -3.0f});
    tapWorld({box::kPonyX + 3.0f, 3.0f});
    run(1.5f);
    EXPECT_TRUE(isActive("popUp"));
    EXPECT_FALSE(isActive("pullButton"));
    tap("pony");
    run(1.2f);
    EXPECT_EQ(playedOn("effectSource", "poolSound"), 1);
    run(0.8f);
    EXPECT_TRUE(isActive("ponyInside"));
    EXPECT_FALSE(isActive("pony"));
    EXPECT_EQ(playedOn("effectSource4", "20"), 1);
}

// Let go early, the rope's end stays where it is; held again, it comes on to the boat, and the pony
// is aboard once.
TEST_F(PonyRescueTest, ThePullStopsWhenLetGoAndEndsTheLevelAtTheBoat) {
    ponyIntoTheRing();
    const float thrown = endX();
    rescue->Down();
    EXPECT_EQ(playedOn("loopSource3", "ropePulling"), 1);
    EXPECT_FALSE(isActive("pullHand"));
    run(2.0f);
    const float pulled = endX();
    EXPECT_NEAR(thrown - pulled, 2.0f * rescue->moveSpeed, 0.05f);
    rescue->up();
    EXPECT_TRUE(isActive("pullHand"));
    run(2.0f);
    EXPECT_FLOAT_EQ(endX(), pulled);
    EXPECT_EQ(settings().getInt(keys::CleanOpen), 0);

    rescue->Down();
    run((pulled - box::kPulledX) / rescue->moveSpeed + 0.1f);
    EXPECT_TRUE(rescue->forCheck);
    run(0.9f);
    EXPECT_TRUE(rescue->reach);
    EXPECT_EQ(settings().getInt(keys::CleanOpen), 1);
    EXPECT_TRUE(analytics().sent({"boatRescue_Mode_End"}));
    EXPECT_FALSE(isActive("pullButton"));
    EXPECT_FALSE(isActive("rope"));
    EXPECT_EQ(playedOn("effectSource2", "yay"), 1);
    EXPECT_EQ(playedOn("effectSource", "winLevel"), 1);
    EXPECT_EQ(playedOn("effectSource3", "confetWin"), 1);
    // The pull button went from under the finger: the rope's sound stops with it.
    EXPECT_FALSE(sound().loopSource3->isPlaying());
    EXPECT_EQ(obj("ponyInside").transform().parent(), &obj("boat").transform());
    // The boat sails off, and the wash opens through the loading scene.
    EXPECT_TRUE(runUntilScene(scene::Loading, 4.0f));
    EXPECT_EQ(gm().loading, scene::VehicleWash);
}

// The rope leaves from the bow, ahead of the cabin, and reaches forward to the pony, never back
// through the boat.
TEST_F(PonyRescueTest, TheRopeRunsFromTheBowToThePony) {
    sailToPony();
    tap("pony");
    run(2.0f);
    const eng::Transform& boat = obj("boat").transform();
    const float anchor = obj("ropeAnchor").transform().position().x - boat.position().x;
    EXPECT_GT(anchor, boatScene::kBoatSize.x * 0.3f);
    EXPECT_LT(anchor, boatScene::kBoatSize.x * 0.5f);
    EXPECT_GT(obj("end").transform().position().x, obj("ropeAnchor").transform().position().x);
}

// Safe in the ring, the pony has no more worried faces rising where it was; none are left at the end.
TEST_F(PonyRescueTest, TheWorriesStopWhenThePonyIsSafe) {
    auto& worries = *obj("emojis").getComponent<eng::ParticleSystem>();
    EXPECT_TRUE(worries.isPlaying());
    ponyIntoTheRing();
    EXPECT_FALSE(worries.isPlaying());
    rescue->Down();
    run((endX() - box::kPulledX) / rescue->moveSpeed + 1.0f);
    ASSERT_TRUE(rescue->reach);
    EXPECT_FALSE(worries.isAlive());
}

// The swimming pony's picture ends in a wave round its neck: no straight edge, no box at its bottom
// corners (its water patch was a rectangle outlined on the river).
TEST(PonyPicture, HasNoBoxUnderThePony) {
    const eng::AssetManifest::Entry* e = gt::manifest().findPicture("boat_pony_swimming");
    ASSERT_NE(e, nullptr);
    SDL_Surface* raw = IMG_Load(gt::manifest().fullPath(*e).c_str());
    ASSERT_NE(raw, nullptr);
    SDL_Surface* image = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(image, nullptr);
    const int corner = image->h / 16;
    int opaque = 0;
    for (int y = image->h - corner; y < image->h; ++y) {
        const auto* row = static_cast<const Uint8*>(image->pixels) + y * image->pitch;
        for (int x = 0; x < image->w; ++x) opaque += row[4 * x + 3] > 32 ? 1 : 0;
    }
    SDL_FreeSurface(image);
    EXPECT_EQ(opaque, 0);
}

}  // namespace

namespace {

// Reversing from the start: the boat stops at its back limit, on its water, with water to the view's
// edge, in both scenes the arrows drive (the accident, scene 9, has no arrows).
class ReversingTest : public gt::GameTest, public ::testing::WithParamInterface<int> {};

TEST_P(ReversingTest, TheBoatCannotLeaveItsWater) {
    open(GetParam());
    auto* controls = obj("boatController").getComponent<boatController>();
    controls->OnDown(boatController::kBack);
    run(20.0f);
    const float x = obj("boat").transform().position().x;
    EXPECT_NEAR(x, boatController::kBackLimit, 1e-4f);
    // The water's first tile reaches past the left edge of the widest view (20:9) held on the boat.
    const eng::Vec3 firstTile = obj("Water/water_0").transform().position();
    const float halfWide = 5.625f * 20.0f / 9.0f;
    EXPECT_LT(firstTile.x - 5.0f, x - 0.6f * halfWide);
    EXPECT_NEAR(obj("boat").transform().position().y, boatScene::kBoatRootY, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Boat, ReversingTest, ::testing::Values(scene::PonyRescue, scene::OceanCleaning));

}  // namespace
