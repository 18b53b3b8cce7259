/*
 * Checks how a camera converts between screen pixels, viewport fractions and world units, and
 * which camera Camera::main() picks. Every test gets a new Engine holding one empty scene, adds
 * its cameras through the fixture's helper and then queries them directly, without drawing a
 * frame. The window size is static state in Screen, shared by all tests of the process, so
 * teardown puts it back.
 */
#include <gtest/gtest.h>

#include "engine/core/build_table.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace eng {
namespace {

class CameraTest : public ::testing::Test {
  protected:
    void SetUp() override {
        BuildTable t;
        t.add(0, "test", [](Scene&) {});
        engine = std::make_unique<Engine>(std::move(t));
        // applyPending carries out the requested load, so it has to run before camera() asks for
        // the active scene.
        engine->scenes().loadScene(0);
        engine->scenes().applyPending();
    }
    void TearDown() override {
        engine.reset();
        Screen::setSize(1280, 720);
    }
    // Settles the scene before returning, so the camera is live when the test queries it. The
    // depth of -10 is what the z checks below count from.
    Camera& camera(const char* name, Vec2 at, float size) {
        GameObject& go = engine->scenes().active().createObject(name);
        go.transform().setPosition({at.x, at.y, -10.0f});
        auto& c = go.addComponent<Camera>();
        c.setOrthographicSize(size);
        engine->scenes().active().settle();
        return c;
    }
    std::unique_ptr<Engine> engine;
};

TEST_F(CameraTest, ScreenWorldAndViewport) {
    struct Case {
        const char* what;
        int w, h;
        Rect rect;
        Vec2 screen;
        Vec2 world;
    };
    // Camera at (10, 2), size 5 (10 units tall).
    const Case cases[] = {
        {"centre of a 16:9 window", 1280, 720, {0, 0, 1, 1}, {640, 360}, {10, 2}},
        {"top left corner", 1280, 720, {0, 0, 1, 1}, {0, 0}, {10 - 5 * 16.0f / 9.0f, 7}},
        {"bottom right corner", 1920, 1080, {0, 0, 1, 1}, {1920, 1080}, {10 + 5 * 16.0f / 9.0f, -3}},
        // The right half of the view: its own centre is at x = 960 and it is 8:9.
        {"right half viewport", 1280, 720, {0.5f, 0, 0.5f, 1}, {960, 360}, {10, 2}},
        {"right half viewport edge", 1280, 720, {0.5f, 0, 0.5f, 1}, {640, 0}, {10 - 5 * 8.0f / 9.0f, 7}},
        {"bottom band viewport", 1280, 720, {0, 0, 1, 0.5f}, {640, 540}, {10, 2}},
        // A square window: the guaranteed area is 1000 x 562.5, and more shows above and below it.
        {"square window, view top", 1000, 1000, {0, 0, 1, 1}, {500, 218.75f}, {10, 7}},
        {"square window, view left", 1000, 1000, {0, 0, 1, 1}, {0, 500}, {10 - 5 * 16.0f / 9.0f, 2}},
        {"square window, window top", 1000, 1000, {0, 0, 1, 1}, {500, 0}, {10, 2 + 500 / 56.25f}},
        // A wide window: more shows left and right.
        {"wide window, view left", 2000, 720, {0, 0, 1, 1}, {360, 360}, {10 - 5 * 16.0f / 9.0f, 2}},
        {"wide window, window left", 2000, 720, {0, 0, 1, 1}, {0, 0}, {10 - 1000 / 72.0f, 7}},
    };
    // One camera serves all cases, so each must set both window size and rect before converting.
    // In the square window the 16:9 view is 1000 x 562.5, starting at y = (1000 - 562.5) / 2 =
    // 218.75, with 562.5 / 10 = 56.25 pixels per unit.
    Camera& cam = camera("cam", {10, 2}, 5);
    for (const Case& c : cases) {
        Screen::setSize(c.w, c.h);
        cam.setRect(c.rect);
        Vec2 w = cam.screenToWorld(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-3) << c.what;
        EXPECT_NEAR(w.y, c.world.y, 1e-3) << c.what;
        Vec2 back = cam.worldToScreen(c.world);
        EXPECT_NEAR(back.x, c.screen.x, 1e-2) << c.what;
        EXPECT_NEAR(back.y, c.screen.y, 1e-2) << c.what;
    }
}

TEST_F(CameraTest, ViewportPointsAndDepth) {
    Camera& cam = camera("cam", {0, 0}, 4);
    cam.setRect({0.25f, 0.0f, 0.75f, 1.0f});
    Vec3 w = cam.viewportToWorldPoint({0.0f, 0.5f, 10.0f});
    // At 1280 x 720 the rect covers x from 320 to 1280, with 720 / 8 = 90 pixels per unit, so its
    // left edge is 480 / 90 = 5.33 units left of the camera.
    Vec2 left = cam.screenToWorld(cam.pixelRect().centre() - Vec2{cam.pixelRect().w * 0.5f, 0.0f});
    EXPECT_NEAR(w.x, left.x, 1e-4);
    EXPECT_NEAR(w.y, 0.0f, 1e-4);
    EXPECT_NEAR(w.z, 0.0f, 1e-4);  // camera z -10 plus 10
    // Half the view is 4 units tall, so y = 4 is its top edge: viewport y grows upwards, unlike
    // screen y. The z that comes back is the distance from the camera, 0 - (-10) = 10.
    Vec3 v = cam.worldToViewportPoint({0.0f, 4.0f, 0.0f});
    EXPECT_NEAR(v.x, 0.5f, 1e-4);
    EXPECT_NEAR(v.y, 1.0f, 1e-4);
    EXPECT_NEAR(v.z, 10.0f, 1e-4);
}

TEST_F(CameraTest, MainPrefersTheTaggedCameraThenTheFirstActive) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& a = camera("a", {}, 5);
    Camera& b = camera("b", {}, 5);
    EXPECT_EQ(Camera::main(), &a);
    // The tag wins although b was created after a. An inactive object or a disabled component
    // takes its camera out of the choice, tagged or not.
    b.gameObject().setTag("MainCamera");
    EXPECT_EQ(Camera::main(), &b);
    b.gameObject().setActive(false);
    EXPECT_EQ(Camera::main(), &a);
    a.setEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace eng
