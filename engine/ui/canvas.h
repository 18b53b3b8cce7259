#pragma once

#include "engine/core/component.h"
#include "engine/core/vec2.h"
#include "engine/render/overlay.h"
#include "engine/render/rect.h"

namespace eng {

class GameObject;
class Renderer;

// The root of an interface: a 1920 x 1080 reference canvas scaled onto the window's guaranteed 16:9
// area (scaleFactor() = its height / 1080), centred in the window and drawn over the world; on other
// window shapes the canvas is larger than the reference on the long side. Items are the objects below it:
// each draws its UiImage / UiText, then its children in order, so later siblings are on top.
// Canvas units: reference pixels, origin at the canvas centre, y up; an item's localPosition is in
// them, relative to its parent's pivot. Several canvases draw (and take presses) by sortOrder, then
// in the order they became active. Items keep their reference place unless a UiAnchor ties them to
// an edge, a corner or the whole canvas.
// Put it on a root object (its own transform is the canvas origin).
class Canvas : public Component, public Overlay {
  public:
    static constexpr float kReferenceWidth = 1920.0f;
    static constexpr float kReferenceHeight = 1080.0f;

    Canvas();
    ~Canvas() override;

    int sortOrder() const { return sortOrder_; }
    void setSortOrder(int o) { sortOrder_ = o; }
    // Screen pixels per canvas unit.
    static float scaleFactor();
    // The whole canvas in canvas units: the reference at 16:9, larger on the long side otherwise.
    static Vec2 size();
    // How much larger than the reference the canvas and its safe area are, canvas units (none at
    // 16:9); UiAnchor places items by them.
    static Vec2 growth();
    static Vec2 safeGrowth();
    // Canvas point (from the centre, y up) to screen pixels and back.
    static Vec2 canvasToScreen(Vec2 canvasPoint);
    static Vec2 screenToCanvas(Vec2 screen);

    // The canvas an item belongs to (walks up to the root), or nullptr.
    static Canvas* of(const GameObject& item);
    // A screen point in the item's own space (its pivot at the origin, canvas units); false when the
    // item is not under an active canvas.
    static bool screenToLocal(const GameObject& item, Vec2 screen, Vec2& local);
    // The item's rectangle on screen (the box around it when rotated); false without a canvas or size.
    static bool screenRectOf(const GameObject& item, Rect& out);
    // The object that takes a press at a screen point: the topmost raycast-target graphic of the
    // topmost canvas, or its nearest ancestor that has a script. Fully transparent graphics and those
    // under a CanvasGroup that does not block raycasts let presses through. nullptr when none.
    static GameObject* pick(Vec2 screen);

    int overlayOrder() const override { return sortOrder_; }
    float referenceHeight() const override { return kReferenceHeight; }
    void drawOverlay(RenderContext& ctx) override;

  protected:
    void onActivation(bool active) override;
    void onDetach() override;

  private:
    void unregister();

    int sortOrder_ = 0;
    bool registered_ = false;
    Renderer* renderer_ = nullptr;
};

}  // namespace eng
