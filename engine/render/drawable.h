#pragma once

#include <string>

#include "engine/core/component.h"

namespace eng {

class RenderContext;

// How a sprite meets the sprite masks of the scene.
enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// A component the renderer draws in the world, sorted by sorting layer, then order in layer, then
// creation order. Drawables register with the Renderer while they are active and enabled.
class Drawable : public Component {
  public:
    Drawable();
    ~Drawable() override;

    const std::string& sortingLayer() const { return sortingLayer_; }
    void setSortingLayer(std::string layer) { sortingLayer_ = std::move(layer); }
    int orderInLayer() const { return order_; }
    void setOrderInLayer(int o) { order_ = o; }
    MaskInteraction maskInteraction() const { return mask_; }
    void setMaskInteraction(MaskInteraction m) { mask_ = m; }
    // Rises with every Drawable made: the last sort key, so equal layer and order draw in creation order.
    unsigned long serial() const { return serial_; }

    // Draws in world coordinates through `ctx`. Called once a frame while active and enabled.
    virtual void draw(RenderContext& ctx) = 0;
    // World-space bounds for screen rectangles (`dump`) and culling: false when it has none.
    virtual bool worldBounds(float& minX, float& minY, float& maxX, float& maxY) const {
        (void)minX, (void)minY, (void)maxX, (void)maxY;
        return false;
    }

  protected:
    void onActivation(bool active) override;
    void onDetach() override;

  private:
    void unregister();

    unsigned long serial_;
    std::string sortingLayer_ = "Default";
    int order_ = 0;
    MaskInteraction mask_ = MaskInteraction::None;
    bool registered_ = false;
};

}  // namespace eng
