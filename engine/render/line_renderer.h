#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/tintable.h"
#include "engine/core/vec3.h"
#include "engine/render/drawable.h"

namespace eng {

// A polyline through world points (ropes, cables), its width going from startWidth to endWidth.
// Points are world positions; z is ignored.
class LineRenderer : public Drawable, public Tintable {
  public:
    int positionCount() const { return static_cast<int>(points_.size()); }
    // Grows or shrinks the point list; new points are at the origin.
    void setPositionCount(int n);
    void setPosition(int i, Vec3 p);
    Vec3 position(int i) const;
    float startWidth() const { return startWidth_; }
    void setStartWidth(float w) { startWidth_ = w; }
    float endWidth() const { return endWidth_; }
    void setEndWidth(float w) { endWidth_ = w; }
    Color color() const override { return color_; }
    void setColor(Color c) override { color_ = c; }

    void draw(RenderContext& ctx) override;
    bool worldBounds(float& minX, float& minY, float& maxX, float& maxY) const override;

  private:
    std::vector<Vec3> points_;
    float startWidth_ = 0.1f;
    float endWidth_ = 0.1f;
    Color color_;
};

}  // namespace eng
