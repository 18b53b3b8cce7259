#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/build_table.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_anchor.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"

namespace eng {
namespace {

class Recorder : public Behaviour {
  public:
    explicit Recorder(std::vector<std::string>& log) : log_(log) {}
    void onPointerDown() override { log_.push_back(gameObject().name() + " down"); }
    void onPointerUp() override { log_.push_back(gameObject().name() + " up"); }

  private:
    std::vector<std::string>& log_;
};

// Logs each drag with the pointer's movement it reports.
class DragLog : public Behaviour {
  public:
    void onPointerDrag() override { moves.push_back(Input::pointerDelta()); }
    std::vector<Vec2> moves;
};

// A canvas with items placed in canvas pixels, an Input and a collider picker, no renderer.
class UiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        BuildTable t;
        t.add(0, "test", [](Scene&) {});
        engine = std::make_unique<Engine>(std::move(t));
        input = &engine->addSystem<Input>();
        engine->scenes().loadScene(0);
        engine->scenes().applyPending();
        GameObject& cam = scene().createObject("cam");
        cam.addComponent<Camera>();
        canvas = &scene().createObject("Canvas");
        canvas->addComponent<Canvas>();
        world = &scene().createObject("worldThing");
        world->addComponent<Recorder>(log);
        Input::setColliderPicker([this](Vec2) { return world; });
        scene().settle();
    }
    void TearDown() override {
        Input::setColliderPicker(nullptr);
        engine.reset();
        Screen::setSize(1280, 720);
    }
    Scene& scene() { return engine->scenes().active(); }
    // An item at canvas point (x, y) from the canvas centre.
    GameObject& item(const char* name, Vec2 at, Vec2 size, GameObject* parent = nullptr) {
        GameObject& go = scene().createObject(name, parent ? parent : canvas);
        go.transform().setLocalPosition({at.x, at.y, 0.0f});
        go.addComponent<UiRect>(size);
        go.addComponent<UiImage>();
        scene().settle();
        return go;
    }
    UiButton& button(const char* name, Vec2 at, Vec2 size = {200, 100}) {
        auto& b = item(name, at, size).addComponent<UiButton>();
        scene().settle();
        return b;
    }
    void frame() { engine->frame(1.0f / 60.0f); }
    void press(Vec2 screen) {
        input->injectPointer(screen.x, screen.y, true);
        frame();
    }
    void release(Vec2 screen) {
        input->injectPointer(screen.x, screen.y, false);
        frame();
    }

    std::unique_ptr<Engine> engine;
    Input* input = nullptr;
    GameObject* canvas = nullptr;
    GameObject* world = nullptr;
    std::vector<std::string> log;
};

TEST_F(UiTest, CanvasScalesTheReferenceOntoTheView) {
    struct Case {
        int w, h;
        Vec2 centre;  // where the canvas centre (reference 960, 540) lands
        float scale;
    };
    const Case cases[] = {
        {1280, 720, {640, 360}, 720.0f / 1080.0f},
        {1920, 1080, {960, 540}, 1.0f},
        {1000, 1000, {500, 500}, 562.5f / 1080.0f},  // bars above and below
    };
    GameObject& centre = item("centre", {0, 0}, {200, 100});
    GameObject& corner = item("corner", {-960 + 50, 540 - 50}, {100, 100});  // the top left 100 x 100
    for (const Case& c : cases) {
        Screen::setSize(c.w, c.h);
        EXPECT_FLOAT_EQ(Canvas::scaleFactor(), c.scale);
        Rect r;
        ASSERT_TRUE(Canvas::screenRectOf(centre, r));
        EXPECT_NEAR(r.centre().x, c.centre.x, 1e-3) << c.w << "x" << c.h;
        EXPECT_NEAR(r.centre().y, c.centre.y, 1e-3) << c.w << "x" << c.h;
        EXPECT_NEAR(r.w, 200 * c.scale, 1e-3);
        ASSERT_TRUE(Canvas::screenRectOf(corner, r));
        Rect view = Screen::guaranteedRect();
        EXPECT_NEAR(r.x, view.x, 1e-3);
        EXPECT_NEAR(r.y, view.y, 1e-3);
        EXPECT_NEAR(r.h, 100 * c.scale, 1e-3);
        EXPECT_EQ(Canvas::pick(r.centre()), &corner);
    }
    // Children are placed from their parent's pivot, and follow its scale.
    Screen::setSize(1920, 1080);
    GameObject& child = item("child", {100, 0}, {10, 10}, &centre);
    centre.transform().setLocalScale({2, 2, 1});
    Rect r;
    ASSERT_TRUE(Canvas::screenRectOf(child, r));
    EXPECT_NEAR(r.centre().x, 960 + 200, 1e-3);
    EXPECT_NEAR(r.w, 20, 1e-3);
}

// The three window shapes children's devices have: 20:9, 16:9 and 4:3.
struct Shape {
    int w, h;
    Rect safe;    // where the interface may reach, window pixels
    Vec2 canvas;  // the canvas in canvas units
};
const Shape kShapes[] = {
    {2400, 1080, {72, 0, 2256, 1080}, {2400, 1080}},          // 3 % of 2400 kept clear left and right
    {1280, 720, {0, 0, 1280, 720}, {1920, 1080}},             // the reference: nothing moves
    {2048, 1536, {0, 61.44f, 2048, 1413.12f}, {1920, 1440}},  // 3 % of 2048 above and below
};

TEST_F(UiTest, TheCanvasFillsEveryWindowShapeInsideASafeMargin) {
    for (const Shape& c : kShapes) {
        Screen::setSize(c.w, c.h);
        const Rect safe = Screen::safeRect();
        EXPECT_NEAR(safe.x, c.safe.x, 1e-2) << c.w << "x" << c.h;
        EXPECT_NEAR(safe.y, c.safe.y, 1e-2) << c.w << "x" << c.h;
        EXPECT_NEAR(safe.w, c.safe.w, 1e-2) << c.w << "x" << c.h;
        EXPECT_NEAR(safe.h, c.safe.h, 1e-2) << c.w << "x" << c.h;
        EXPECT_NEAR(Canvas::size().x, c.canvas.x, 1e-2) << c.w << "x" << c.h;
        EXPECT_NEAR(Canvas::size().y, c.canvas.y, 1e-2) << c.w << "x" << c.h;
        // Buttons keep their size: the scale comes from the guaranteed 16:9 area.
        EXPECT_NEAR(Canvas::scaleFactor(), std::min(c.w / 1920.0f, c.h / 1080.0f), 1e-5);
    }
    // A window a pixel off 16:9: edge items keep their reference place.
    Screen::setSize(1281, 720);
    EXPECT_EQ(Canvas::safeGrowth().x, 0.0f);
    EXPECT_EQ(Canvas::safeGrowth().y, 0.0f);
}

// Items touching the reference's corners and edges, each anchored there: on every shape each keeps its
// place against the safe area's matching edges and its size, a tap just inside its corner hits it, and
// a child goes with it.
TEST_F(UiTest, AnchoredItemsKeepToTheirCornersAndEdgesAndTakeTapsThere) {
    struct Item {
        const char* name;
        Vec2 anchor;
        Vec2 at;  // its centre at the reference, touching the anchored edges
    };
    const Item items[] = {
        {"topLeft", {0, 1}, {-960 + 80, 540 - 80}},
        {"topRight", {1, 1}, {960 - 80, 540 - 80}},
        {"bottomLeft", {0, 0}, {-960 + 80, -540 + 80}},
        {"bottomRight", {1, 0}, {960 - 80, -540 + 80}},
        {"left", {0, 0.5f}, {-960 + 80, 0}},
        {"bottom", {0.5f, 0}, {0, -540 + 80}},
        {"centre", {0.5f, 0.5f}, {0, 0}},
    };
    std::vector<GameObject*> made;
    for (const Item& i : items) {
        GameObject& go = item(i.name, i.at, {160, 160});
        go.addComponent<UiAnchor>(i.anchor);
        go.addComponent<Recorder>(log);
        made.push_back(&go);
    }
    GameObject& badge = item("badge", {40, 40}, {40, 40}, made[0]);
    scene().settle();
    for (const Shape& c : kShapes) {
        Screen::setSize(c.w, c.h);
        const float s = Canvas::scaleFactor();
        const Rect safe = Screen::safeRect();
        const Vec2 mid{c.w * 0.5f, c.h * 0.5f};
        for (size_t k = 0; k < made.size(); ++k) {
            const Item& i = items[k];
            const std::string where =
                std::string(i.name) + " at " + std::to_string(c.w) + "x" + std::to_string(c.h);
            Rect r;
            ASSERT_TRUE(Canvas::screenRectOf(*made[k], r));
            EXPECT_NEAR(r.w, 160 * s, 1e-2) << where;
            EXPECT_NEAR(r.h, 160 * s, 1e-2) << where;
            // Anchored to an edge: touches the safe area's edge; anchored to the middle: keeps its
            // reference distance from the window's centre.
            const float wantX = i.anchor.x == 0   ? safe.x
                                : i.anchor.x == 1 ? safe.x + safe.w - r.w
                                                  : mid.x + (i.at.x - 80) * s;
            const float wantY = i.anchor.y == 1   ? safe.y
                                : i.anchor.y == 0 ? safe.y + safe.h - r.h
                                                  : mid.y - (i.at.y + 80) * s;
            EXPECT_NEAR(r.x, wantX, 1e-2) << where;
            EXPECT_NEAR(r.y, wantY, 1e-2) << where;
            for (Vec2 corner : {Vec2{r.x + 1, r.y + 1}, Vec2{r.x + r.w - 1, r.y + r.h - 1}}) {
                log.clear();
                press(corner);
                release(corner);
                EXPECT_EQ(log, (std::vector<std::string>{std::string(i.name) + " down",
                                                         std::string(i.name) + " up"}))
                    << where;
            }
            Vec2 local;
            ASSERT_TRUE(Canvas::screenToLocal(*made[k], r.centre(), local));
            EXPECT_NEAR(local.x, 0, 1e-2) << where;
            EXPECT_NEAR(local.y, 0, 1e-2) << where;
        }
        Rect parent, child;
        ASSERT_TRUE(Canvas::screenRectOf(*made[0], parent));
        ASSERT_TRUE(Canvas::screenRectOf(badge, child));
        EXPECT_NEAR(child.centre().x - parent.centre().x, 40 * s, 1e-2);
        EXPECT_NEAR(child.centre().y - parent.centre().y, -40 * s, 1e-2);
    }
}

// Full-screen covers reach the window's edges on every shape: a plain panel stretches, a picture grows
// evenly (keeping its shape) until it covers the window.
TEST_F(UiTest, FullScreenCoversReachTheWindowEdges) {
    GameObject& dim = item("dim", {0, 0}, {1920, 1080});
    dim.addComponent<UiAnchor>(UiAnchor::Kind::Stretch);
    dim.addComponent<Recorder>(log);
    GameObject& picture = item("picture", {0, 0}, {1920, 1080});
    picture.addComponent<UiAnchor>(UiAnchor::Kind::Cover);
    picture.getComponent<UiImage>()->setRaycastTarget(false);
    scene().settle();
    for (const Shape& c : kShapes) {
        Screen::setSize(c.w, c.h);
        Rect r;
        ASSERT_TRUE(Canvas::screenRectOf(dim, r));
        EXPECT_NEAR(r.x, 0, 1e-2) << c.w << "x" << c.h;
        EXPECT_NEAR(r.y, 0, 1e-2) << c.w << "x" << c.h;
        EXPECT_NEAR(r.w, c.w, 1e-2) << c.w << "x" << c.h;
        EXPECT_NEAR(r.h, c.h, 1e-2) << c.w << "x" << c.h;
        log.clear();
        press({1, 1});
        release({1, 1});
        EXPECT_EQ(log, (std::vector<std::string>{"dim down", "dim up"}))
            << "the window's corner is dimmed too";
        ASSERT_TRUE(Canvas::screenRectOf(picture, r));
        EXPECT_NEAR(r.w / r.h, 16.0f / 9.0f, 1e-3) << c.w << "x" << c.h;
        EXPECT_LE(r.x, 0.01f);
        EXPECT_LE(r.y, 0.01f);
        EXPECT_GE(r.w, c.w - 0.01f);
        EXPECT_GE(r.h, c.h - 0.01f);
        EXPECT_TRUE(r.w < c.w + 0.01f || r.h < c.h + 0.01f) << "no larger than it needs";
    }
}

TEST_F(UiTest, ClickNeedsPressAndReleaseOnTheSameButton) {
    struct Case {
        const char* what;
        Vec2 pressAt, releaseAt;
        int clicks;
    };
    // At 1280 x 720 the button (200 x 100 at the centre) covers x 573..707, y 327..393.
    const Case cases[] = {
        {"press and release on it", {640, 360}, {650, 370}, 1},
        {"press on it, release elsewhere", {640, 360}, {100, 100}, 0},
        {"press elsewhere, release on it", {100, 100}, {640, 360}, 0},
    };
    UiButton& b = button("ok", {0, 0});
    int clicks = 0, presses = 0, releases = 0;
    b.addListener([&] { ++clicks; });
    b.onPress().add([&] { ++presses; });
    b.onRelease().add([&] { ++releases; });
    for (const Case& c : cases) {
        clicks = presses = releases = 0;
        press(c.pressAt);
        EXPECT_EQ(b.pressed(), presses == 1) << c.what;
        release(c.releaseAt);
        EXPECT_EQ(clicks, c.clicks) << c.what;
        EXPECT_EQ(releases, presses) << c.what;
        EXPECT_FALSE(b.pressed());
    }
}

TEST_F(UiTest, RemovedListenersDoNotFire) {
    UiButton& b = button("yes", {0, 0});
    std::vector<int> fired;
    int first = b.addListener([&] { fired.push_back(1); });
    b.addListener([&] { fired.push_back(2); });
    b.removeListener(first);
    b.click();
    EXPECT_EQ(fired, (std::vector<int>{2}));
    // Rewiring from inside a click, as a dialog's answer buttons do: the old listeners stop at once and
    // the new one waits for the next click.
    fired.clear();
    b.removeAllListeners();
    b.addListener([&] {
        fired.push_back(3);
        b.removeAllListeners();
        b.addListener([&] { fired.push_back(4); });
    });
    b.addListener([&] { fired.push_back(5); });
    press({640, 360});
    release({640, 360});
    EXPECT_EQ(fired, (std::vector<int>{3}));
    b.click();
    EXPECT_EQ(fired, (std::vector<int>{3, 4}));
}

TEST_F(UiTest, NonInteractableButtonIgnoresPressesButBlocksThem) {
    UiButton& b = button("play", {0, 0});
    int events = 0;
    b.addListener([&] { ++events; });
    b.onPress().add([&] { ++events; });
    b.setInteractable(false);
    press({640, 360});
    EXPECT_FALSE(b.pressed());
    release({640, 360});
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(log.empty());  // the world under it heard nothing either
    b.setInteractable(true);
    press({640, 360});
    release({640, 360});
    EXPECT_EQ(events, 2);
}

// A panel that pops in from scale 0 sits over the screen while it waits: at scale 0 it covers nothing,
// and a button elsewhere (and the world) takes the press.
TEST_F(UiTest, AnItemScaledToNothingTakesNoPress) {
    UiButton& pedal = button("pedal", {700, -300});
    GameObject& panel = item("panel", {0, 0}, {900, 600});
    panel.transform().setLocalScale({0, 0, 1});
    int pressed = 0;
    pedal.onPress().add([&] { ++pressed; });
    const Vec2 onPedal = Canvas::canvasToScreen({700, -300});
    press(onPedal);
    release(onPedal);
    EXPECT_EQ(pressed, 1);
    press({640, 360});
    release({640, 360});
    EXPECT_FALSE(log.empty()) << "the world under the collapsed panel hears the press";
    panel.transform().setLocalScale({1, 1, 1});
    log.clear();
    press({640, 360});
    release({640, 360});
    EXPECT_TRUE(log.empty()) << "grown, the panel takes presses again";
}

TEST_F(UiTest, PressOnAnInterfaceItemDoesNotReachTheWorld) {
    GameObject& panel = item("panel", {0, 0}, {400, 400});
    panel.addComponent<Recorder>(log);
    // A label on the panel takes no presses; the panel's own script gets them.
    GameObject& label = scene().createObject("label", &panel);
    label.addComponent<UiRect>(Vec2{100, 50});
    label.addComponent<UiText>("Hi");
    // A picture inside the panel without a script hands its press to the panel.
    item("icon", {100, 100}, {50, 50}, &panel);
    scene().settle();
    press({640, 360});
    release({640, 360});
    press({640 + 100 * 2.0f / 3.0f, 360 - 100 * 2.0f / 3.0f});
    release({0, 0});
    press({50, 50});  // outside the panel: the world
    release({50, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"panel down", "panel up", "panel down", "panel up",
                                             "worldThing down", "worldThing up"}));
    // A transparent or hidden item lets presses through.
    log.clear();
    panel.getComponent<UiImage>()->setColor(Color::clear());
    press({640, 360 + 120});
    panel.getComponent<UiImage>()->setColor(Color::white());
    release({640, 360 + 120});
    panel.setActive(false);
    press({640, 360});
    release({640, 360});
    EXPECT_EQ(log, (std::vector<std::string>{"worldThing down", "worldThing up", "worldThing down",
                                             "worldThing up"}));
}

TEST_F(UiTest, InterfaceItemIsDraggedOnlyWhenThePointerMoved) {
    GameObject& panel = item("panel", {0, 0}, {400, 400});
    auto& dragged = panel.addComponent<DragLog>();
    scene().settle();
    struct Step {
        const char* what;
        std::vector<Vec2> pointer;  // positions injected before the frame, screen pixels, still held
        bool drags;
    };
    const Step steps[] = {
        {"held still after the press", {{640, 360}}, false},
        {"held still again", {{640, 360}}, false},
        {"moved right", {{650, 360}}, true},
        {"held still after a drag", {{650, 360}}, false},
        {"moved away and back between two frames", {{700, 300}, {650, 360}}, false},
        {"moved down", {{650, 380}}, true},
    };
    input->injectPointer(100, 100, false);  // the pointer hovers elsewhere before the press
    frame();
    press({640, 360});
    EXPECT_TRUE(dragged.moves.empty()) << "the press itself";
    size_t before = 0;
    for (const Step& s : steps) {
        for (Vec2 p : s.pointer) input->injectPointer(p.x, p.y, true);
        frame();
        EXPECT_EQ(dragged.moves.size(), before + (s.drags ? 1 : 0)) << s.what;
        before = dragged.moves.size();
    }
    release({650, 380});
    // Each drag reports the movement since the last drag or the press.
    ASSERT_EQ(dragged.moves.size(), 2u);
    EXPECT_EQ(dragged.moves[0], (Vec2{10, 0}));
    EXPECT_EQ(dragged.moves[1], (Vec2{0, 20}));

    // A collider held still is dragged every frame: only interface items wait for movement.
    auto& worldDrags = world->addComponent<DragLog>();
    scene().settle();
    press({50, 50});
    frame();
    frame();
    release({50, 50});
    EXPECT_EQ(worldDrags.moves.size(), 2u);
    EXPECT_EQ(dragged.moves.size(), 2u);
}

TEST_F(UiTest, SliderFollowsTheDrag) {
    // 600 canvas px wide at the centre: at 1280 x 720, screen x 440..840.
    GameObject& go = item("ForVolume", {0, 0}, {600, 40});
    auto& s = go.addComponent<UiSlider>();
    GameObject& fill = item("Fill", {0, 0}, {600, 40}, &go);
    GameObject& handle = item("Handle", {0, 0}, {40, 40}, &go);
    s.fillImage = fill.getComponent<UiImage>();
    s.handle = &handle;
    s.setMaxValue(10.0f);
    s.setWholeNumbers(true);
    scene().settle();
    std::vector<float> heard;
    s.addListener([&](float v) { heard.push_back(v); });

    press({440 + 400 * 0.26f, 360});  // 2.6 -> 3
    EXPECT_EQ(s.value(), 3.0f);
    input->injectPointer(440 + 400 * 0.74f, 365, true);  // 7.4 -> 7
    frame();
    input->injectPointer(2000, 0, true);  // beyond the end: clamped
    frame();
    frame();  // no movement: no change, no call
    release({2000, 0});
    EXPECT_EQ(s.value(), 10.0f);
    EXPECT_EQ(heard, (std::vector<float>{3.0f, 7.0f, 10.0f}));
    EXPECT_FLOAT_EQ(s.fillImage->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(handle.transform().localPosition().x, 300.0f);
    s.setValueWithoutNotify(5.0f);
    EXPECT_FLOAT_EQ(handle.transform().localPosition().x, 0.0f);
    EXPECT_EQ(heard.size(), 3u);
    s.setInteractable(false);
    press({440, 360});
    release({440, 360});
    EXPECT_EQ(s.value(), 5.0f);
}

}  // namespace
}  // namespace eng
