#pragma once

#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/listener_list.h"

namespace eng {

// A world object that works as a button through its collider: a click is a press on it and the
// release that follows. Listeners are the same kind as an interface button's.
class ColliderButton : public Behaviour {
  public:
    int addListener(std::function<void()> fn) { return onClick_.add(std::move(fn)); }
    void removeListener(int id) { onClick_.remove(id); }
    void removeAllListeners() { onClick_.clear(); }
    bool interactable = true;

    void onPointerDown() override;
    void onPointerUp() override;
    void onDisable() override { pressed_ = false; }

  private:
    ListenerList<> onClick_;
    bool pressed_ = false;
};

}  // namespace eng
