#pragma once

#include <functional>
#include <string_view>

#include "engine/core/engine_system.h"
#include "engine/core/vec2.h"

union SDL_Event;

namespace eng {

class Behaviour;
class GameObject;

// The primary pointer (mouse or first finger; other fingers are ignored) and the keyboard axis.
// The app's loop passes every SDL event to handleEvent(); beginFrame() turns them into this frame's
// state and delivers pointer events:
//   a press goes to the topmost interface item under the pointer (the interface picker), and only when
//   there is none to the topmost collider (the collider picker, given the world point through
//   Camera::main()). The pressed object's enabled scripts get onPointerDown, then onPointerDrag every
//   frame while held (interface items: only frames in which the pointer moved), and onPointerUp on
//   release wherever the pointer is.
// Static accessors read the current Input; without one they report no pointer and no keys.
class Input : public EngineSystem {
  public:
    using Picker = std::function<GameObject*(Vec2)>;
    enum class Key { Left, Right };

    Input();
    ~Input() override;

    static Input* current() { return current_; }

    void handleEvent(const SDL_Event& e);
    // The headless runner's pointer and keys: screen pixels, origin top left.
    void injectPointer(float x, float y, bool down);
    void injectKey(Key key, bool down);

    void beginFrame() override;
    void objectDestroyed(GameObject& go) override;
    void sceneUnloaded() override;

    static bool pointerPressedThisFrame();
    static bool pointerReleasedThisFrame();
    static bool pointerHeld();
    // Screen pixels, origin top left of the window, y down.
    static Vec2 pointerPosition();
    // Movement since the previous frame, screen pixels.
    static Vec2 pointerDelta();
    // The pointer in world units through the main camera (the screen point when there is no camera).
    static Vec2 pointerWorld();
    // "Horizontal": -1..1 from the left and right arrow keys, eased in and out at 3 units a second and
    // snapping to 0 when the direction reverses. Other names read 0.
    static float axis(std::string_view name);
    static float axisRaw(std::string_view name);

    // The object that received the current press, or nullptr.
    static GameObject* pressedObject();
    // Who takes presses. The registering module clears its picker (nullptr) when it goes away.
    // World point for colliders; screen point for the interface.
    static void setColliderPicker(Picker p);
    static void setInterfacePicker(Picker p);
    // The topmost interface item at a screen point (nullptr: none or no interface).
    static GameObject* interfaceAt(Vec2 screen);

    // For a cover that goes away under the finger (an advert): the press held now ends unheard (no
    // drag, release or held pointer; its target gets no onPointerUp), and presses that begin in the
    // next `realSeconds` are dropped whole, so a tap meant for the cover never reaches what was under it.
    void ignorePresses(float realSeconds);
    bool ignoringPresses() const { return ignoreLeft_ > 0.0f || swallowing_; }

  private:
    static void deliver(GameObject& go, void (*call)(Behaviour&));
    static Input* current_;

    // Raw state from events, latched in beginFrame.
    Vec2 rawPosition_{};
    bool rawDown_ = false;
    int pressEdges_ = 0;
    int releaseEdges_ = 0;
    long long primaryFinger_ = -1;
    bool keyLeft_ = false;
    bool keyRight_ = false;

    Vec2 position_{};
    Vec2 previous_{};
    bool held_ = false;
    bool pressed_ = false;
    bool released_ = false;
    float axis_ = 0.0f;
    GameObject* target_ = nullptr;
    bool targetIsInterface_ = false;
    float ignoreLeft_ = 0.0f;
    // The press being dropped, until its release.
    bool swallowing_ = false;
};

}  // namespace eng
