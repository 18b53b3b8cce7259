/*
 * Draws trees of interface objects and finds the object under a screen point. Active canvases sit
 * in one shared list that pick() searches from the top down, and each is also handed to the
 * renderer as an overlay. Drawing and picking both visit a parent before its children, passing
 * group alpha and anchor shift down by value. Drawing, picking and the rectangle queries must
 * place an item alike (item space to canvas space, then the shift), so a change to one belongs in
 * the others.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_anchor.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_rect.h"

namespace eng {

namespace {
// Holds plain pointers and owns nothing, so a canvas must leave the list before it is destroyed.
std::vector<Canvas*>& registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// Press feedback as a map of canvas points: p -> p * s + t.
struct Squeeze {
    float s = 1.0f;
    Vec2 t{};
    Vec2 apply(Vec2 p) const { return p * s + t; }
};

// What one object contributes, found in a single pass over its components.
struct Parts {
    UiRect* rect = nullptr;
    UiButton* button = nullptr;
    CanvasGroup* group = nullptr;
    UiGraphic* firstGraphic = nullptr;
    UiAnchor* anchor = nullptr;
};

// The canvas's growth over the reference, taken once per walk of the tree.
struct Growth {
    Vec2 whole = Canvas::growth();
    Vec2 safe = Canvas::safeGrowth();
};

// The first component of each kind wins. Disabled ones count too, so callers that draw or pick
// check enabled() themselves.
Parts partsOf(const GameObject& go) {
    Parts p;
    for (const auto& c : go.components()) {
        Component* k = c.get();
        if (!p.rect) p.rect = dynamic_cast<UiRect*>(k);
        if (!p.button) p.button = dynamic_cast<UiButton*>(k);
        if (!p.group) p.group = dynamic_cast<CanvasGroup*>(k);
        if (!p.firstGraphic) p.firstGraphic = dynamic_cast<UiGraphic*>(k);
        if (!p.anchor) p.anchor = dynamic_cast<UiAnchor*>(k);
    }
    return p;
}

Vec2 sizeOf(const Parts& p) {
    if (p.rect) return p.rect->size();
    if (p.firstGraphic) return p.firstGraphic->naturalSize();
    return {0.0f, 0.0f};
}

// The item's drawn scale relative to its canvas.
Vec2 scaleOf(const Transform& root, const GameObject& go) {
    Vec3 ls = go.transform().lossyScale();
    Vec3 rs = root.lossyScale();
    // Dividing by the root's scale takes the canvas object's own scale out: 3 under a root of 2
    // gives 1.5. A root scale of zero gives 0 instead of a division by zero.
    return {rs.x != 0.0f ? ls.x / rs.x : 0.0f, rs.y != 0.0f ? ls.y / rs.y : 0.0f};
}

// Its size in its own units once its anchor has grown it with the canvas.
Vec2 grownSizeOf(const Parts& p, const Growth& g) {
    Vec2 size = sizeOf(p);
    return p.anchor ? p.anchor->grownSize(size, g.whole) : size;
}

// The move of the item and its subtree: its own anchor's, else that of its nearest anchored ancestor.
Vec2 shiftOf(const GameObject& item, const Growth& g) {
    // The search starts at the item and stops at the first anchor, even a Stretch or Cover one
    // whose shift is zero. Shifts of nested anchors are not added up.
    for (const Transform* t = &item.transform(); t; t = t->parent()) {
        if (auto* a = t->gameObject().getComponent<UiAnchor>()) return a->shift(g.safe);
    }
    return {0.0f, 0.0f};
}

// Canvas point of a point in the item's own space.
Vec2 toCanvas(const Transform& root, const GameObject& item, Vec2 local) {
    // Goes through world space and leaves out the anchor shift, which callers add to the result.
    return root.inverseTransformPoint(item.transform().transformPoint(local));
}

bool hasScript(const GameObject& go) {
    for (const auto& c : go.components()) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->isActiveAndEnabled()) return true;
    }
    return false;
}

// The squeeze, alpha and shift are copies, so a change made here reaches this subtree but not the
// siblings. The placement is one shared object, and its per-item fields are rewritten before each
// object's graphics draw.
void drawTree(GameObject& go, const Transform& root, Squeeze sq, float alpha, Vec2 shift,
              const Growth& growth, RenderContext& ctx, UiPlacement& at) {
    if (!go.activeInHierarchy()) return;
    Parts parts = partsOf(go);
    if (parts.group) alpha *= parts.group->alpha();
    // Replaces the inherited shift instead of adding to it, as shiftOf() does.
    if (parts.anchor) shift = parts.anchor->shift(growth.safe);
    Vec2 localCentre = parts.rect ? parts.rect->localCentre() : Vec2{};
    Vec2 rawCentre = toCanvas(root, go, localCentre) + shift;
    if (parts.button && parts.button->pressed() && parts.button->interactable()) {
        float k = parts.button->pressedScale();
        // Scales about the button's centre, so the centre stays put and the label shrinks with it.
        // With centre x 100 and k 0.92, t becomes 8 and s 0.92: 100 maps to 100 and 150 to 146.
        // The offset needs the old s, so it is set before s changes.
        sq.t = sq.t + rawCentre * (sq.s * (1.0f - k));
        sq.s *= k;
    }
    if (parts.firstGraphic && alpha > 0.0f) {
        at.centre = sq.apply(rawCentre);
        at.size = grownSizeOf(parts, growth);
        at.scale = scaleOf(root, go) * sq.s;
        at.rotation = go.transform().rotation() - root.rotation();
        at.alpha = alpha;
        for (const auto& c : go.components()) {
            if (auto* g = dynamic_cast<UiGraphic*>(c.get()); g && g->enabled()) g->drawUi(ctx, at);
        }
    }
    // Children come after the object's own graphics, which puts them on top.
    for (Transform* ch : go.transform().children()) {
        drawTree(ch->gameObject(), root, sq, alpha, shift, growth, ctx, at);
    }
}

// Whether a canvas point, taken back by the item's anchor move, lies in its (grown) rectangle.
bool inside(const Transform& root, const GameObject& go, const Parts& parts, const UiGraphic& g,
            Vec2 canvasPt, Vec2 shift, const Growth& growth) {
    // Any point counts here because pick() has already turned away points outside the view.
    if (g.coversCanvas()) return true;
    // An item scaled to nothing (a panel popping in from scale 0) covers nothing: the inverse mapping
    // would put every point at its centre.
    const Vec3 scale = go.transform().lossyScale();
    if (std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f) return false;
    // The shift is not part of the transforms, so it is taken off before mapping back. The press
    // squeeze is left out, so a held button keeps its full-size target.
    Vec2 local = go.transform().inverseTransformPoint(root.transformPoint(canvasPt - shift));
    Vec2 size = parts.rect ? parts.rect->size() : g.naturalSize();
    if (parts.anchor) size = parts.anchor->grownSize(size, growth.whole);
    // A rectangle grows about its centre.
    Vec2 c = parts.rect ? parts.rect->localCentre() : Vec2{};
    // A 200 wide rectangle with its pivot at the left has its centre at 100 and spans 0 to 200;
    // grown by 40 it spans -20 to 220. Points on the edges count as inside.
    float x0 = c.x - 0.5f * size.x, y0 = c.y - 0.5f * size.y;
    return local.x >= x0 && local.x <= x0 + size.x && local.y >= y0 && local.y <= y0 + size.y;
}

// The last hit in drawing order is the topmost.
void pickTree(GameObject& go, const Transform& root, Vec2 canvasPt, float alpha, bool blocks, Vec2 shift,
              const Growth& growth, GameObject*& hit) {
    if (!go.activeInHierarchy()) return;
    Parts parts = partsOf(go);
    if (parts.anchor) shift = parts.anchor->shift(growth.safe);
    if (parts.group) {
        alpha *= parts.group->alpha();
        // Once a group lets presses through, a group further down cannot turn blocking back on.
        blocks = blocks && parts.group->blocksRaycasts();
    }
    if (blocks && parts.firstGraphic) {
        for (const auto& c : go.components()) {
            auto* g = dynamic_cast<UiGraphic*>(c.get());
            if (!g || !g->enabled() || !g->raycastTarget()) continue;
            if (g->color().a * alpha <= 0.001f) continue;
            if (inside(root, go, parts, *g, canvasPt, shift, growth)) {
                // One matching graphic is enough for this object, but the walk goes on so that a
                // later child or sibling can replace the hit.
                hit = &go;
                break;
            }
        }
    }
    // Children are tested even when the parent was missed, since they may reach outside its
    // rectangle.
    for (Transform* ch : go.transform().children()) {
        pickTree(ch->gameObject(), root, canvasPt, alpha, blocks, shift, growth, hit);
    }
}

// Sorts the shared list in place on each call, because setSortOrder() only stores its number. The
// stable sort keeps canvases of equal order in their existing sequence.
std::vector<Canvas*>& ordered() {
    auto& r = registry();
    std::stable_sort(r.begin(), r.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder() < b->sortOrder(); });
    return r;
}
}  // namespace

Canvas::Canvas() = default;

// Does nothing if the canvas has already left the list.
Canvas::~Canvas() {
    unregister();
}

float Canvas::scaleFactor() {
    return Screen::guaranteedRect().h / kReferenceHeight;
}

Vec2 Canvas::size() {
    const Rect v = Screen::viewRect();
    const float s = scaleFactor();
    return {v.w / s, v.h / s};
}

namespace {
// Growth of a window-sized rectangle over the reference, in canvas units; less than half a canvas unit
// is float rounding on a 16:9 window and counts as none, so the reference layout stays exact.
Vec2 growthOf(Rect r) {
    const float s = Canvas::scaleFactor();
    auto grown = [](float extent, float reference) {
        // A negative difference also counts as none: a safe area 1880 units wide gives 0, not -40,
        // so anchors never move items inward.
        const float d = extent - reference;
        return d < 0.5f ? 0.0f : d;
    };
    return {grown(r.w / s, Canvas::kReferenceWidth), grown(r.h / s, Canvas::kReferenceHeight)};
}
}  // namespace

// For a 2400 x 1080 view at scale 1 this is {480, 0}.
Vec2 Canvas::growth() {
    return growthOf(Screen::viewRect());
}

Vec2 Canvas::safeGrowth() {
    return growthOf(Screen::safeRect());
}

Vec2 Canvas::canvasToScreen(Vec2 p) {
    Rect v = Screen::viewRect();
    float s = scaleFactor();
    // Canvas y points up and screen y down, hence the minus. In a 1920 x 1080 view at the origin
    // with scale 1, {100, 200} becomes {1060, 340}. screenToCanvas() is the exact reverse and must
    // change with it.
    return {v.x + v.w * 0.5f + p.x * s, v.y + v.h * 0.5f - p.y * s};
}

Vec2 Canvas::screenToCanvas(Vec2 p) {
    Rect v = Screen::viewRect();
    float s = scaleFactor();
    return {(p.x - (v.x + v.w * 0.5f)) / s, -(p.y - (v.y + v.h * 0.5f)) / s};
}

Canvas* Canvas::of(const GameObject& item) {
    const Transform* t = &item.transform();
    while (t->parent()) t = t->parent();
    // Only the root object is asked, so a Canvas placed lower in a tree is not found.
    return t->gameObject().getComponent<Canvas>();
}

bool Canvas::screenToLocal(const GameObject& item, Vec2 screen, Vec2& local) {
    Canvas* c = of(item);
    // On failure the output is left untouched.
    if (!c || !c->isActiveAndEnabled()) return false;
    const Vec2 shift = shiftOf(item, Growth{});
    local =
        item.transform().inverseTransformPoint(c->transform().transformPoint(screenToCanvas(screen) - shift));
    return true;
}

bool Canvas::screenRectOf(const GameObject& item, Rect& out) {
    Canvas* c = of(item);
    if (!c || &c->gameObject() == &item) return false;
    Parts parts = partsOf(item);
    if (!parts.rect && !parts.firstGraphic) return false;
    // Such a graphic ignores its rectangle, so the answer is the whole view.
    if (parts.firstGraphic && parts.firstGraphic->coversCanvas()) {
        out = Screen::viewRect();
        return true;
    }
    const Growth growth;
    const Vec2 shift = shiftOf(item, growth);
    const Vec2 size = grownSizeOf(parts, growth);
    const Vec2 centre = parts.rect ? parts.rect->localCentre() : Vec2{};
    const float x0 = centre.x - 0.5f * size.x, y0 = centre.y - 0.5f * size.y;
    const Vec2 corners[4] = {{x0, y0}, {x0 + size.x, y0}, {x0 + size.x, y0 + size.y}, {x0, y0 + size.y}};
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int i = 0; i < 4; ++i) {
        // Each corner is mapped separately, as rotation can make any of them the extreme one. The
        // shift is in canvas units, so it is added before the change to pixels.
        Vec2 s = canvasToScreen(toCanvas(c->transform(), item, corners[i]) + shift);
        // The first corner seeds the bounds; starting from zero would pull the screen origin into
        // the box.
        if (i == 0) {
            minX = maxX = s.x, minY = maxY = s.y;
        } else {
            minX = std::min(minX, s.x), maxX = std::max(maxX, s.x);
            minY = std::min(minY, s.y), maxY = std::max(maxY, s.y);
        }
    }
    out = {minX, minY, maxX - minX, maxY - minY};
    return true;
}

GameObject* Canvas::pick(Vec2 screen) {
    if (!Screen::viewRect().contains(screen)) return nullptr;
    auto& list = ordered();
    Vec2 canvasPt = screenToCanvas(screen);
    const Growth growth;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        Canvas* c = *it;
        GameObject* hit = nullptr;
        pickTree(c->gameObject(), c->transform(), canvasPt, 1.0f, true, {0.0f, 0.0f}, growth, hit);
        // A canvas with no hit lets the press fall through to the one below it.
        if (!hit) continue;
        // Events go to the nearest item with a script, as a press on a button's label reaches the button.
        for (Transform* t = &hit->transform(); t; t = t->parent()) {
            if (hasScript(t->gameObject())) return &t->gameObject();
            // The canvas object is the last one tried. If no script is found, the hit itself is
            // returned, so the press still does not reach lower canvases.
            if (&t->gameObject() == &c->gameObject()) break;
        }
        return hit;
    }
    return nullptr;
}

void Canvas::drawOverlay(RenderContext& ctx) {
    // The fields set here hold for the whole canvas; drawTree() fills in the rest for each object.
    UiPlacement at;
    at.screenScale = scaleFactor();
    at.canvasSize = size();
    at.renderer = renderer_;
    drawTree(gameObject(), transform(), Squeeze{}, 1.0f, {0.0f, 0.0f}, Growth{}, ctx, at);
}

void Canvas::onActivation(bool active) {
    if (!active) {
        unregister();
        return;
    }
    // Keeps a repeated activation from listing the canvas twice.
    if (registered_) return;
    registered_ = true;
    registry().push_back(this);
    // Both hooks are static functions, so each canvas sets the same ones. They stay set after the
    // last canvas leaves, when pick() finds an empty list and returns nullptr.
    Input::setInterfacePicker(&Canvas::pick);
    Renderer::setRectResolver(&Canvas::screenRectOf);
    // Without an engine or renderer the canvas can still be picked but is not added for drawing.
    renderer_ = Engine::exists() ? Engine::current().system<Renderer>() : nullptr;
    if (renderer_) renderer_->addOverlay(*this);
}

void Canvas::onDetach() {
    unregister();
}

void Canvas::unregister() {
    if (!registered_) return;
    registered_ = false;
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    // The stored pointer is only compared until it proves to be the current engine's renderer,
    // since the one it was added to may be gone.
    if (renderer_ && Engine::exists() && Engine::current().system<Renderer>() == renderer_) {
        renderer_->removeOverlay(*this);
    }
    renderer_ = nullptr;
}

}  // namespace eng
