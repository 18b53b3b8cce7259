#pragma once

#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/listener_list.h"

namespace eng {

// A pressable interface item. Press and release events fire on pointer down and up; a click is a
// press and a release both on this button. A non-interactable button ignores the pointer entirely
// (it still blocks what is under it). While pressed it is drawn slightly smaller.
class UiButton : public Behaviour {
  public:
    // Click listeners; addListener returns an id for removeListener.
    int addListener(std::function<void()> fn) { return onClick_.add(std::move(fn)); }
    void removeListener(int id) { onClick_.remove(id); }
    void removeAllListeners() { onClick_.clear(); }
    ListenerList<>& onClick() { return onClick_; }
    ListenerList<>& onPress() { return onPress_; }
    ListenerList<>& onRelease() { return onRelease_; }

    bool interactable() const { return interactable_; }
    // Turning it off mid-press drops the press: no release or click follows.
    void setInteractable(bool on);
    bool pressed() const { return pressed_; }
    float pressedScale() const { return pressedScale_; }
    void setPressedScale(float s) { pressedScale_ = s; }
    // Fires the click listeners as if tapped (scene wiring, tests).
    void click() { onClick_(); }

    void onPointerDown() override;
    void onPointerUp() override;
    void onDisable() override { pressed_ = false; }

  private:
    ListenerList<> onClick_;
    ListenerList<> onPress_;
    ListenerList<> onRelease_;
    bool interactable_ = true;
    bool pressed_ = false;
    float pressedScale_ = 0.92f;
};

}  // namespace eng
