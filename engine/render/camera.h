#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/vec2.h"
#include "engine/core/vec3.h"
#include "engine/render/rect.h"

namespace eng {

// An orthographic camera looking down -z at the plane. Its position comes from its object's transform
// (rotation is ignored). Coordinates:
//   screen   pixels of the window, origin top left, y down (see Screen);
//   viewport 0..1 across this camera's own viewport rectangle, from its bottom left;
//   world    world units, y up.
// The Vec3 forms carry depth the way scripts expect: screen/viewport -> world gives z = camera z + p.z,
// world -> screen/viewport gives z = p.z - camera z.
class Camera : public Component {
  public:
    enum class Clear { Sky, SolidColor, Nothing };

    Camera();
    ~Camera() override;

    // The first active camera tagged "MainCamera", else the first active camera; nullptr when none.
    static Camera* main();
    // Active cameras in drawing order (depth, then creation); valid until a camera is (de)activated.
    static int activeCount();
    static Camera* active(int i);

    // Half the height of the view's 16:9 area in world units (the whole view's height on 16:9 and wider
    // viewports; taller ones show more above and below). worldHalfExtents() gives what is shown.
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float s) { orthographicSize_ = s > 0.0001f ? s : 0.0001f; }
    // Viewport rectangle in 0..1 of the window, from its bottom left (x, y, w, h).
    Rect rect() const { return rect_; }
    void setRect(Rect r) { rect_ = r; }
    float depth() const { return depth_; }
    void setDepth(float d) { depth_ = d; }
    Color backgroundColor() const { return background_; }
    void setBackgroundColor(Color c) { background_ = c; }
    // Sky (the scene's Sky when it has one, else the background colour), the background colour, or
    // nothing (a camera drawn over another).
    Clear clear() const { return clear_; }
    void setClear(Clear c) { clear_ = c; }

    // The camera's viewport on the window, in screen pixels.
    Rect pixelRect() const;
    // World units per screen pixel is 1 / pixelsPerUnit().
    float pixelsPerUnit() const;
    Vec2 worldHalfExtents() const;

    Vec2 screenToWorld(Vec2 screen) const;
    Vec2 worldToScreen(Vec2 world) const;
    Vec2 viewportToWorld(Vec2 viewport) const;
    Vec2 worldToViewport(Vec2 world) const;
    Vec2 screenToViewport(Vec2 screen) const;
    Vec2 viewportToScreen(Vec2 viewport) const;
    Vec3 screenToWorldPoint(Vec3 screen) const;
    Vec3 worldToScreenPoint(Vec3 world) const;
    Vec3 viewportToWorldPoint(Vec3 viewport) const;
    Vec3 worldToViewportPoint(Vec3 world) const;
    // A world-space box to screen pixels (the smallest screen rectangle holding it).
    Rect worldToScreenRect(float minX, float minY, float maxX, float maxY) const;

  protected:
    void onActivation(bool active) override;
    void onDetach() override;

  private:
    void unregister();
    Vec2 centre() const;

    unsigned long serial_;
    float orthographicSize_ = 5.0f;
    Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
    float depth_ = 0.0f;
    Color background_ = Color::hex(0x314D79);
    Clear clear_ = Clear::Sky;
    bool registered_ = false;
};

}  // namespace eng
