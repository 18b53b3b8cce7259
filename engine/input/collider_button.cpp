#include "engine/input/collider_button.h"

namespace eng {

void ColliderButton::onPointerDown() {
    pressed_ = interactable;
}

void ColliderButton::onPointerUp() {
    // A release anywhere after a press on it counts: small fingers slide.
    bool click = pressed_ && interactable;
    pressed_ = false;
    if (click) onClick_();
}

}  // namespace eng
