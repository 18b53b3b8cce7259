#include "game/scenes/road_pieces.h"

#include <algorithm>
#include <cmath>

#include "engine/core/angles.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/scenes/scene_kit.h"

namespace {

// The road tile: 3 units tall, its grass line 70 of its 384 pixels below the top edge.
constexpr float kTileHeight = 3.0f;
constexpr float kGrassLine = kTileHeight * 70.0f / 384.0f;
// The fill: 4 units tall, its own grass band ending 114 of its 384 pixels below the top.
constexpr float kFillHeight = 4.0f;
constexpr float kFillGrassEnd = kFillHeight * 114.0f / 384.0f;
// Tucks the fill's grass band a little further under the tile, so no line shows at the seam.
constexpr float kSeamOverlap = 0.08f;

eng::GameObject& tile(eng::Scene& s, eng::GameObject& road, const char* name, const char* sprite,
                      eng::Vec2 at, eng::Vec2 size, int order) {
    eng::GameObject& go = kit::worldSprite(s, &road, name, sprite, {at.x, at.y, 0}, "Default", order);
    go.getComponent<eng::SpriteRenderer>()->setSize(size);
    return go;
}

}  // namespace

eng::GameObject& buildRoadFrom(eng::Scene& s, const RoadDef& def) {
    eng::GameObject& road = s.createObject("Ground");
    if (!def.tag.empty()) road.setTag(def.tag);
    road.addComponent<eng::EdgeCollider2D>(def.points, eng::EdgeCollider2D::SolidSide::Top).setFriction(1.0f);
    const auto& p = def.points;
    for (size_t i = 1; i < p.size(); ++i) {
        const eng::Vec2 a = p[i - 1], b = p[i];
        const float mid = (a.x + b.x) * 0.5f;
        if (mid > def.gapFrom && mid < def.gapTo) continue;
        const float angle = std::atan2(b.y - a.y, b.x - a.x);
        const float len = eng::Vec2::distance(a, b) + 0.4f;
        // The tile's grass line lies kGrassLine below its top edge: put that line on the surface the
        // wheels roll on.
        const float drop = kTileHeight * 0.5f - kGrassLine;
        const float nx = std::sin(angle) * drop, ny = -std::cos(angle) * drop;
        eng::GameObject& top = tile(s, road, "RoadTile", "road_ground", {mid + nx, (a.y + b.y) * 0.5f + ny},
                                    {len, kTileHeight}, 2);
        top.transform().setLocalRotation(angle * eng::kRadToDeg);
        // Earth below the road. Its picture has a grass band of its own (kFillGrassEnd down from its
        // top): that band must lie where the tile is solid, below the tile's grass line and above its
        // bottom, at both ends of the segment. Neither flipped nor turned: the software renderer copies
        // turned and mirrored pictures through a scratch surface.
        const float high = std::max(a.y, b.y);
        const float width = b.x - a.x + 0.2f;
        const float fillTop = high - (kTileHeight - kGrassLine) + kFillGrassEnd + kSeamOverlap;
        tile(s, road, "RoadFill", "road_ground_flat", {mid, fillTop - kFillHeight * 0.5f},
             {width, kFillHeight}, 1);
        // Deeper earth is a plain block below the fill, overlapping it a little (a stretched fill would
        // stretch its grass edge, and a block behind the whole fill would be drawn for nothing).
        const float fillBottom = fillTop - kFillHeight;
        const float below = def.depth - (high - fillBottom);
        if (below > 0.0f) {
            tile(s, road, "RoadEarth", "road_earth", {mid, fillBottom + 0.1f - (below + 0.1f) * 0.5f},
                 {width, below + 0.1f}, 0);
        }
    }
    return road;
}

float roadHeightAt(const std::vector<eng::Vec2>& p, float x) {
    for (size_t i = 1; i < p.size(); ++i) {
        if (x <= p[i].x) {
            const float t = (x - p[i - 1].x) / (p[i].x - p[i - 1].x);
            return p[i - 1].y + (p[i].y - p[i - 1].y) * t;
        }
    }
    return p.back().y;
}
