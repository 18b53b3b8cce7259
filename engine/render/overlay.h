#pragma once

namespace eng {

class RenderContext;

// Something drawn over the world after every camera: the interface canvases. The Renderer maps its
// units onto the window: origin at its centre, y up, referenceHeight() units = the height of its
// guaranteed 16:9 area (Screen::guaranteedRect). Overlays draw by overlayOrder(), then in the order they were
// added.
class Overlay {
  public:
    virtual ~Overlay() = default;
    virtual int overlayOrder() const = 0;
    virtual float referenceHeight() const = 0;
    virtual void drawOverlay(RenderContext& ctx) = 0;
};

}  // namespace eng
