#pragma once

#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/listener_list.h"

namespace eng {

class GameObject;
class UiImage;

// A horizontal slider over its UiRect, minimum at the left. A press or drag on it sets the value from
// the pointer. The fill image's horizontal fill and the handle's x (a child of the slider) follow the
// value.
class UiSlider : public Behaviour {
public:
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setMinValue(float v);
    void setMaxValue(float v);
    bool wholeNumbers() const { return whole_; }
    void setWholeNumbers(bool w);
    float value() const { return value_; }
    // Clamps (and rounds for whole numbers); listeners hear of a real change only.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float normalizedValue() const;

    int addListener(std::function<void(float)> fn) { return onValueChanged_.add(std::move(fn)); }
    void removeListener(int id) { onValueChanged_.remove(id); }
    void removeAllListeners() { onValueChanged_.clear(); }
    ListenerList<float>& onValueChanged() { return onValueChanged_; }

    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    // Scene wiring: both optional.
    UiImage* fillImage = nullptr;
    GameObject* handle = nullptr;

    void awake() override { refreshVisuals(); }
    void onPointerDown() override { followPointer(); }
    void onPointerDrag() override { followPointer(); }

private:
    float constrain(float v) const;
    void assign(float v, bool notify);
    void followPointer();
    void refreshVisuals();

    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
    bool whole_ = false;
    bool interactable_ = true;
    ListenerList<float> onValueChanged_;
};

}  // namespace eng
