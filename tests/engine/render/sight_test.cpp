// Renderer::look against the frame it describes: what it lists on top at a pixel is what the frame
// draws there, and a point of a picture lands where that part of the picture is drawn, turned or
// mirrored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sight.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/render/texture_store.h"
#include "render_fixture.h"

namespace eng::test {
namespace {

class Sight : public ::testing::Test {
  protected:
    void SetUp() override {
        assets.picture("red", 16, 16, 0xFF0000, 0xFF0000);
        assets.picture("green", 16, 16, 0x00FF00, 0x00FF00);
        assets.picture("halves", 16, 16, 0xFF0000, 0x00FF00);
    }
    SpriteRenderer& sprite(RenderWorld& w, const char* name, Vec3 at, Vec2 size, float turn = 0.0f) {
        GameObject& go = w.scene().createObject(name);
        go.transform().setPosition(at);
        go.transform().setRotation(turn);
        auto& s = go.addComponent<SpriteRenderer>(w.renderer->textures().sprite(name));
        s.setSize(size);
        w.scene().settle();
        return s;
    }
    Picture shot(RenderWorld& w) { return screenshotOf(w, assets); }
    AssetDir assets;
};

TEST_F(Sight, WhatItSeesOnTopIsWhatTheFrameDraws) {
    RenderWorld w(assets.manifest(), 1280, 720);
    w.camera(5.0f);
    // Green over red where they overlap, though made first: a higher order; a clear picture over both.
    sprite(w, "red", {-1.0f, 0.0f, 0.0f}, {4.0f, 3.0f}, 30.0f);
    sprite(w, "green", {1.0f, 0.5f, 0.0f}, {3.0f, 2.0f}, -15.0f).setOrderInLayer(2);
    sprite(w, "red", {1.0f, 0.5f, 0.0f}, {1.0f, 1.0f}).setColor({1, 1, 1, 0.0f});
    // Wholly off screen: not seen.
    sprite(w, "green", {40.0f, 0.0f, 0.0f}, {1.0f, 1.0f});
    std::vector<Seen> seen;
    w.renderer->look(seen);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].picture->name, "red");
    EXPECT_EQ(seen[1].picture->name, "green");
    const Picture p = shot(w);
    ASSERT_TRUE(p.ok());
    int red = 0, green = 0;
    for (int y = 150; y < 600; y += 9) {
        for (int x = 300; x < 1000; x += 11) {
            const Vec2 at{x + 0.5f, y + 0.5f};
            const Seen* top = nullptr;
            for (const Seen& s : seen)
                if (s.covers(at)) top = &s;
            // Edges are smoothed: only points clear of every outline count.
            bool edge = false;
            for (const Seen& s : seen) {
                for (float dx : {-2.0f, 2.0f})
                    for (float dy : {-2.0f, 2.0f})
                        edge = edge || s.covers({at.x + dx, at.y + dy}) != s.covers(at);
            }
            if (edge) continue;
            const Uint32 want = !top ? 0x0000FFu : top->picture->name == "red" ? 0xFF0000u : 0x00FF00u;
            ASSERT_EQ(p.rgb(x, y), want) << "at " << x << "," << y;
            red += want == 0xFF0000u;
            green += want == 0x00FF00u;
        }
    }
    EXPECT_GT(red, 50);
    EXPECT_GT(green, 50);
}

TEST_F(Sight, APointOfThePictureIsWhereItIsDrawn) {
    struct Case {
        float turn;
        bool flipX, flipY;
    };
    const Case cases[] = {{0, false, false}, {90, false, false}, {0, true, false}, {-60, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.turn) + (c.flipX ? " flipX" : "") + (c.flipY ? " flipY" : ""));
        RenderWorld w(assets.manifest(), 1280, 720);
        w.camera(5.0f);
        auto& s = sprite(w, "halves", {0.5f, -0.5f, 0.0f}, {4.0f, 2.0f}, c.turn);
        s.setFlipX(c.flipX);
        s.setFlipY(c.flipY);
        std::vector<Seen> seen;
        w.renderer->look(seen);
        ASSERT_EQ(seen.size(), 1u);
        const Picture p = shot(w);
        // The picture's left half is red and its right half green, whichever way it is drawn.
        const Vec2 left = seen[0].at(0.25f, 0.5f), right = seen[0].at(0.75f, 0.5f);
        EXPECT_EQ(p.rgb(static_cast<int>(left.x), static_cast<int>(left.y)), 0xFF0000u);
        EXPECT_EQ(p.rgb(static_cast<int>(right.x), static_cast<int>(right.y)), 0x00FF00u);
        EXPECT_TRUE(seen[0].covers(seen[0].at(0.1f, 0.9f)));
        EXPECT_FALSE(seen[0].covers(seen[0].at(1.1f, 0.5f)));
    }
}

}  // namespace
}  // namespace eng::test
