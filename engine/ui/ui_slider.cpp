/*
 * Keeps a number within limits and shows it through a fill image and a handle. Setters and pointer
 * input all end in assign(), which constrains the value, updates the visuals and then tells the
 * listeners.
 */
#include "engine/ui/ui_slider.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"

namespace eng {

void UiSlider::setMinValue(float v) {
    min_ = v;
    // Fits the current value to the new limit, which may notify listeners.
    assign(value_, true);
}

void UiSlider::setMaxValue(float v) {
    max_ = v;
    assign(value_, true);
}

void UiSlider::setWholeNumbers(bool w) {
    whole_ = w;
    assign(value_, true);
}

void UiSlider::setValue(float v) {
    assign(v, true);
}
void UiSlider::setValueWithoutNotify(float v) {
    assign(v, false);
}

float UiSlider::normalizedValue() const {
    if (max_ == min_) return 0.0f;
    return (value_ - min_) / (max_ - min_);
}

float UiSlider::constrain(float v) const {
    // The limits may be in either order, as happens while both are being changed.
    float lo = min_ < max_ ? min_ : max_;
    float hi = min_ < max_ ? max_ : min_;
    if (v < lo) v = lo;
    if (v > hi) v = hi;
    if (whole_) v = std::round(v);
    return v;
}

void UiSlider::assign(float v, bool notify) {
    v = constrain(v);
    bool changed = v != value_;
    value_ = v;
    // Runs even for an unchanged value, because new limits move it on the track: 5 sits at 0.5 of
    // 0..10 but 0.25 of 0..20.
    refreshVisuals();
    if (changed && notify) onValueChanged_(value_);
}

void UiSlider::followPointer() {
    if (!interactable_) return;
    UiRect* rect = gameObject().getComponent<UiRect>();
    Vec2 local;
    if (!rect || rect->size().x <= 0.0f ||
        !Canvas::screenToLocal(gameObject(), Input::pointerPosition(), local)) {
        return;
    }
    // With width 200 and a centred pivot, local x 50 gives (50 + 100) / 200 = 0.75.
    float t = (local.x - rect->localMin().x) / rect->size().x;
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    setValue(min_ + (max_ - min_) * t);
}

void UiSlider::refreshVisuals() {
    float t = normalizedValue();
    if (fillImage) {
        if (fillImage->fillMethod() == UiImage::Fill::None)
            fillImage->setFillMethod(UiImage::Fill::Horizontal);
        fillImage->setFillAmount(t);
    }
    // A handle that is the slider's own object is skipped, or the slider itself would move.
    if (handle && &handle->transform() != &transform()) {
        if (UiRect* rect = gameObject().getComponent<UiRect>()) {
            Vec3 p = handle->transform().localPosition();
            p.x = rect->localMin().x + t * rect->size().x;
            handle->transform().setLocalPosition(p);
        }
    }
}

}  // namespace eng
