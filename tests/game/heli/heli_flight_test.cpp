// The helicopter's four-button flight: each held direction to its limit, two at once, the tilt and the
// rotor, the zoom while flying sideways; and the stadium's flight as the same model with its own limits.
#include <cmath>
#include <string>

#include "engine/fx/animator.h"
#include "engine/render/camera.h"
#include "game/driving/heli_controller.h"
#include "game/spine/game_fixture.h"
#include "support/allocation_counter.h"

namespace {

// The stadium's flight: nothing but its limits and its arrival differ.
class StadiumFlight : public HeliController {
  public:
    int arrivals = 0;

  protected:
    // Runs after a sideways step and counts while the helicopter stands at or past its right
    // limit. Nothing latches here, so holding right at the limit adds one per step instead of one
    // per arrival.
    void afterSidewaysStep() override {
        if (Heli->transform().position().x >= limits.right) ++arrivals;
    }
};

class HeliFlightTest : public gt::GameTest {
  protected:
    // The helicopter is switched on by hand so that a test can place and fly it at once, without
    // waiting for the story to bring it in.
    void SetUp() override {
        gt::GameTest::SetUp();
        open(scene::HelicopterMission);
        flight = obj("HeliFlight").getComponent<HeliController>();
        ASSERT_NE(flight, nullptr);
        helli = &obj("helli");
        helli->setActive(true);
    }
    void placeAt(float x, float y) { helli->transform().setPosition({x, y, 0}); }
    eng::Vec3 at() const { return helli->transform().position(); }
    float cameraSize() const { return eng::Camera::main()->orthographicSize(); }
    std::string rotorState() const { return flight->fan->getComponent<eng::Animator>()->currentState(); }

    HeliController* flight = nullptr;
    eng::GameObject* helli = nullptr;
};

// One held button with its start, the resting place it must reach and the rotor state while held.
// Buttons 0 and 1 fly left and right, 2 and 3 up and down.
struct Hold {
    int button;
    float startX, startY;
    float wantX, wantY;
    const char* rotor;
};

TEST_F(HeliFlightTest, EachButtonHeldStopsAtItsLimitAndStaysThere) {
    const Hold holds[] = {
        {0, -3.0f, -4.5f, -7.0f, -4.5f, "tyreback"},
        {1, 96.0f, -4.5f, 100.0f, -4.5f, "tyreforward"},
        {2, 10.0f, -4.8f, 10.0f, -3.9f, "tyreforward"},
        {3, 10.0f, -4.0f, 10.0f, -5.0f, "tyreback"},
        // Below the band, down brings it up to the down limit.
        {3, 10.0f, -6.0f, 10.0f, -5.0f, "tyreback"},
    };
    for (const Hold& h : holds) {
        SCOPED_TRACE("button " + std::to_string(h.button) + " from y " + std::to_string(h.startY));
        placeAt(h.startX, h.startY);
        flight->OnDown(h.button);
        frames(1);
        EXPECT_EQ(rotorState(), h.rotor);
        // Long enough to reach the limit and then push against it: the climb from -4.8 to -3.9 at
        // two units a second takes only 0.45 seconds.
        run(3.0f);
        EXPECT_FLOAT_EQ(at().x, h.wantX);
        EXPECT_FLOAT_EQ(at().y, h.wantY);
        EXPECT_EQ(at().z, 0.0f);
        // Each axis has its own release: OnUp1 ends left or right, OnUp2 ends up or down.
        if (h.button < 2)
            flight->OnUp1();
        else
            flight->OnUp2();
        frames(1);
        EXPECT_EQ(rotorState(), "tyreidle");
        const eng::Vec3 rest = at();
        run(1.0f);
        EXPECT_EQ(at().x, rest.x);
        EXPECT_EQ(at().y, rest.y);
    }
}

TEST_F(HeliFlightTest, SpeedsAreConstantSidewaysAndTwoUnitsASecondUpAndDown) {
    placeAt(0.0f, -5.0f);
    flight->OnDown(1);
    flight->OnDown(2);
    run(0.5f);
    EXPECT_NEAR(at().x, flight->speed * 0.5f, 0.02f);
    // Half a second at two units a second climbs 1.0, to -4.0, which stays just below the upper
    // limit of -3.9, so the limit does not distort the measured speed.
    EXPECT_NEAR(at().y, -5.0f + 1.0f, 0.01f);
}

TEST_F(HeliFlightTest, OfTwoOppositeButtonsLeftAndUpWin) {
    // Starts between the limits on both axes, so either button of a pair would have room to move
    // it.
    placeAt(20.0f, -4.5f);
    flight->OnDown(1);
    flight->OnDown(0);
    flight->OnDown(3);
    flight->OnDown(2);
    run(0.5f);
    EXPECT_LT(at().x, 20.0f);
    EXPECT_GT(at().y, -4.5f);
}

TEST_F(HeliFlightTest, SidewaysTiltsTheNoseAndTheReleaseLevelsItAtOnce) {
    placeAt(10.0f, -4.5f);
    flight->OnDown(1);
    run(0.3f);
    EXPECT_NEAR(helli->transform().rotation(), -HeliController::kTilt, 0.01f);
    flight->OnUp1();
    frames(2);
    EXPECT_NEAR(helli->transform().rotation(), 0.0f, 0.01f);
    flight->OnDown(0);
    run(0.3f);
    EXPECT_NEAR(helli->transform().rotation(), HeliController::kTilt, 0.01f);
    // A release with no press is harmless.
    flight->OnUp1();
    flight->OnUp1();
    flight->OnUp2();
    frames(2);
    EXPECT_NEAR(helli->transform().rotation(), 0.0f, 0.01f);
}

TEST_F(HeliFlightTest, TheViewWidensToSevenWhileSidewaysAndNarrowsToSixThreeTimesAsFast) {
    eng::Camera::main()->setOrthographicSize(6.0f);
    placeAt(0.0f, -4.5f);
    flight->OnDown(1);
    run(0.5f);
    // Widening runs at one unit a second, so half a second gives 6.5; the next full second would
    // give 7.5 and is held at 7.
    EXPECT_NEAR(cameraSize(), 6.5f, 0.03f);
    run(1.0f);
    EXPECT_FLOAT_EQ(cameraSize(), 7.0f);
    flight->OnUp1();
    // Narrowing runs at three units a second, so a sixth of a second takes off 0.5, from 7 to 6.5.
    run(1.0f / 6.0f);
    EXPECT_NEAR(cameraSize(), 6.5f, 0.06f);
    run(0.5f);
    EXPECT_FLOAT_EQ(cameraSize(), 6.0f);
    // Up and down leave the view alone.
    flight->OnDown(2);
    run(0.5f);
    EXPECT_FLOAT_EQ(cameraSize(), 6.0f);
}

TEST_F(HeliFlightTest, AFrameOfTheFlightAllocatesNothing) {
    ASSERT_TRUE(runUntilActive("controls", 60.0f));  // the story's own steps done
    placeAt(0.0f, -4.8f);
    flight->OnDown(1);
    flight->OnDown(2);
    run(0.5f);
    // The half second flown before this keeps the cost of starting the movement out of the count.
    // Counting ends before the check, so the test's own work is not measured either.
    allocations = 0;
    counting = true;
    run(1.0f);
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
}

TEST_F(HeliFlightTest, NothingMovesWhileTheGameIsPaused) {
    placeAt(0.0f, -4.5f);
    flight->OnDown(1);
    flight->OnDown(2);
    gm().ForPause = true;
    run(0.5f);
    EXPECT_EQ(at().x, 0.0f);
    EXPECT_EQ(at().y, -4.5f);
    gm().ForPause = false;
}

TEST_F(HeliFlightTest, TheStadiumFlightIsTheSameModelWithItsOwnLimitsAndArrival) {
    auto& stadium = obj("HeliFlight").addComponent<StadiumFlight>();
    // Both components would otherwise drive the same helicopter. The new one gets its references,
    // speed and limits by hand before its first frame.
    flight->setEnabled(false);
    stadium.Heli = helli;
    stadium.fan = flight->fan;
    stadium.speed = 20.0f;
    stadium.limits = HeliController::kStadiumLimits;
    frames(1);
    placeAt(225.0f, -3.0f);
    stadium.OnDown(1);
    stadium.OnDown(2);
    run(1.0f);
    // At speed 20 the five units to 230 take a quarter of a second, so the rest of the second is
    // spent at the limit, where arrivals keep adding up.
    EXPECT_NEAR(at().x, 230.0f, 1e-4f);
    EXPECT_NEAR(at().y, -1.0f, 1e-4f);
    EXPECT_GT(stadium.arrivals, 1);  // every frame at the limit: the stadium guards its own step
    stadium.OnUp1();
    stadium.OnUp2();
    stadium.OnDown(3);
    run(2.0f);
    // Two seconds down from -1 would reach -5, but the stadium's lower limit holds it at -3.9.
    EXPECT_NEAR(at().y, -3.9f, 1e-4f);
    const int arrived = stadium.arrivals;
    stadium.OnDown(0);
    run(0.5f);
    EXPECT_EQ(stadium.arrivals, arrived);  // only a step to the right arrives
}

}  // namespace
