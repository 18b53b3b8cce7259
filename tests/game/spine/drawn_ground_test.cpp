#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/angles.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/driving/driving_pieces.h"
#include "game_fixture.h"

// What a child sees must be where the physics is: in every driving scene the top of the drawn ground
// lies on the collider the wheels roll on, along the whole road, and a tyre is drawn as large as its
// wheel. "Drawn" is read from the built pictures themselves (their opaque pixels, placed as the
// renderer places them), so a picture whose grass line wanders, a tile put at the wrong height or a
// stretch of road left undrawn all show.

namespace {

// The pictures' alpha, read once from the built PNGs.
class Pixels {
  public:
    // Alpha (0..255) of `sprite`'s texel at u, v (0..1 from the bottom left); 0 outside the picture.
    int alpha(const eng::Sprite& sprite, float u, float v) {
        if (u < 0.0f || u >= 1.0f || v < 0.0f || v >= 1.0f || !sprite.texture) return 0;
        SDL_Surface* image = load(sprite.texture->name);
        if (!image) return 0;
        const int w = sprite.srcW > 0 ? sprite.srcW : image->w;
        const int h = sprite.srcH > 0 ? sprite.srcH : image->h;
        const int x = sprite.srcX + std::min(w - 1, static_cast<int>(u * static_cast<float>(w)));
        const int y = sprite.srcY + std::min(h - 1, static_cast<int>((1.0f - v) * static_cast<float>(h)));
        const auto* row = static_cast<const Uint8*>(image->pixels) + y * image->pitch;
        return row[x * 4 + 3];  // RGBA32: alpha last in memory
    }

  private:
    struct Free {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    SDL_Surface* load(const std::string& name) {
        auto it = images_.find(name);
        if (it != images_.end()) return it->second.get();
        SDL_Surface* rgba = nullptr;
        if (const eng::AssetManifest::Entry* e = gt::manifest().findPicture(name)) {
            if (SDL_Surface* raw = IMG_Load(gt::manifest().fullPath(*e).c_str())) {
                rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
                SDL_FreeSurface(raw);
            }
        }
        if (!rgba) ADD_FAILURE() << "no built picture " << name;
        return images_.emplace(name, std::unique_ptr<SDL_Surface, Free>(rgba)).first->second.get();
    }
    std::map<std::string, std::unique_ptr<SDL_Surface, Free>> images_;
};

// A sprite as the renderer places it: centre, size, turn, flip.
struct Placed {
    const eng::SpriteRenderer* renderer;
    float minX, minY, maxX, maxY;
};

bool opaqueAt(Pixels& px, const Placed& p, eng::Vec2 world) {
    const eng::SpriteRenderer& r = *p.renderer;
    const eng::Sprite& sprite = *r.sprite();
    const eng::Transform& t = r.transform();
    const eng::Vec2 size = (r.size().x != 0.0f || r.size().y != 0.0f) ? r.size() : sprite.worldSize();
    const eng::Vec3 scale = t.lossyScale();
    const float w = size.x * scale.x, h = size.y * scale.y;
    const float rad = -t.rotation() * eng::kDegToRad;
    const float dx = world.x - t.position().x, dy = world.y - t.position().y;
    const float lx = dx * std::cos(rad) - dy * std::sin(rad);
    const float ly = dx * std::sin(rad) + dy * std::cos(rad);
    float u = lx / w + sprite.pivot.x;
    float v = ly / h + sprite.pivot.y;
    if (r.flipX()) u = 1.0f - u;
    if (r.flipY()) v = 1.0f - v;
    return px.alpha(sprite, u, v) >= 128;
}

std::vector<Placed> placedUnder(eng::GameObject& root) {
    std::vector<Placed> out;
    std::vector<eng::GameObject*> todo{&root};
    while (!todo.empty()) {
        eng::GameObject* go = todo.back();
        todo.pop_back();
        if (auto* r = go->getComponent<eng::SpriteRenderer>(); r && r->sprite()) {
            Placed p{r, 0, 0, 0, 0};
            r->worldBounds(p.minX, p.minY, p.maxX, p.maxY);
            out.push_back(p);
        }
        for (eng::Transform* c : go->transform().children()) todo.push_back(&c->gameObject());
    }
    return out;
}

// The top of the ground drawn by `pictures` on the vertical line at x, searched from `from` down to
// `to`: the highest opaque point with the picture still opaque a little below it (a handrail's bar
// over the deck of a bridge is not the ground). NaN when nothing is drawn there.
float drawnTop(Pixels& px, const std::vector<Placed>& pictures, float x, float from, float to) {
    std::vector<const Placed*> here;
    for (const Placed& p : pictures)
        if (x >= p.minX && x <= p.maxX) here.push_back(&p);
    auto opaque = [&](float y) {
        for (const Placed* p : here)
            if (opaqueAt(px, *p, {x, y})) return true;
        return false;
    };
    constexpr float kStep = 0.004f;  // a fifth of a pixel at the drive's zoom
    constexpr float kSolid = 0.2f;
    for (float y = from; y >= to; y -= kStep) {
        if (opaque(y) && opaque(y - kSolid)) return y;
    }
    return NAN;
}

struct Road {
    const char* name;
    int scene;
    std::vector<const char*> alsoDrawn;  // what is drawn where the road's own tiles leave a gap
};

void PrintTo(const Road& r, std::ostream* os) {
    *os << r.name;
}

class DrawnGround : public gt::GameTest, public testing::WithParamInterface<Road> {};

// About three pixels at the drive's zoom (55 pixels a unit): the grass line's outline is 3 pixels of
// its picture above the line, and at a joint the neighbouring tiles' ends stand off the line a little.
constexpr float kTolerance = 0.05f;

TEST_P(DrawnGround, LiesOnTheColliderAlongTheWholeRoad) {
    const Road& road = GetParam();
    open(road.scene);
    Pixels px;
    int grounds = 0;
    for (const auto& o : active().objects()) {
        auto* edge = o->getComponent<eng::EdgeCollider2D>();
        if (!edge || o->name() != "Ground") continue;
        ++grounds;
        std::vector<eng::Vec2> pts;
        for (eng::Vec2 p : edge->points()) pts.push_back(o->transform().transformPoint(p));
        std::sort(pts.begin(), pts.end(), [](eng::Vec2 a, eng::Vec2 b) { return a.x < b.x; });
        std::vector<Placed> pictures = placedUnder(*o);
        for (const char* name : road.alsoDrawn) {
            eng::GameObject* extra = active().find(name);
            ASSERT_NE(extra, nullptr) << name;
            for (const Placed& p : placedUnder(*extra)) pictures.push_back(p);
        }
        int worst = 0;
        float worstX = 0.0f, worstOff = 0.0f;
        for (float x = pts.front().x + 0.5f; x <= pts.back().x - 0.5f; x += 0.25f) {
            // Grass tufts (a quarter of a unit wide) and a bridge's posts stand above the line: the
            // ground's offset is the median of the columns' offsets over three units around x.
            std::vector<float> offs;
            for (float c = x - 1.5f; c <= x + 1.5f; c += 0.1f) {
                if (c < pts.front().x || c > pts.back().x) continue;
                const float want = roadHeightAt(pts, c);
                const float top = drawnTop(px, pictures, c, want + 1.0f, want - 1.0f);
                offs.push_back(std::isnan(top) ? -1.0f : top - want);
            }
            std::nth_element(offs.begin(), offs.begin() + offs.size() / 2, offs.end());
            const float off = offs[offs.size() / 2];
            if (std::fabs(off) > kTolerance) {
                if (worst++ == 0 || std::fabs(off) > std::fabs(worstOff)) worstX = x, worstOff = off;
            }
        }
        EXPECT_EQ(worst, 0) << road.name << ": the drawn ground stands " << worstOff
                            << " units off its collider at x " << worstX << " (" << worst
                            << " places of the road more than " << kTolerance << " off)";
    }
    EXPECT_GT(grounds, 0) << road.name << " has no ground";
}

INSTANTIATE_TEST_SUITE_P(DrivingScenes, DrawnGround,
                         testing::Values(Road{"FireRoad", 6, {"bridge1", "bridge2"}},
                                         Road{"StadiumRoadAndFlight", 17, {"bridge1", "bridge2"}},
                                         Road{"PoliceRoad", 2, {}}, Road{"HelicopterGround", 14, {}}));

struct Tyre {
    const char* name;
    int scene;
    const char* wheel;
};

void PrintTo(const Tyre& t, std::ostream* os) {
    *os << t.name;
}

class DrawnTyre : public gt::GameTest, public testing::WithParamInterface<Tyre> {};

// The tyre's picture reaches as far below the wheel's centre as its collider: a smaller picture floats
// above the grass the wheel rolls on, a larger one sinks into it.
TEST_P(DrawnTyre, IsAsLargeAsItsWheel) {
    const Tyre& tyre = GetParam();
    open(tyre.scene);
    eng::GameObject* wheel = active().find(tyre.wheel);
    ASSERT_NE(wheel, nullptr) << tyre.wheel;
    auto* circle = wheel->getComponent<eng::CircleCollider2D>();
    ASSERT_NE(circle, nullptr) << tyre.wheel;
    Pixels px;
    const std::vector<Placed> pictures = placedUnder(*wheel);
    ASSERT_FALSE(pictures.empty()) << tyre.wheel << " has no picture";
    const eng::Vec3 at = wheel->transform().position();
    // The lowest opaque point straight below the centre.
    float bottom = NAN;
    for (float y = at.y - 1.5f; y <= at.y; y += 0.004f) {
        bool hit = false;
        for (const Placed& p : pictures) hit = hit || opaqueAt(px, p, {at.x, y});
        if (hit) {
            bottom = y;
            break;
        }
    }
    ASSERT_FALSE(std::isnan(bottom)) << tyre.wheel << " draws nothing below its centre";
    EXPECT_NEAR(at.y - bottom, circle->radius(), 0.02f) << tyre.name;
}

INSTANTIATE_TEST_SUITE_P(DrivingScenes, DrawnTyre,
                         testing::Values(Tyre{"FireTruck", 6, "WheelRear"}, Tyre{"PoliceCar", 2, "WheelRear"},
                                         Tyre{"Ambulance", 17, "AmbulanceWheelRear"}));

}  // namespace
