/*
 * Checks small scene behaviours one at a time: scrolling, turning, drifting, the rope, animator
 * switching and two camera followers. Each test builds the few objects it needs in an otherwise
 * empty scene, advances the engine by a chosen number of frames, then reads component fields and
 * transforms directly. Cut scenes and pauses are played by setting flags on the GameManager
 * singleton, which the behaviours obey on the next frame. That singleton and the time scale are
 * global, so the fixture puts them back around each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/build_table.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/fx/animator.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_system.h"
#include "game/core/animator_controller.h"
#include "game/core/follow_heli.h"
#include "game/core/game_manager.h"
#include "game/core/movement.h"
#include "game/core/rope_bridge.h"
#include "game/core/rotate.h"
#include "game/core/scroll_back_ground.h"
#include "game/core/smooth_follow_2d.h"

namespace {

class CoreBehaviourTest : public ::testing::Test {
  protected:
    // GameManager is reset before any component can read its flags. The load is then applied by
    // hand, so scene() has an active scene for a test to fill before its first frame.
    void SetUp() override {
        GameManager::resetForTests();
        eng::BuildTable t;
        t.add(0, "test", [](eng::Scene&) {});
        engine = std::make_unique<eng::Engine>(std::move(t));
        engine->addSystem<eng::TweenSystem>();
        engine->scenes().loadScene(0);
        engine->scenes().applyPending();
    }
    // The engine goes first, so its objects are gone before the globals they use are reset.
    // Restoring the time scale matters when a test stops halfway with it at zero: the next test
    // would otherwise stand still.
    void TearDown() override {
        engine.reset();
        eng::Time::setTimeScale(1.0f);
        GameManager::resetForTests();
    }
    eng::Scene& scene() { return engine->scenes().active(); }
    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) engine->frame(dt);
    }
    eng::GameObject& camera(eng::Vec3 at = {0, 0, -10}) {
        eng::GameObject& cam = scene().createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition(at);
        cam.addComponent<eng::Camera>().setOrthographicSize(5.625f);
        return cam;
    }
    std::unique_ptr<eng::Engine> engine;
};

// Sixty frames of 1/60 s at speed 0.5 give an offset near 0.5; the 0.02 tolerance leaves room for
// about two frames of 0.0083 each.
TEST_F(CoreBehaviourTest, ScrollStandsStillDuringACutSceneAndResumesFromTheSameOffset) {
    eng::GameObject& bg = scene().createObject("bg");
    auto& sprite = bg.addComponent<eng::SpriteRenderer>();
    auto& scroll = bg.addComponent<ScrollBackGround>();
    scroll.scrollSpeed = 0.5f;
    frames(60);
    const float before = scroll.offset;
    EXPECT_NEAR(before, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(sprite.textureOffset().x, before);
    GameManager::Instance().CutScene = true;
    frames(30);
    EXPECT_FLOAT_EQ(scroll.offset, before);
    GameManager::Instance().CutScene = false;
    // One frame may add only 0.5 / 60 = 0.0083. Making up for the 30 held frames would add 0.25
    // and fail here.
    frames(1);
    EXPECT_NEAR(scroll.offset, before + 0.5f / 60.0f, 1e-5f);
    scroll.mover = true;
    frames(10);
    EXPECT_NEAR(scroll.offset, before + 0.5f / 60.0f, 1e-5f) << "held by the pedals' mover switch";
}

TEST_F(CoreBehaviourTest, RotateTurnsBySpeedPerSecondOfPhysicsTime) {
    for (float speed : {100.0f, -40.0f}) {
        eng::GameObject& go = scene().createObject("spinner");
        auto& r = go.addComponent<Rotate>();
        // The 100 pass leaves speed unset on purpose, so the next check proves the component's
        // default; the -40 pass covers turning the other way.
        if (speed != 100.0f) r.speed = speed;
        EXPECT_FLOAT_EQ(r.speed, speed) << "default speed";
        frames(50, 0.02f);  // 50 fixed steps = 1 s
        EXPECT_NEAR(go.transform().localRotation(), speed, 0.01f);
        eng::Time::setTimeScale(0.0f);
        frames(20, 0.02f);
        EXPECT_NEAR(go.transform().localRotation(), speed, 0.01f) << "no physics time, no turn";
        eng::Time::setTimeScale(1.0f);
        // The zero-length frame lets the engine deal with the destroyed spinner without time
        // passing before the next one is made.
        go.destroy();
        frames(1, 0.0f);
    }
}

// lastX keeps the last position seen while the object still existed. It must end between -16 and
// -15, so the object has to survive at least one frame beyond -15 and be gone within 60 frames.
TEST_F(CoreBehaviourTest, MovementDestroysTheObjectOncePastMinusFifteenBeforeMinusSixteen) {
    eng::GameObject& go = scene().createObject("drifter");
    go.transform().setPosition({-14.0f, 2.0f, 3.0f});
    go.addComponent<Movement>();
    float lastX = -14.0f;
    bool gone = false;
    for (int i = 0; i < 60 && !gone; ++i) {
        engine->frame(1.0f / 60.0f);
        gone = scene().find("drifter") == nullptr;
        // The reference go is read only while the scene still finds the object, since it is no
        // longer valid after destruction.
        if (!gone) {
            const eng::Vec3 p = go.transform().position();
            EXPECT_LT(p.x, lastX);
            EXPECT_FLOAT_EQ(p.y, 2.0f);
            lastX = p.x;
        }
    }
    EXPECT_TRUE(gone);
    EXPECT_LT(lastX, -15.0f);
    EXPECT_GT(lastX, -16.0f);
}

TEST_F(CoreBehaviourTest, RopeHoldsItsSegmentLengthBetweenItsEnds) {
    eng::GameObject& a = scene().createObject("start");
    a.transform().setPosition({-2, 3, 0});
    eng::GameObject& b = scene().createObject("end");
    b.transform().setPosition({2, 3, 0});
    eng::GameObject& rope = scene().createObject("rope");
    auto& line = rope.addComponent<eng::LineRenderer>();
    auto& r = rope.addComponent<RopeBridge>();
    r.StartPoint = &a;
    r.EndPoint = &b;
    r.segmentLength = 24;  // 24 x 0.25 = 6 units of rope for 4 units of span: it sags
    // Three seconds in steps of 0.02 s give the rope time to settle before its shape is measured.
    frames(150, 0.02f);
    ASSERT_EQ(static_cast<int>(r.ropeSegments.size()), 24);
    EXPECT_NEAR(r.ropeSegments.front().posNow.x, -2.0f, 1e-4f);
    EXPECT_NEAR(r.ropeSegments.back().posNow.x, 2.0f, 0.01f);  // pinned, then nudged by the last constraint
    float lowest = 3.0f;
    // Compares neighbours, so 24 points give 23 gaps. Writing i + 1 < size() also avoids the
    // unsigned wrap that size() - 1 would have on an empty rope.
    for (size_t i = 0; i + 1 < r.ropeSegments.size(); ++i) {
        const float d = (r.ropeSegments[i + 1].posNow - r.ropeSegments[i].posNow).length();
        EXPECT_NEAR(d, 0.25f, 0.02f) << "segment " << i;
        lowest = std::min(lowest, r.ropeSegments[i].posNow.y);
    }
    EXPECT_LT(lowest, 2.0f) << "hangs below its ends";
    ASSERT_EQ(line.positionCount(), 24);
    EXPECT_FLOAT_EQ(line.startWidth(), 1.0f);
    // The drawn line must follow the simulated points, not merely have the same number of them.
    EXPECT_NEAR(line.position(5).y, r.ropeSegments[5].posNow.y, 1e-5f);
}

// The controller switches only the animators of its items: with no items, not even the animator on
// its own object or any other changes; a missing item is passed over.
TEST_F(CoreBehaviourTest, AnimatorControllerWithNoItemsDoesNothing) {
    auto animated = [this](const char* name) -> eng::Animator& {
        return scene().createObject(name).addComponent<eng::Animator>(eng::AnimatorDef{});
    };
    eng::Animator& own = animated("group");
    eng::Animator& outsider = animated("outsider");
    eng::Animator& wheel = animated("wheel");
    eng::Animator& rotor = animated("rotor");
    auto& ac = own.gameObject().addComponent<AnimatorController>();
    // Each animator starts in the state opposite to the one Anim(check) would set: enabled before
    // Anim(0), disabled before Anim(1). A stray switch therefore shows in both passes.
    for (int check : {0, 1}) {
        own.setEnabled(check == 0);
        outsider.setEnabled(check == 0);
        ac.Anim(check);
        EXPECT_EQ(own.enabled(), check == 0) << check;
        EXPECT_EQ(outsider.enabled(), check == 0) << check;
    }
    // The null entry sits between two real ones, so the rotor's result proves that the loop
    // carries on after it.
    ac.Items = {&wheel.gameObject(), nullptr, &rotor.gameObject()};
    // Zero switches off and any other value on, including 2 and -1. Alternating them makes each
    // call after the first change the state, while the outsider stays disabled from the loop
    // above.
    for (int check : {0, 2, 0, -1}) {
        ac.Anim(check);
        EXPECT_EQ(wheel.enabled(), check != 0) << check;
        EXPECT_EQ(rotor.enabled(), check != 0) << check;
        EXPECT_FALSE(outsider.enabled());
    }
}

// Where on the camera's viewport the target sits (0..1).
eng::Vec2 viewportOf(eng::GameObject& cam, eng::GameObject& target) {
    return cam.getComponent<eng::Camera>()->worldToViewport(
        {target.transform().position().x, target.transform().position().y});
}

TEST_F(CoreBehaviourTest, SmoothFollowHoldsThePlayerAtThirtyPercentAndLetsCutScenesTakeTheCamera) {
    // The second viewport is an offset quarter of the screen: the 0.3 must hold within the
    // camera's own rectangle, not across the whole window.
    for (eng::Rect viewport : {eng::Rect{0, 0, 1, 1}, eng::Rect{0.5f, 0.25f, 0.5f, 0.5f}}) {
        // Each pass needs a fresh engine and flags, so the fixture's steps are called by hand. The
        // first call replaces the engine already made for this test, and the fixture's own final
        // TearDown finds an empty pointer, on which reset does nothing. No object reference may be
        // kept from one pass to the next.
        SetUp();
        eng::GameObject& cam = camera();
        cam.getComponent<eng::Camera>()->setRect(viewport);
        auto& follow = cam.addComponent<SmoothFollow2D>();
        eng::GameObject& car = scene().createObject("car");
        car.setTag("Player");
        car.transform().setPosition({5, 1, 0});
        frames(2);
        ASSERT_NE(follow.target, nullptr);
        // The car moves before each frame and is checked right after it, so the camera must catch
        // up within that same frame, with no lag building up.
        for (int i = 0; i < 30; ++i) {
            car.transform().setPosition(car.transform().position() + eng::Vec3{0.2f, 0.05f, 0});
            frames(1);
            const eng::Vec2 at = viewportOf(cam, car);
            EXPECT_NEAR(at.x, 0.3f, 1e-3f);
            EXPECT_NEAR(at.y, 0.5f, 1e-3f);
        }
        EXPECT_FLOAT_EQ(cam.transform().position().z, -10.0f);
        GameManager::Instance().CutScene = true;
        cam.transform().setPosition({-3, 0, -10});
        car.transform().setPosition({20, 0, 0});
        frames(5);
        EXPECT_EQ(cam.transform().position(), (eng::Vec3{-3, 0, -10})) << "the director's camera holds";
        GameManager::Instance().CutScene = false;
        frames(1);
        EXPECT_NEAR(viewportOf(cam, car).x, 0.3f, 1e-3f) << "snaps back on the next frame";
        TearDown();
    }
}

// The target is looked up once, so an object tagged Player after the first frames is not picked
// up. Without a target the camera stays where it was put.
TEST_F(CoreBehaviourTest, SmoothFollowKeepsTheTargetFoundAtTheFirstFrame) {
    eng::GameObject& cam = camera();
    auto& follow = cam.addComponent<SmoothFollow2D>();
    frames(2);
    EXPECT_EQ(follow.target, nullptr);
    eng::GameObject& late = scene().createObject("late");
    late.setTag("Player");
    late.transform().setPosition({9, 4, 0});
    frames(3);
    EXPECT_EQ(follow.target, nullptr);
    EXPECT_EQ(cam.transform().position(), (eng::Vec3{0, 0, -10}));
}

TEST_F(CoreBehaviourTest, FollowHeliStandsStillWhilePaused) {
    eng::GameObject& cam = camera();
    eng::GameObject& heli = scene().createObject("heli");
    heli.transform().setPosition({4, 2, 0});
    // Unlike SmoothFollow2D, this follower is given its target directly, so the helicopter needs
    // no tag.
    cam.addComponent<followHeli>().target = &heli.transform();
    frames(1);
    EXPECT_NEAR(viewportOf(cam, heli).x, 0.3f, 1e-3f);
    // The helicopter jumps from x = 4 to x = 12 during the pause. The camera must hold its exact
    // position for three frames, then bring the helicopter back to 0.3 in the first frame after
    // it.
    GameManager::Instance().ForPause = true;
    const eng::Vec3 held = cam.transform().position();
    heli.transform().setPosition({12, 0, 0});
    frames(3);
    EXPECT_EQ(cam.transform().position(), held);
    GameManager::Instance().ForPause = false;
    frames(1);
    EXPECT_NEAR(viewportOf(cam, heli).x, 0.3f, 1e-3f);
}

}  // namespace
