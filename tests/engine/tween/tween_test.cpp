/*
 * Tests single tweens in two groups: TweenMotion checks the values they write, TweenLifetime when
 * they stop and which callbacks still fire. A test starts tweens through the static Tween
 * functions, advances whole 1/8 s frames with run(), then compares positions, angles, colours or
 * counters with values worked out by hand. Most motions are Linear, so that the expected value is
 * the plain fraction of time passed. Both groups share the fixture's scene with objects "a" and
 * "b", and tests that loop over cases clear the tweens between rounds.
 */
#include "engine/tween/tween.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "tween_fixture.h"

namespace eng::testing {
namespace {

using TweenMotion = TweenFixture;

TEST_F(TweenMotion, UnnamedEaseIsOutQuadAndTheEndIsExact) {
    Tween::moveX(obj("a"), 8.0f, 1.0f);
    run(0.5f);
    EXPECT_FLOAT_EQ(obj("a").transform().position().x, 6.0f);  // OutQuad(0.5) = 0.75
    run(0.5f);
    // EXPECT_EQ and not a float tolerance: the last step must land on the target itself, with no
    // rounding left from the interpolation.
    EXPECT_EQ(obj("a").transform().position().x, 8.0f);
}

TEST_F(TweenMotion, StartValueIsReadWhenTheDelayHasPassed) {
    GameObject& a = obj("a");
    // The delay ends at 0.5 s, where the start is read as 4. Half a second later x is half way
    // from 4 to 10, so 7; a start read at creation would give 5.
    Tween::moveX(a, 10.0f, 1.0f).delay(0.5f).ease(Ease::Linear);
    run(0.25f);
    // Something else moves the object during the delay; the tween leaves it alone until then.
    a.transform().setPosition({4.0f, 1.0f, 0.0f});
    run(0.25f);
    EXPECT_EQ(a.transform().position().x, 4.0f);
    run(0.5f);
    EXPECT_FLOAT_EQ(a.transform().position().x, 7.0f);
    EXPECT_EQ(a.transform().position().y, 1.0f);  // one-axis move keeps the others
    run(0.5f);
    EXPECT_FLOAT_EQ(a.transform().position().x, 10.0f);
}

// Delays of whole frames: the frame in which the delay runs out reads the start value, so the run
// ends exactly delay + duration after the start, and a move made after that frame is overwritten.
TEST_F(TweenMotion, ADelayEndingOnAFrameStartsTheTweenInThatFrame) {
    GameObject& a = obj("a");
    bool done = false;
    Tween::moveX(a, 10.0f, 0.5f).delay(0.25f).ease(Ease::Linear).onComplete([&] { done = true; });
    run(0.25f);
    // Comes too late to count: the start value 0 was taken in the frame just run. Half way is
    // therefore 5, where a start of 4 would give 7.
    a.transform().setPosition({4.0f, 0.0f, 0.0f});
    run(0.25f);
    EXPECT_FLOAT_EQ(a.transform().position().x, 5.0f) << "started from 0 at 0.25 s, half way at 0.5 s";
    EXPECT_FALSE(done);
    run(0.25f);
    EXPECT_TRUE(done) << "ends at 0.75 s, not a frame later";
    EXPECT_EQ(a.transform().position().x, 10.0f);
}

TEST_F(TweenMotion, LocalKindsWorkUnderAParent) {
    GameObject& a = obj("a");
    GameObject& b = obj("b");
    a.transform().setPosition({10.0f, 0.0f, 0.0f});
    // With false, b keeps its local position of zero under the new parent and does not hold its
    // place in the world.
    b.transform().setParent(&a.transform(), false);
    Tween::localMove(b, {2.0f, 4.0f, 0.0f}, 1.0f).ease(Ease::Linear);
    // The parent grows while its child moves, which must not leak into the child's local values.
    Tween::scale(a, 3.0f, 1.0f).ease(Ease::Linear);
    // Changes one axis only; x and z have to stay at 1.
    Tween::scaleY(b, 0.5f, 1.0f).ease(Ease::Linear);
    run(1.0f);
    EXPECT_EQ(b.transform().localPosition(), Vec3(2.0f, 4.0f, 0.0f));
    EXPECT_EQ(a.transform().localScale(), Vec3(3.0f, 3.0f, 3.0f));
    EXPECT_EQ(b.transform().localScale(), Vec3(1.0f, 0.5f, 1.0f));
}

TEST_F(TweenMotion, JumpArcsOverTheStraightLine) {
    struct Case {
        const char* what;
        Vec3 from, to;
        // Height of the arc above the straight line between the two ends, not above the ground:
        // going from y 1 to 3 with power 1, the middle is 2 + 1 = 3.
        float power;
        int jumps;
        float at;  // seconds into a 2 s Linear jump
        Vec3 expected;
    };
    // The arc is a parabola in each jump, power * 4u(1 - u) with u running from 0 to 1. The
    // quarter case pins that down: 4 * 4 * 0.25 * 0.75 = 3, where a sine would give about 2.83.
    const Case cases[] = {
        {"middle of the first of two jumps", {0, 0, 0}, {4, 0, 0}, 2.0f, 2, 0.5f, {1, 2, 0}},
        {"landing between the jumps", {0, 0, 0}, {4, 0, 0}, 2.0f, 2, 1.0f, {2, 0, 0}},
        {"middle of the second jump", {0, 0, 0}, {4, 0, 0}, 2.0f, 2, 1.5f, {3, 2, 0}},
        {"middle of a rising single jump", {0, 1, 0}, {2, 3, 0}, 1.0f, 1, 1.0f, {1, 3, 0}},
        {"quarter of a single jump", {0, 0, 0}, {0, 0, 0}, 4.0f, 1, 0.5f, {0, 3, 0}},
        {"the end", {0, 1, 0}, {2, 3, 5}, 1.0f, 3, 2.0f, {2, 3, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Most cases stop part way through the jump, and a leftover jump would go on moving a in
        // the next round.
        Tween::killAll();
        GameObject& a = obj("a");
        a.transform().setPosition(c.from);
        Tween::jump(a, c.to, c.power, c.jumps, 2.0f).ease(Ease::Linear);
        run(c.at);
        const Vec3 p = a.transform().position();
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(p.z, c.expected.z, 1e-4f);
    }
}

TEST_F(TweenMotion, LocalJumpMovesInTheParentsSpace) {
    GameObject& a = obj("a");
    GameObject& b = obj("b");
    // The large offset would show up in the result if the jump mixed world and local positions;
    // the local arc peaks at y = 1 whatever the parent's place.
    a.transform().setPosition({100.0f, 50.0f, 0.0f});
    b.transform().setParent(&a.transform(), false);
    Tween::localJump(b, {2.0f, 0.0f, 0.0f}, 1.0f, 1, 1.0f).ease(Ease::Linear);
    run(0.5f);
    EXPECT_NEAR(b.transform().localPosition().x, 1.0f, 1e-5f);
    EXPECT_NEAR(b.transform().localPosition().y, 1.0f, 1e-5f);
}

TEST_F(TweenMotion, RotationTakesTheShortWayUnlessItTurnsBy) {
    struct Case {
        const char* what;
        float from, to;
        bool by;
        float half;  // angle at half time, modulo 360
    };
    // Without "by", the turn is the shortest equivalent one: 350 to 10 goes up by 20 and passes
    // 360 half way, and 760 counts as 40. With "by", the full 360 is kept, although start and end
    // look the same.
    const Case cases[] = {
        {"across zero upwards", 350.0f, 10.0f, false, 0.0f},
        {"across zero downwards", 10.0f, -30.0f, false, 350.0f},
        {"plain", 0.0f, 90.0f, false, 45.0f},
        {"target given as a big angle", 0.0f, 720.0f + 40.0f, false, 20.0f},
        {"a full turn by", 0.0f, 360.0f, true, 180.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tween::killAll();
        GameObject& a = obj("a");
        a.transform().setLocalRotation(c.from);
        if (c.by) {
            Tween::rotateBy(a, c.to, 1.0f).ease(Ease::Linear);
        } else {
            Tween::rotate(a, c.to, 1.0f).ease(Ease::Linear);
        }
        run(0.5f);
        float r = std::fmod(a.transform().rotation(), 360.0f);
        // fmod keeps the sign, so -10 becomes 350 here.
        if (r < 0.0f) r += 360.0f;
        // Folds angles just under a full turn to just under zero, so that 359.9999 compares as
        // close to 0.
        if (r > 359.999f) r -= 360.0f;
        EXPECT_NEAR(r, c.half, 1e-3f);
    }
}

TEST_F(TweenMotion, ColourAndFadeChangeTheTintable) {
    auto* tint = obj("b").getComponent<TintProbe>();
    Tween::color(obj("b"), {1.0f, 1.0f, 0.0f, 0.9f}, 1.0f).ease(Ease::Linear);
    run(0.5f);
    EXPECT_NEAR(tint->c.b, 0.5f, 1e-5f);
    EXPECT_NEAR(tint->c.a, 0.95f, 1e-5f);
    run(0.5f);
    EXPECT_EQ(tint->c, Color(1.0f, 1.0f, 0.0f, 0.9f));

    tint->c = {0.2f, 0.3f, 0.4f, 1.0f};
    // Takes the Tintable itself, where color() above takes the object. Only alpha may change, so
    // red is compared exactly.
    Tween::fade(*tint, 0.0f, 1.0f).ease(Ease::Linear);
    run(0.5f);
    EXPECT_EQ(tint->c.r, 0.2f);
    EXPECT_NEAR(tint->c.a, 0.5f, 1e-5f);
}

TEST_F(TweenMotion, ColourOfAnObjectWithNothingToTintIsRefused) {
    // The refused tween still returns a handle on which onComplete() can be chained; the callback
    // fails the test if it ever runs. The 1.5 s run outlasts the 1 s duration.
    Tween t = Tween::color(obj("a"), Color::clear(), 1.0f).onComplete([] { FAIL(); });
    EXPECT_FALSE(t.active());
    EXPECT_EQ(tweens_->liveCount(), 0);
    run(1.5f);
}

TEST_F(TweenMotion, ValueTweenReadsAfterDelayAndWritesEveryStep) {
    float volume = 1.0f;
    // The first argument is the owner, none here; then come the getter, the setter, the end value
    // and the duration.
    Tween::value(
        nullptr, [&] { return volume; }, [&](float v) { volume = v; }, 0.0f, 1.0f)
        .delay(0.25f)
        .ease(Ease::Linear);
    run(0.125f);
    // Written during the delay, so this is the start value. 0.75 s in, the tween is half way from
    // 0.5 to 0; a start of 1 would give 0.5.
    volume = 0.5f;
    run(0.625f);
    EXPECT_FLOAT_EQ(volume, 0.25f);
}

// Linear x from 0 to 1, 1 s a run, three runs.
struct LoopCase {
    const char* what;
    LoopType type;
    // Number of runs in total, not of repeats; -1 never ends.
    int loops;
    float at;
    // At a boundary between runs, Restart already shows the next run's start, while Yoyo shows the
    // turning point. After the last run the final value stays.
    float x;
    int completions;
};

TEST_F(TweenMotion, LoopsRestartOrYoyoAndCompleteOnceAfterTheLast) {
    // Yoyo plays every second run backwards. At 101.25 s, 101 runs are over and the next one goes
    // back, so x is 1 - 0.25 = 0.75; with Restart it is 0.25.
    const LoopCase cases[] = {
        {"restart, first run", LoopType::Restart, 3, 0.5f, 0.5f, 0},
        {"restart, at the first boundary", LoopType::Restart, 3, 1.0f, 0.0f, 0},
        {"restart, second run", LoopType::Restart, 3, 1.25f, 0.25f, 0},
        {"restart, just before the end", LoopType::Restart, 3, 2.875f, 0.875f, 0},
        {"restart, the end", LoopType::Restart, 3, 3.0f, 1.0f, 1},
        {"restart, well after the end", LoopType::Restart, 3, 5.0f, 1.0f, 1},
        {"yoyo, at the first boundary", LoopType::Yoyo, 3, 1.0f, 1.0f, 0},
        {"yoyo, coming back", LoopType::Yoyo, 3, 1.25f, 0.75f, 0},
        {"yoyo, at the second boundary", LoopType::Yoyo, 3, 2.0f, 0.0f, 0},
        {"yoyo, out again", LoopType::Yoyo, 3, 2.25f, 0.25f, 0},
        {"yoyo, odd count ends on the end", LoopType::Yoyo, 3, 3.0f, 1.0f, 1},
        {"yoyo, even count ends on the start", LoopType::Yoyo, 2, 2.0f, 0.0f, 1},
        {"endless restart, far on", LoopType::Restart, -1, 101.25f, 0.25f, 0},
        {"endless yoyo, far on, going back", LoopType::Yoyo, -1, 101.25f, 0.75f, 0},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.what);
        Tween::killAll();
        GameObject& a = obj("a");
        a.transform().setPosition({});
        int completions = 0;
        Tween::moveX(a, 1.0f, 1.0f).ease(Ease::Linear).loops(c.loops, c.type).onComplete([&] {
            ++completions;
        });
        run(c.at);
        EXPECT_NEAR(a.transform().position().x, c.x, 1e-5f);
        EXPECT_EQ(completions, c.completions);
    }
}

TEST_F(TweenMotion, RunsShorterThanAFrameAreAllCounted) {
    int completions = 0;
    // Three 0.1 s runs take three 1/8 s frames, crossing a boundary every frame.
    Tween::moveX(obj("a"), 1.0f, 0.1f).ease(Ease::Linear).loops(3).onComplete([&] { ++completions; });
    run(0.125f);
    // The time left over is carried into the next run: 0.125 s is one run of 0.1 s plus 0.025 s, a
    // quarter of the second.
    EXPECT_NEAR(obj("a").transform().position().x, 0.25f, 1e-4f);
    run(0.125f);
    EXPECT_EQ(completions, 0);
    run(0.125f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(obj("a").transform().position().x, 1.0f);
}

using TweenLifetime = TweenFixture;

TEST_F(TweenLifetime, KillAllAndKillOfAnObjectStopWithoutCallbacks) {
    GameObject& a = obj("a");
    GameObject& b = obj("b");
    int fired = 0;
    // Each callback adds its own power of ten, so the sum tells which ones fired: 100 means b's
    // alone.
    Tween::moveX(a, 4.0f, 1.0f).onComplete([&] { fired += 1; });
    Tween::scale(a, 2.0f, 1.0f).onComplete([&] { fired += 10; });
    Tween::moveX(b, 4.0f, 1.0f).onComplete([&] { fired += 100; });
    run(0.5f);
    const float stoppedAt = a.transform().position().x;
    EXPECT_EQ(Tween::kill(a), 2);
    EXPECT_FALSE(Tween::isTweening(a));
    EXPECT_TRUE(Tween::isTweening(b));
    run(1.0f);
    EXPECT_EQ(a.transform().position().x, stoppedAt);
    EXPECT_EQ(fired, 100);

    Tween::moveX(a, 0.0f, 1.0f).onComplete([&] { fired += 1000; });
    Tween::moveX(b, 0.0f, 1.0f).onComplete([&] { fired += 1000; });
    run(0.25f);
    Tween::killAll();
    EXPECT_EQ(tweens_->liveCount(), 0);
    run(1.0f);
    EXPECT_EQ(fired, 100);
}

TEST_F(TweenLifetime, HandlesControlTheirTweenAndGoInertWhenItEnds) {
    GameObject& a = obj("a");
    // 4 units a second, so x also tells how long the tween has really played: 1 after 0.25 s,
    // unchanged by the pause, 2 after another 0.25 s.
    Tween t = Tween::moveX(a, 4.0f, 1.0f).ease(Ease::Linear);
    run(0.25f);
    t.pause();
    run(0.5f);
    EXPECT_FLOAT_EQ(a.transform().position().x, 1.0f);
    t.play();
    run(0.25f);
    EXPECT_FLOAT_EQ(a.transform().position().x, 2.0f);
    t.kill();
    EXPECT_FALSE(t.active());
    // The slot is reused by a new tween; the old handle must not reach it.
    Tween u = Tween::moveX(a, 0.0f, 1.0f);
    t.pause();
    EXPECT_TRUE(u.playing());
}

TEST_F(TweenLifetime, DestroyedObjectEndsItsTweensSilently) {
    GameObject& b = obj("b");
    GameObject& a = obj("a");
    int fired = 0;
    Tween::moveX(b, 4.0f, 0.5f).onComplete([&] { ++fired; });
    Tween::color(b, Color::clear(), 0.5f).onComplete([&] { ++fired; });
    // Changes a, but its callback belongs to b's script: linked, it ends with b.
    Tween::moveX(a, 4.0f, 0.5f).linkTo(b).onComplete([&] { ++fired; });
    // Owned by b through its first argument. The setter counts as well, so even one write after
    // b's destruction would show.
    Tween::value(
        &b, [] { return 0.0f; }, [&](float) { ++fired; }, 1.0f, 0.5f)
        .delay(0.25f);
    b.destroy();
    run(1.0f);  // b is freed at the end of the first frame; the tweens must not touch it afterwards
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(tweens_->liveCount(), 0);
    EXPECT_EQ(engine_->scenes().find("b"), nullptr);

    // A later destruction sees the tweens started since the previous one.
    Tween::moveX(a, 1.0f, 0.5f).onComplete([&] { ++fired; });
    a.destroy();
    run(1.0f);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(tweens_->liveCount(), 0);
}

TEST_F(TweenLifetime, ScaledTweensHoldAtTimeScaleZeroRealTimeOnesGoOn) {
    GameObject& a = obj("a");
    GameObject& b = obj("b");
    Tween::moveX(a, 4.0f, 1.0f).ease(Ease::Linear);
    Tween::moveX(b, 4.0f, 1.0f).ease(Ease::Linear).realTime();
    run(0.25f);
    Time::setTimeScale(0.0f);
    run(0.5f);
    EXPECT_FLOAT_EQ(a.transform().position().x, 1.0f);
    EXPECT_FLOAT_EQ(b.transform().position().x, 3.0f);
    // At half speed, 0.5 s of frames adds 0.25 s to a's clock and takes it from 1 to 2.
    Time::setTimeScale(0.5f);
    run(0.5f);
    EXPECT_FLOAT_EQ(a.transform().position().x, 2.0f);
    // The scale is set through a static function and not on the fixture's engine, so the test puts
    // it back itself.
    Time::setTimeScale(1.0f);
}

TEST_F(TweenLifetime, SceneChangeEndsTheOldScenesTweensButNotKeptOnes) {
    GameObject& a = obj("a");
    GameObject& b = obj("b");
    engine_->scenes().dontDestroyOnLoad(b);
    int oldFired = 0;
    int keptFired = 0;
    Tween::moveX(a, 4.0f, 1.0f).onComplete([&] { ++oldFired; });
    // Has no owner to end with, so it has to go with the scene it was started in. Its delay
    // outlasts the change, and a later write would count in oldFired.
    Tween::value(
        nullptr, [] { return 0.0f; }, [&](float) { ++oldFired; }, 1.0f, 1.0f)
        .delay(0.5f);
    Tween::moveX(b, 4.0f, 1.0f).ease(Ease::Linear).onComplete([&] { ++keptFired; });
    run(0.25f);
    engine_->scenes().loadScene(1);
    run(0.25f);  // the change happens at the end of this frame
    ASSERT_NE(engine_->scenes().find("c"), nullptr);
    // Only b's move is left: b was kept across the change, and so was its tween.
    EXPECT_EQ(tweens_->liveCount(), 1);
    run(1.0f);
    EXPECT_EQ(oldFired, 0);
    EXPECT_EQ(keptFired, 1);
    EXPECT_EQ(b.transform().position().x, 4.0f);
}

TEST_F(TweenLifetime, CallbacksMayStartAndKillTweens) {
    GameObject& a = obj("a");
    GameObject& b = obj("b");
    std::vector<const char*> log;
    Tween self;
    // Both end in the same frame; the first kills everything, the second must then stay silent.
    self = Tween::moveX(a, 1.0f, 0.5f).onComplete([&] {
        log.push_back("first");
        // Kills the tween whose callback is running. The callback carries on and still uses its
        // captures, so they must outlive the kill.
        self.kill();
        Tween::killAll();
        Tween::moveX(a, 3.0f, 0.5f).ease(Ease::Linear).onComplete([&] {
            log.push_back("chained");
            // The chain goes on from a callback of a tween started in a callback.
            Tween::moveX(b, 9.0f, 0.25f).onComplete([&] { log.push_back("last"); });
        });
    });
    Tween::moveX(b, 1.0f, 0.5f).onComplete([&] { log.push_back("second"); });
    run(0.5f);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(a.transform().position().x, 1.0f);  // the new tween waits for the next frame
    run(0.5f);
    EXPECT_EQ(a.transform().position().x, 3.0f);
    run(0.25f);
    // An ASSERT, because the checks below index the log. The chain ends at 0.5 s, 1.0 s and 1.25
    // s.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_STREQ(log[1], "chained");
    EXPECT_STREQ(log[2], "last");
    EXPECT_EQ(tweens_->liveCount(), 0);
}

}  // namespace
}  // namespace eng::testing
