#include "engine/input/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/build_table.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"

namespace eng {
namespace {

class Recorder : public Behaviour {
  public:
    explicit Recorder(std::vector<std::string>& log) : log_(log) {}
    void onPointerDown() override { log_.push_back(gameObject().name() + " down"); }
    void onPointerDrag() override { log_.push_back(gameObject().name() + " drag"); }
    void onPointerUp() override { log_.push_back(gameObject().name() + " up"); }

  private:
    std::vector<std::string>& log_;
};

SDL_Event mouseButton(bool down, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x, e.button.y = y;
    e.button.which = which;
    return e;
}
SDL_Event mouseMove(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x, e.motion.y = y;
    e.motion.which = which;
    return e;
}
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x, e.tfinger.y = y;
    return e;
}
SDL_Event key(bool down, SDL_Keycode k) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = k;
    return e;
}

class InputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        BuildTable t;
        t.add(0, "test", [](Scene&) {});
        engine = std::make_unique<Engine>(std::move(t));
        input = &engine->addSystem<Input>();
        engine->scenes().loadScene(0);
        engine->scenes().applyPending();
        GameObject& cam = scene().createObject("cam");
        cam.setTag("MainCamera");
        cam.addComponent<Camera>().setOrthographicSize(5.0f);
        // One collider-like object: the picker hits it for world x > 0.
        GameObject& box = scene().createObject("box");
        box.addComponent<Recorder>(log);
        Input::setColliderPicker([this](Vec2 w) -> GameObject* {
            picked.push_back(w);
            return w.x > 0.0f ? scene().find("box") : nullptr;
        });
        scene().settle();
    }
    void TearDown() override {
        Input::setColliderPicker(nullptr);
        engine.reset();
    }
    Scene& scene() { return engine->scenes().active(); }
    void frame() { engine->frame(1.0f / 60.0f); }

    std::unique_ptr<Engine> engine;
    Input* input = nullptr;
    std::vector<std::string> log;
    std::vector<Vec2> picked;
};

TEST_F(InputTest, MouseFeedsThePointerFrameByFrame) {
    input->handleEvent(mouseMove(100, 200));
    input->handleEvent(mouseButton(true, 100, 200));
    frame();
    EXPECT_TRUE(Input::pointerPressedThisFrame());
    EXPECT_TRUE(Input::pointerHeld());
    EXPECT_EQ(Input::pointerPosition(), (Vec2{100, 200}));
    frame();
    EXPECT_FALSE(Input::pointerPressedThisFrame());
    EXPECT_TRUE(Input::pointerHeld());
    input->handleEvent(mouseButton(false, 120, 210));
    frame();
    EXPECT_TRUE(Input::pointerReleasedThisFrame());
    EXPECT_FALSE(Input::pointerHeld());
    EXPECT_EQ(Input::pointerPosition(), (Vec2{120, 210}));
    // A tap inside one frame is both a press and a release.
    input->handleEvent(mouseButton(true, 5, 5));
    input->handleEvent(mouseButton(false, 5, 5));
    frame();
    EXPECT_TRUE(Input::pointerPressedThisFrame());
    EXPECT_TRUE(Input::pointerReleasedThisFrame());
    EXPECT_FALSE(Input::pointerHeld());
}

TEST_F(InputTest, TheFirstTouchIsOneTapInSdlsOrderOfEvents) {
    // SDL sends the mouse it makes of a touch before the finger's event, on the first touch too (a
    // page's first tap used to leave the pointer held for good).
    input->handleEvent(mouseMove(640, 180, SDL_TOUCH_MOUSEID));
    input->handleEvent(mouseButton(true, 640, 180, SDL_TOUCH_MOUSEID));
    input->handleEvent(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    input->handleEvent(mouseButton(false, 640, 180, SDL_TOUCH_MOUSEID));
    input->handleEvent(finger(SDL_FINGERUP, 7, 0.5f, 0.25f));
    frame();
    EXPECT_TRUE(Input::pointerPressedThisFrame());
    EXPECT_TRUE(Input::pointerReleasedThisFrame());
    EXPECT_FALSE(Input::pointerHeld());
    input->handleEvent(finger(SDL_FINGERDOWN, 8, 0.25f, 0.5f));
    frame();
    EXPECT_TRUE(Input::pointerPressedThisFrame());
    EXPECT_EQ(Input::pointerPosition(), (Vec2{320, 360}));
}

TEST_F(InputTest, TouchFeedsThePointerAndASecondFingerIsIgnored) {
    input->handleEvent(finger(SDL_FINGERDOWN, 1, 0.5f, 0.25f));
    frame();
    EXPECT_TRUE(Input::pointerPressedThisFrame());
    EXPECT_EQ(Input::pointerPosition(), (Vec2{640, 180}));
    // A second finger neither moves nor releases the pointer.
    input->handleEvent(finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f));
    input->handleEvent(finger(SDL_FINGERMOTION, 2, 0.8f, 0.8f));
    input->handleEvent(finger(SDL_FINGERUP, 2, 0.8f, 0.8f));
    // The mouse SDL synthesises from touch is ignored.
    input->handleEvent(mouseButton(false, 1, 1, SDL_TOUCH_MOUSEID));
    input->handleEvent(mouseMove(1, 1, SDL_TOUCH_MOUSEID));
    frame();
    EXPECT_FALSE(Input::pointerPressedThisFrame());
    EXPECT_FALSE(Input::pointerReleasedThisFrame());
    EXPECT_TRUE(Input::pointerHeld());
    EXPECT_EQ(Input::pointerPosition(), (Vec2{640, 180}));
    input->handleEvent(finger(SDL_FINGERMOTION, 1, 0.25f, 0.5f));
    input->handleEvent(finger(SDL_FINGERUP, 1, 0.25f, 0.5f));
    frame();
    EXPECT_TRUE(Input::pointerReleasedThisFrame());
    EXPECT_EQ(Input::pointerPosition(), (Vec2{320, 360}));
    // The real mouse still works after the finger has gone.
    input->handleEvent(mouseButton(true, 10, 20));
    frame();
    EXPECT_TRUE(Input::pointerPressedThisFrame());
    EXPECT_EQ(Input::pointerPosition(), (Vec2{10, 20}));
}

TEST_F(InputTest, ColliderEventsGoToThePressedObject) {
    // Press right of the centre (world x > 0): the box takes the press, drags while held, and the
    // release comes to it even off the box.
    input->injectPointer(800, 360, true);
    frame();
    ASSERT_FALSE(picked.empty());
    EXPECT_NEAR(picked.back().x, 160.0f / 72.0f, 1e-4);
    EXPECT_NEAR(picked.back().y, 0.0f, 1e-4);
    EXPECT_EQ(Input::pressedObject(), scene().find("box"));
    frame();
    input->injectPointer(100, 360, true);
    frame();
    input->injectPointer(100, 360, false);
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"box down", "box drag", "box drag", "box up"}));
    // A press that misses gives no events, and a later release none either.
    log.clear();
    input->injectPointer(100, 360, true);
    frame();
    input->injectPointer(800, 360, false);
    frame();
    EXPECT_TRUE(log.empty());
    // A disabled script hears nothing.
    scene().find("box")->getComponent<Recorder>()->setEnabled(false);
    input->injectPointer(800, 360, true);
    frame();
    EXPECT_TRUE(log.empty());
}

// A quick tap on a touch screen: the press and the release arrive before the same frame. The object
// hears both, in order, and nothing stays pressed to drag in the frames after.
TEST_F(InputTest, APressAndReleaseInsideOneFrameReachTheObjectAndLeaveNothingPressed) {
    struct Tap {
        const char* what;
        std::function<void(Input&)> send;
    };
    const Tap taps[] = {
        {"finger",
         [](Input& in) {
             in.handleEvent(finger(SDL_FINGERDOWN, 3, 0.625f, 0.5f));
             in.handleEvent(finger(SDL_FINGERUP, 3, 0.625f, 0.5f));
         }},
        {"mouse",
         [](Input& in) {
             in.handleEvent(mouseButton(true, 800, 360));
             in.handleEvent(mouseButton(false, 800, 360));
         }},
        {"runner",
         [](Input& in) {
             in.injectPointer(800, 360, true);
             in.injectPointer(800, 360, false);
         }},
    };
    for (const Tap& t : taps) {
        SCOPED_TRACE(t.what);
        log.clear();
        t.send(*input);
        frame();
        EXPECT_EQ(log, (std::vector<std::string>{"box down", "box up"}));
        EXPECT_EQ(Input::pressedObject(), nullptr);
        EXPECT_FALSE(Input::pointerHeld());
        frame();
        frame();
        EXPECT_EQ(log.size(), 2u) << "no drag and no second release after the tap";
    }
}

TEST_F(InputTest, DestroyingThePressedObjectEndsThePress) {
    input->injectPointer(800, 360, true);
    frame();
    scene().find("box")->destroy();
    frame();
    EXPECT_EQ(Input::pressedObject(), nullptr);
    input->injectPointer(800, 360, false);
    frame();  // nothing to deliver to, and nothing crashes
}

// A cover that goes away under the finger: the press it took ends unheard, and presses in the next
// moment are dropped whole; once the moment has passed presses come through again.
TEST_F(InputTest, IgnoredPressesReachNothing) {
    input->injectPointer(800, 360, true);
    frame();
    log.clear();
    input->ignorePresses(0.5f);
    EXPECT_FALSE(Input::pointerHeld());
    EXPECT_EQ(Input::pressedObject(), nullptr);
    input->injectPointer(820, 360, true);
    frame();
    input->injectPointer(820, 360, false);
    frame();
    EXPECT_FALSE(Input::pointerReleasedThisFrame());
    // A new tap within the half second.
    for (int k = 0; k < 20; ++k) frame();
    input->injectPointer(800, 360, true);
    frame();
    EXPECT_FALSE(Input::pointerPressedThisFrame());
    EXPECT_FALSE(Input::pointerHeld());
    input->injectPointer(800, 360, false);
    frame();
    EXPECT_TRUE(log.empty());
    for (int k = 0; k < 10; ++k) frame();
    EXPECT_FALSE(input->ignoringPresses());
    input->injectPointer(800, 360, true);
    frame();
    EXPECT_TRUE(Input::pointerPressedThisFrame());
    input->injectPointer(800, 360, false);
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"box down", "box up"}));
}

TEST_F(InputTest, HorizontalAxisEasesAndSnaps) {
    EXPECT_EQ(Input::axis("Horizontal"), 0.0f);
    input->handleEvent(key(true, SDLK_RIGHT));
    frame();
    EXPECT_NEAR(Input::axis("Horizontal"), 3.0f / 60.0f, 1e-4);
    EXPECT_EQ(Input::axisRaw("Horizontal"), 1.0f);
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(Input::axis("Horizontal"), 1.0f);
    // Reversing snaps through zero at once.
    input->handleEvent(key(false, SDLK_RIGHT));
    input->injectKey(Input::Key::Left, true);
    frame();
    EXPECT_NEAR(Input::axis("Horizontal"), -3.0f / 60.0f, 1e-4);
    input->injectKey(Input::Key::Right, true);  // both: no direction
    EXPECT_EQ(Input::axisRaw("Horizontal"), 0.0f);
    EXPECT_EQ(Input::axis("Vertical"), 0.0f);
}

}  // namespace
}  // namespace eng
