/*
 * Folds mouse, first-finger and arrow-key input into one pointer and one horizontal axis, and
 * sends pointer callbacks to the object under a press. Events only update raw state and count
 * press and release edges. Once a frame, beginFrame() turns these into the values the static
 * pointer getters read, then delivers down, drag and up to the target. The getters go through
 * current_, the Input constructed last, and give false, zero or null when there is none.
 */
#include "engine/input/input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace eng {

Input* Input::current_ = nullptr;

namespace {
// A function-local static is built on first use and belongs to no Input, so a picker can be set
// before one exists and outlasts it.
Input::Picker& colliderPicker() {
    static Input::Picker p;
    return p;
}
Input::Picker& interfacePicker() {
    static Input::Picker p;
    return p;
}

constexpr float kAxisRate = 3.0f;  // units a second, in and out
}  // namespace

Input::Input() {
    current_ = this;
}

Input::~Input() {
    // An older Input destroyed after a newer one took over must not clear the newer one.
    if (current_ == this) current_ = nullptr;
}

void Input::setColliderPicker(Picker p) {
    colliderPicker() = std::move(p);
}
void Input::setInterfacePicker(Picker p) {
    interfacePicker() = std::move(p);
}

GameObject* Input::interfaceAt(Vec2 screen) {
    return interfacePicker() ? interfacePicker()(screen) : nullptr;
}

void Input::handleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            // The mouse SDL makes of a touch comes before the finger's own event: the finger is
            // the one followed, from the first touch on.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            rawPosition_ = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.button != SDL_BUTTON_LEFT) break;
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            // A finger already drives the pointer: the mouse waits until it lifts.
            if (primaryFinger_ >= 0) break;
            rawPosition_ = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            // Only a real change counts as an edge, so a repeated down cannot produce a second
            // press.
            if (down != rawDown_) {
                rawDown_ = down;
                ++(down ? pressEdges_ : releaseEdges_);
            }
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            long long id = static_cast<long long>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) {
                if (primaryFinger_ >= 0 || rawDown_) break;  // multi-touch is off: later fingers do nothing
                primaryFinger_ = id;
            } else if (id != primaryFinger_) {
                break;
            }
            // SDL reports finger positions as fractions of the window: 0.25 at a width of 800
            // becomes 200.
            rawPosition_ = {e.tfinger.x * static_cast<float>(Screen::width()),
                            e.tfinger.y * static_cast<float>(Screen::height())};
            if (e.type == SDL_FINGERDOWN) {
                rawDown_ = true;
                ++pressEdges_;
            } else if (e.type == SDL_FINGERUP) {
                rawDown_ = false;
                ++releaseEdges_;
                primaryFinger_ = -1;
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            bool down = e.type == SDL_KEYDOWN;
            if (e.key.keysym.sym == SDLK_LEFT) keyLeft_ = down;
            if (e.key.keysym.sym == SDLK_RIGHT) keyRight_ = down;
            break;
        }
        default:
            break;
    }
}

void Input::injectPointer(float x, float y, bool down) {
    rawPosition_ = {x, y};
    if (down != rawDown_) {
        rawDown_ = down;
        ++(down ? pressEdges_ : releaseEdges_);
    }
}

void Input::injectKey(Key key, bool down) {
    (key == Key::Left ? keyLeft_ : keyRight_) = down;
}

void Input::deliver(GameObject& go, void (*call)(Behaviour&)) {
    // By index: a handler may add components.
    const auto& comps = go.components();
    for (size_t i = 0; i < comps.size(); ++i) {
        if (auto* b = dynamic_cast<Behaviour*>(comps[i].get()); b && b->isActiveAndEnabled()) call(*b);
    }
}

void Input::beginFrame() {
    bool wasHeld = held_;
    previous_ = position_;
    position_ = rawPosition_;
    // Counting edges keeps a tap that starts and ends between two frames: pressed_ and released_
    // are then both true while held_ is false.
    pressed_ = pressEdges_ > 0;
    released_ = releaseEdges_ > 0;
    held_ = rawDown_;
    pressEdges_ = releaseEdges_ = 0;
    if (ignoreLeft_ > 0.0f) {
        if (pressed_) swallowing_ = true;
        ignoreLeft_ -= Time::unscaledDeltaTime();
    }
    // A swallowed press stays hidden until it lifts, even after the ignore time runs out. held_ is
    // read before it is cleared, so the frame that sees the lift hides the release too.
    if (swallowing_) {
        swallowing_ = held_;
        pressed_ = released_ = held_ = false;
        target_ = nullptr;
    }

    float raw = axisRaw("Horizontal");
    float dt = Time::unscaledDeltaTime();
    // On a reversal the axis restarts from zero: at 0.8 with left now held, it drops to 0 and then
    // moves toward -1.
    if (raw != 0.0f && axis_ * raw < 0.0f) axis_ = 0.0f;
    float goal = raw;
    float step = kAxisRate * dt;
    // Landing on the goal within one step prevents overshoot. With dt 0.02 the step is 0.06, so 0
    // to 1 takes 17 frames.
    if (std::fabs(goal - axis_) <= step) {
        axis_ = goal;
    } else {
        axis_ += goal > axis_ ? step : -step;
    }

    auto release = [this] {
        if (GameObject* t = target_) {
            // Cleared before the callbacks, so handlers already see no pressed object.
            target_ = nullptr;
            deliver(*t, [](Behaviour& b) { b.onPointerUp(); });
        }
    };
    // The old press ends before a new one in the same frame replaces target_; otherwise its object
    // would never hear the release.
    if (wasHeld && released_) release();
    if (pressed_) {
        target_ = interfaceAt(position_);
        targetIsInterface_ = target_ != nullptr;
        if (!target_ && colliderPicker()) target_ = colliderPicker()(pointerWorld());
        if (target_) deliver(*target_, [](Behaviour& b) { b.onPointerDown(); });
        // The press already lifted within this frame, so the up follows the down at once.
        if (!held_) release();
    } else if (held_ && target_) {
        // World objects get a drag every held frame, interface objects only when the pointer
        // moved.
        if (!targetIsInterface_ || !(position_ == previous_)) {
            deliver(*target_, [](Behaviour& b) { b.onPointerDrag(); });
        }
    }
}

void Input::ignorePresses(float realSeconds) {
    ignoreLeft_ = std::max(ignoreLeft_, realSeconds);
    // A press in progress is dropped without onPointerUp, so a ColliderButton does not click.
    if (held_) {
        swallowing_ = true;
        held_ = false;
        target_ = nullptr;
    }
}

void Input::objectDestroyed(GameObject& go) {
    if (target_ == &go) target_ = nullptr;
}

void Input::sceneUnloaded() {
    target_ = nullptr;
}

bool Input::pointerPressedThisFrame() {
    return current_ && current_->pressed_;
}
bool Input::pointerReleasedThisFrame() {
    return current_ && current_->released_;
}
bool Input::pointerHeld() {
    return current_ && current_->held_;
}
Vec2 Input::pointerPosition() {
    return current_ ? current_->position_ : Vec2{};
}
Vec2 Input::pointerDelta() {
    return current_ ? current_->position_ - current_->previous_ : Vec2{};
}
GameObject* Input::pressedObject() {
    return current_ ? current_->target_ : nullptr;
}

Vec2 Input::pointerWorld() {
    Vec2 p = pointerPosition();
    Camera* cam = Camera::main();
    return cam ? cam->screenToWorld(p) : p;
}

float Input::axisRaw(std::string_view name) {
    if (!current_ || name != "Horizontal") return 0.0f;
    // Both keys together cancel to 0.
    return (current_->keyRight_ ? 1.0f : 0.0f) - (current_->keyLeft_ ? 1.0f : 0.0f);
}

float Input::axis(std::string_view name) {
    if (!current_ || name != "Horizontal") return 0.0f;
    return current_->axis_;
}

}  // namespace eng
