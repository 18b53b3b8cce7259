#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/screen.h"

namespace eng {

namespace {
unsigned long nextSerial = 0;

// Active cameras sorted by (depth, creation). Kept here rather than in the Renderer so that scripts
// can convert coordinates in tests and tools that draw nothing.
std::vector<Camera*>& registry() {
    static std::vector<Camera*> cams;
    return cams;
}
}  // namespace

Camera::Camera() : serial_(++nextSerial) {}

Camera::~Camera() {
    unregister();
}

Camera* Camera::main() {
    Camera* first = nullptr;
    Camera* firstTagged = nullptr;
    for (Camera* c : registry()) {
        if (!first || c->serial_ < first->serial_) first = c;
        if (c->gameObject().compareTag("MainCamera") && (!firstTagged || c->serial_ < firstTagged->serial_)) {
            firstTagged = c;
        }
    }
    return firstTagged ? firstTagged : first;
}

int Camera::activeCount() {
    return static_cast<int>(registry().size());
}

Camera* Camera::active(int i) {
    auto& r = registry();
    // Depth may change at any time; the list is short, so keep it ordered on read. Serials are unique,
    // so the order is total and std::sort, which allocates nothing (std::stable_sort does), suffices.
    std::sort(r.begin(), r.end(), [](const Camera* a, const Camera* b) {
        if (a->depth_ != b->depth_) return a->depth_ < b->depth_;
        return a->serial_ < b->serial_;
    });
    return (i >= 0 && i < static_cast<int>(r.size())) ? r[static_cast<size_t>(i)] : nullptr;
}

void Camera::onActivation(bool active) {
    if (active) {
        if (registered_) return;
        registry().push_back(this);
        registered_ = true;
    } else {
        unregister();
    }
}

void Camera::onDetach() {
    unregister();
}

void Camera::unregister() {
    if (!registered_) return;
    registered_ = false;
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

Rect Camera::pixelRect() const {
    Rect v = Screen::viewRect();
    return {v.x + rect_.x * v.w, v.y + (1.0f - rect_.y - rect_.h) * v.h, rect_.w * v.w, rect_.h * v.h};
}

float Camera::pixelsPerUnit() const {
    // The orthographic size spans the viewport's share of the window's guaranteed 16:9 area: a wider
    // window keeps the height and shows more at the sides, a taller one keeps the width and shows more
    // above and below.
    return Screen::guaranteedRect().h * rect_.h / (2.0f * orthographicSize_);
}

Vec2 Camera::worldHalfExtents() const {
    Rect p = pixelRect();
    float ppu = pixelsPerUnit();
    return {p.w * 0.5f / ppu, p.h * 0.5f / ppu};
}

Vec2 Camera::centre() const {
    Vec3 p = transform().position();
    return {p.x, p.y};
}

Vec2 Camera::screenToWorld(Vec2 s) const {
    Rect p = pixelRect();
    float ppu = pixelsPerUnit();
    Vec2 c = centre();
    return {c.x + (s.x - (p.x + p.w * 0.5f)) / ppu, c.y - (s.y - (p.y + p.h * 0.5f)) / ppu};
}

Vec2 Camera::worldToScreen(Vec2 w) const {
    Rect p = pixelRect();
    float ppu = pixelsPerUnit();
    Vec2 c = centre();
    return {p.x + p.w * 0.5f + (w.x - c.x) * ppu, p.y + p.h * 0.5f - (w.y - c.y) * ppu};
}

Vec2 Camera::viewportToScreen(Vec2 v) const {
    Rect p = pixelRect();
    return {p.x + v.x * p.w, p.y + (1.0f - v.y) * p.h};
}

Vec2 Camera::screenToViewport(Vec2 s) const {
    Rect p = pixelRect();
    return {p.w > 0.0f ? (s.x - p.x) / p.w : 0.0f, p.h > 0.0f ? 1.0f - (s.y - p.y) / p.h : 0.0f};
}

Vec2 Camera::viewportToWorld(Vec2 v) const {
    return screenToWorld(viewportToScreen(v));
}
Vec2 Camera::worldToViewport(Vec2 w) const {
    return screenToViewport(worldToScreen(w));
}

Vec3 Camera::screenToWorldPoint(Vec3 s) const {
    return {screenToWorld(s.xy()), transform().position().z + s.z};
}
Vec3 Camera::worldToScreenPoint(Vec3 w) const {
    return {worldToScreen(w.xy()), w.z - transform().position().z};
}
Vec3 Camera::viewportToWorldPoint(Vec3 v) const {
    return {viewportToWorld(v.xy()), transform().position().z + v.z};
}
Vec3 Camera::worldToViewportPoint(Vec3 w) const {
    return {worldToViewport(w.xy()), w.z - transform().position().z};
}

Rect Camera::worldToScreenRect(float minX, float minY, float maxX, float maxY) const {
    Vec2 a = worldToScreen({minX, maxY});
    Vec2 b = worldToScreen({maxX, minY});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

}  // namespace eng
