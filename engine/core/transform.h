#pragma once

#include <string_view>
#include <vector>

#include "engine/core/vec2.h"
#include "engine/core/vec3.h"

namespace eng {

class GameObject;

// Position, rotation about z (degrees, counter-clockwise) and scale of an object, relative to its parent.
// Every GameObject has exactly one; it lives inside the object and never outlives it.
// World values compose as: world = parent.world * translate(local) * rotate(local) * scale(local).
// A negative x scale mirrors. World scale is the product of the scales up the chain (no shear).
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) {
        localPosition_ = p;
        ++changes_;
    }
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees) {
        localRotation_ = degrees;
        ++changes_;
    }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) {
        localScale_ = s;
        ++changes_;
    }

    Vec3 position() const;
    void setPosition(Vec3 world);
    float rotation() const;
    void setRotation(float worldDegrees);
    Vec3 lossyScale() const;

    // Local point of this transform to world, and back.
    Vec2 transformPoint(Vec2 local) const;
    Vec2 inverseTransformPoint(Vec2 world) const;

    Transform* parent() const { return parent_; }
    // Re-parents under `parent` (nullptr: a root of the scene). With worldPositionStays the object keeps
    // its world position, rotation and scale; otherwise it keeps its local values.
    // Re-parenting under one's own descendant is refused (returns false).
    bool setParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& child(int i) const { return *children_.at(static_cast<size_t>(i)); }
    const std::vector<Transform*>& children() const { return children_; }
    int siblingIndex() const;
    // Finds a descendant by name or by a path of names ("Panel/Yes"); nullptr when none matches.
    Transform* find(std::string_view path) const;
    bool isChildOf(const Transform& ancestor) const;

    // Counts every change of any transform's local values or parent, process-wide: equal counts mean no
    // object moved, turned, scaled or changed parents in between (physics skips its sync then).
    static unsigned long long changeCount() { return changes_; }

  private:
    friend class GameObject;
    friend class Scene;
    void detachFromParent();

    GameObject& owner_;
    Vec3 localPosition_{};
    float localRotation_ = 0.0f;
    Vec3 localScale_{1.0f, 1.0f, 1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    static inline unsigned long long changes_ = 0;
};

}  // namespace eng
