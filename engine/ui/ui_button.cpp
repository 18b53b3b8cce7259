#include "engine/ui/ui_button.h"

#include "engine/input/input.h"

namespace eng {

void UiButton::setInteractable(bool on) {
    interactable_ = on;
    if (!on) pressed_ = false;
}

void UiButton::onPointerDown() {
    if (!interactable_) return;
    pressed_ = true;
    onPress_();
}

void UiButton::onPointerUp() {
    if (!pressed_) return;
    pressed_ = false;
    onRelease_();
    // Released over this same button (or its label): a click.
    if (interactable_ && Input::interfaceAt(Input::pointerPosition()) == &gameObject()) onClick_();
}

}  // namespace eng
