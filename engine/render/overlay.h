#pragma once

namespace eng {

class RenderContext;

// Something drawn over the world after every camera: the interface canvases. The Renderer maps its
// units onto the 16:9 view: origin at the view's centre, y up, referenceHeight() units = the view's
// height. Overlays draw by overlayOrder(), then in the order they were added.
class Overlay {
public:
    virtual ~Overlay() = default;
    virtual int overlayOrder() const = 0;
    virtual float referenceHeight() const = 0;
    virtual void drawOverlay(RenderContext& ctx) = 0;
};

}  // namespace eng
