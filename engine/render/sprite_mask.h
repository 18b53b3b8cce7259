#pragma once

#include "engine/core/component.h"
#include "engine/core/vec2.h"
#include "engine/render/rect.h"

namespace eng {

// A rectangular sprite mask centred on its object, `size` world units before the transform's scale
// (rotation is ignored). Sprites with VisibleInsideMask show only inside an active mask, those with
// VisibleOutsideMask only outside.
class SpriteMask : public Component {
  public:
    SpriteMask() = default;
    explicit SpriteMask(Vec2 size) : size_(size) {}
    ~SpriteMask() override;

    static int activeCount();
    static SpriteMask* active(int i);

    Vec2 size() const { return size_; }
    void setSize(Vec2 s) { size_ = s; }
    // The masked area in world units (x, y = bottom left).
    Rect worldRect() const;

  protected:
    void onActivation(bool active) override;
    void onDetach() override;

  private:
    void unregister();
    Vec2 size_{1.0f, 1.0f};
    bool registered_ = false;
};

}  // namespace eng
