#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/overlay.h"
#include "engine/render/render_context.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_cache.h"
#include "engine/render/texture_store.h"
#include "render_fixture.h"

namespace eng::test {
namespace {

// Records the order in which the renderer draws it.
class Probe : public Drawable {
  public:
    Probe(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void draw(RenderContext&) override { log_.push_back(name_); }

  private:
    std::vector<std::string>& log_;
    std::string name_;
};

// The worker's queue played out, as the loading scene's frames do, for a second at most.
void drainDecodes(eng::TextureStore& store) {
    for (int frame = 0; frame < 1000 && store.decodeQueued(5.0) > 0; ++frame) SDL_Delay(1);
}

TEST(RendererSorting, LayersThenOrderThenCreation) {
    Renderer::addSortingLayer("Front");
    struct Case {
        const char* name;
        const char* layer;
        int order;
    };
    // Listed in creation order; the expected drawing order is below.
    const Case cases[] = {
        {"drag", "Drag", -5},        {"default2", "Default", 2},   {"front", "Front", 0},
        {"work", "Work", 100},       {"unknown", "Nowhere", -100}, {"default1a", "Default", 1},
        {"default1b", "Default", 1},
    };
    RenderWorld w(AssetManifest{});
    w.camera();
    std::vector<std::string> log;
    for (const Case& c : cases) {
        auto& p = w.scene().createObject(c.name).addComponent<Probe>(log, c.name);
        p.setSortingLayer(c.layer);
        p.setOrderInLayer(c.order);
    }
    w.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"default1a", "default1b", "default2", "work", "drag", "front",
                                             "unknown"}));

    // Hidden objects are not drawn; a change of layer takes effect on the next frame.
    log.clear();
    w.scene().find("work")->setActive(false);
    w.scene().find("drag")->getComponent<Probe>()->setSortingLayer("Default");
    w.frame();
    EXPECT_EQ(log,
              (std::vector<std::string>{"drag", "default1a", "default1b", "default2", "front", "unknown"}));
}

TEST(RendererSorting, EveryCameraDrawsTheWorld) {
    RenderWorld w(AssetManifest{});
    w.camera().setRect({0.0f, 0.0f, 0.5f, 1.0f});
    w.camera().setRect({0.5f, 0.0f, 0.5f, 1.0f});
    std::vector<std::string> log;
    w.scene().createObject("a").addComponent<Probe>(log, "a");
    w.frame();
    EXPECT_EQ(log.size(), 2u);
}

// Both drawing paths: blits (software) and batched geometry (what a GPU gets).
class RendererPixels : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        assets.picture("red", 16, 16, 0xFF0000, 0xFF0000);
        assets.picture("halves", 16, 16, 0xFF0000, 0x00FF00);
    }
    SpriteRenderer& sprite(RenderWorld& w, const char* name, Vec2 at, Vec2 size) {
        GameObject& go = w.scene().createObject(name);
        go.transform().setPosition({at.x, at.y, 0.0f});
        auto& s = go.addComponent<SpriteRenderer>(w.renderer->textures().sprite(name));
        s.setSize(size);
        w.scene().settle();
        return s;
    }
    Picture shot(RenderWorld& w) { return screenshotOf(w, assets); }
    AssetDir assets;
};

TEST_P(RendererPixels, RedSpriteLandsWhereTheCameraPutsIt) {
    RenderWorld w(assets.manifest(), 1280, 720, GetParam());
    ASSERT_TRUE(w.renderer->ok()) << w.renderer->error();
    w.camera(5.0f, {0.0f, 0.0f});
    // 2 x 2 units at (3, 1): 72 px a unit at 720 px for 10 units, so x 784..928, y 216..360 on screen.
    sprite(w, "red", {3.0f, 1.0f}, {2.0f, 2.0f});
    w.frame();
    Picture p = shot(w);
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.width(), 1280);
    EXPECT_EQ(p.rgb(856, 288), 0xFF0000u);
    EXPECT_EQ(p.rgb(788, 220), 0xFF0000u);
    EXPECT_EQ(p.rgb(924, 356), 0xFF0000u);
    EXPECT_EQ(p.rgb(780, 288), 0x0000FFu);
    EXPECT_EQ(p.rgb(934, 288), 0x0000FFu);
    EXPECT_EQ(p.rgb(856, 366), 0x0000FFu);
    EXPECT_EQ(p.rgb(640, 360), 0x0000FFu);
}

// An opaque picture is copied without blending at full alpha, so it must still blend once it fades,
// in the same frame as a copy of it at full alpha; a fully transparent one leaves the view as it was.
TEST_P(RendererPixels, OpaquePicturesStillFadeAndInvisibleOnesChangeNothing) {
    RenderWorld w(assets.manifest(), 1280, 720, GetParam());
    ASSERT_TRUE(w.renderer->ok()) << w.renderer->error();
    w.camera(5.0f, {0.0f, 0.0f});
    sprite(w, "red", {-4.0f, 0.0f}, {2.0f, 2.0f});
    sprite(w, "red", {0.0f, 0.0f}, {2.0f, 2.0f}).setColor({1, 1, 1, 0.5f});
    sprite(w, "red", {4.0f, 0.0f}, {2.0f, 2.0f}).setColor({1, 1, 1, 0.0f});
    w.frame();
    Picture p = shot(w);
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.rgb(640 - 4 * 72, 360), 0xFF0000u);
    const Uint32 half = p.rgb(640, 360);
    EXPECT_NEAR(static_cast<int>(half >> 16), 128, 3);
    EXPECT_NEAR(static_cast<int>(half & 0xFF), 127, 3);
    EXPECT_EQ(p.rgb(640 + 4 * 72, 360), 0x0000FFu);
}

TEST_P(RendererPixels, SquareWindowShowsMoreAboveAndBelowAndKeepsTheScale) {
    RenderWorld w(assets.manifest(), 800, 800, GetParam());
    w.camera(5.0f);
    sprite(w, "red", {0.0f, 0.0f}, {2.0f, 2.0f});
    Picture p = shot(w);
    // The guaranteed area is 800 x 450 at y 175, 45 px a unit; above and below it, no bars but more view.
    EXPECT_EQ(p.rgb(400, 100), 0x0000FFu);
    EXPECT_EQ(p.rgb(400, 700), 0x0000FFu);
    EXPECT_EQ(p.rgb(10, 180), 0x0000FFu);
    EXPECT_EQ(p.rgb(400 + 40, 400), 0xFF0000u);
    EXPECT_EQ(p.rgb(400 + 50, 400), 0x0000FFu);
}

TEST_P(RendererPixels, TextureOffsetWrapsThePicture) {
    RenderWorld w(assets.manifest(), 1280, 720, GetParam());
    w.camera(5.0f);
    auto& s = sprite(w, "halves", {0.0f, 0.0f}, {4.0f, 4.0f});  // x 496..784 on screen
    Picture plain = shot(w);
    EXPECT_EQ(plain.rgb(520, 360), 0xFF0000u);
    EXPECT_EQ(plain.rgb(760, 360), 0x00FF00u);
    s.setTextureOffset({2.5f, 0.0f});  // half a picture: the halves swap
    Picture shifted = shot(w);
    EXPECT_EQ(shifted.rgb(520, 360), 0x00FF00u);
    EXPECT_EQ(shifted.rgb(760, 360), 0xFF0000u);
    s.setFlipX(true);
    Picture flipped = shot(w);
    EXPECT_EQ(flipped.rgb(520, 360), 0xFF0000u);
}

TEST_P(RendererPixels, MasksClipSpritesThatInteractWithThem) {
    RenderWorld w(assets.manifest(), 1280, 720, GetParam());
    w.camera(5.0f);
    // Mask over the left half of the 4-unit sprite (world x -2..0).
    GameObject& m = w.scene().createObject("mask");
    m.transform().setPosition({-1.0f, 0.0f, 0.0f});
    m.addComponent<SpriteMask>(Vec2{2.0f, 4.0f});
    w.scene().settle();
    auto& s = sprite(w, "red", {0.0f, 0.0f}, {4.0f, 4.0f});  // x 496..784
    struct Case {
        MaskInteraction mode;
        Uint32 left, right;
    };
    const Case cases[] = {
        {MaskInteraction::None, 0xFF0000, 0xFF0000},
        {MaskInteraction::VisibleInsideMask, 0xFF0000, 0x0000FF},
        {MaskInteraction::VisibleOutsideMask, 0x0000FF, 0xFF0000},
    };
    for (const Case& c : cases) {
        s.setMaskInteraction(c.mode);
        Picture p = shot(w);
        EXPECT_EQ(p.rgb(560, 360), c.left) << static_cast<int>(c.mode);
        EXPECT_EQ(p.rgb(720, 360), c.right) << static_cast<int>(c.mode);
    }
    // No active mask: inside-only sprites vanish.
    m.setActive(false);
    s.setMaskInteraction(MaskInteraction::VisibleInsideMask);
    EXPECT_EQ(shot(w).rgb(560, 360), 0x0000FFu);
}

TEST_P(RendererPixels, SpritesSharingATextureGoInOneCall) {
    RenderWorld w(assets.manifest(), 1280, 720, GetParam());
    w.camera(5.0f);
    for (int i = 0; i < 50; ++i) sprite(w, "red", {i * 0.1f - 2.5f, 0.0f}, {0.5f, 0.5f});
    w.frame();
    // The background fill and the sprites (one blit each on the software path).
    EXPECT_EQ(w.renderer->drawCalls(), GetParam() ? 51 : 2);
}

TEST_P(RendererPixels, ScreenRectOfASpriteFollowsTheMainCamera) {
    RenderWorld w(assets.manifest(), 1280, 720, GetParam());
    w.camera(5.0f, {1.0f, 0.0f});
    sprite(w, "red", {1.0f, 0.0f}, {2.0f, 1.0f});
    Rect r;
    ASSERT_TRUE(w.renderer->screenRect(*w.scene().find("red"), r));
    EXPECT_NEAR(r.x, 640 - 72, 0.01);
    EXPECT_NEAR(r.y, 360 - 36, 0.01);
    EXPECT_NEAR(r.w, 144, 0.01);
    EXPECT_NEAR(r.h, 72, 0.01);
    EXPECT_FALSE(w.renderer->screenRect(*w.scene().find("Main Camera"), r));
}

// An interface square in the reference's top left corner: the reference height spans the window's
// guaranteed 16:9 area, whatever the window's shape, so it lands where the canvas's conversions put it.
TEST_P(RendererPixels, OverlaysScaleToTheGuaranteedAreaOnEveryWindowShape) {
    struct Corner : Overlay {
        const Sprite* red = nullptr;
        int overlayOrder() const override { return 0; }
        float referenceHeight() const override { return 1080.0f; }
        void drawOverlay(RenderContext& ctx) override {
            SpriteDraw d;
            d.sprite = red;
            d.color = Color::white();
            d.position = {-910.0f, 490.0f};
            d.size = {100.0f, 100.0f};
            d.pivot = {0.5f, 0.5f};
            ctx.drawSprite(d);
        }
    };
    struct Case {
        int w, h;
        Vec2 inside, outside;  // pixels; the square spans 100 / 1080 of the guaranteed area's height
    };
    const Case cases[] = {
        {800, 800, {20, 195}, {20, 150}},   // area 800 x 450 at y 175
        {1600, 720, {200, 30}, {140, 30}},  // area 1280 x 720 at x 160
        {1280, 720, {30, 30}, {80, 30}},
    };
    for (const Case& c : cases) {
        RenderWorld w(assets.manifest(), c.w, c.h, GetParam());
        w.camera(5.0f);
        Corner corner;
        corner.red = w.renderer->textures().sprite("red");
        w.renderer->addOverlay(corner);
        Picture p = shot(w);
        EXPECT_EQ(p.rgb(c.inside.x, c.inside.y), 0xFF0000u) << c.w << "x" << c.h;
        EXPECT_EQ(p.rgb(c.outside.x, c.outside.y), 0x0000FFu) << c.w << "x" << c.h;
        w.renderer->removeOverlay(corner);
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, RendererPixels, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Blits" : "Geometry"; });

TEST(TextureStore, MissingPictureGetsOnePlaceholderAndOneMessage) {
    AssetDir assets;
    assets.picture("red", 8, 8, 0xFF0000, 0xFF0000);
    RenderWorld w(assets.manifest());
    TextureStore& store = w.renderer->textures();
    ::testing::internal::CaptureStderr();
    const Sprite* a = store.sprite("no_such_picture");
    const Sprite* b = store.sprite("no_such_picture");
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(a, b);
    EXPECT_TRUE(store.isPlaceholder(a));
    EXPECT_FALSE(store.hasSprite("no_such_picture"));
    EXPECT_NE(err.find("no_such_picture"), std::string::npos);
    EXPECT_EQ(err.find("no_such_picture"), err.rfind("no_such_picture")) << err;

    const Sprite* red = store.sprite("red");
    EXPECT_FALSE(store.isPlaceholder(red));
    EXPECT_TRUE(store.hasSprite("red"));
    EXPECT_EQ(red->pixelWidth(), 8);
    EXPECT_FLOAT_EQ(red->worldSize().x, 8.0f / 128.0f);
}

TEST(TextureStore, LoadAllNamesABrokenPicture) {
    AssetDir assets;
    assets.picture("good", 4, 4, 0xFF0000, 0xFF0000);
    assets.raw("broken", "this is not a png");
    RenderWorld w(assets.manifest());
    std::string error;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(w.renderer->textures().loadAll(&error));
    ::testing::internal::GetCapturedStderr();
    EXPECT_NE(error.find("broken"), std::string::npos) << error;
}

// A picture that does not decode on a worker (the first scene's, read while the window opens, or a
// scene's decoded ahead of it) is the placeholder, as one decoded when first drawn. The sanitizer build
// holds that the worker leaves nothing of SDL's behind: the message of the failure is kept per thread.
TEST(TextureStore, APictureThatFailsToDecodeOnAWorkerIsAPlaceholder) {
    for (const bool firstScene : {true, false}) {
        SCOPED_TRACE(firstScene ? "the first scene's" : "decoded ahead");
        AssetDir assets;
        assets.picture("good", 16, 16, 0xFF0000, 0x00FF00);
        assets.raw("broken", std::string("\x89PNG\r\n\x1a\n", 8) + "and then no picture at all");
        std::ofstream(assets.path(TextureStore::kScenePicturesFile)) << "16 good broken\n";
        ::testing::internal::CaptureStderr();
        RenderWorld w(assets.manifest(), 1280, 720, true, firstScene ? 16 : -1);
        TextureStore& store = w.renderer->textures();
        if (!firstScene) {
            store.prefetch(16);
            drainDecodes(store);
        }
        store.beginScene(16);
        EXPECT_TRUE(store.isPlaceholder(store.sprite("broken")));
        EXPECT_FALSE(store.isPlaceholder(store.sprite("good")));
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("cannot decode " + assets.path("art/broken.png")), std::string::npos) << err;
    }
}

// Pictures go with the scene that asked for them unless the next scene is known to use them too; the
// records stay (pointers held by components remain good), a released picture comes back when drawn,
// and the pictures a scene is known to use can be decoded ahead of it.
TEST(TextureStore, PicturesBelongToTheScenesThatUseThem) {
    AssetDir assets;
    for (const char* name : {"menu", "shared", "wash"}) assets.picture(name, 16, 16, 0xFF0000, 0x00FF00);
    RenderWorld w(assets.manifest());  // scene 0 is open
    TextureStore& store = w.renderer->textures();
    const Sprite* menu = store.sprite("menu");
    store.sprite("shared");
    EXPECT_EQ(store.resident(), 2);

    EXPECT_EQ(store.beginScene(1), 2);  // nothing is known of scene 1 yet
    store.sprite("shared");
    store.sprite("wash");
    EXPECT_EQ(store.resident(), 2);

    // Back to scene 0: what it used stays, the wash goes.
    EXPECT_EQ(store.beginScene(0), 1);
    EXPECT_EQ(store.resident(), 1);
    EXPECT_EQ(store.sprite("menu"), menu);
    EXPECT_EQ(store.resident(), 2);

    // The loading scene announces scene 1: its pictures come in over the next frames.
    EXPECT_EQ(store.beginScene(7), 2);
    store.prefetch(1);
    drainDecodes(store);
    EXPECT_EQ(store.resident(), 2);
    EXPECT_EQ(store.beginScene(1), 0);
    const long before = store.restores();
    EXPECT_TRUE(store.sprite("wash")->texture->handle);
    EXPECT_EQ(store.restores(), before);

    // An object that outlived its scene draws its released picture: it is decoded again.
    EXPECT_EQ(menu->texture->handle, nullptr);
    EXPECT_TRUE(store.restore(*menu->texture));
    EXPECT_NE(menu->texture->handle, nullptr);
    EXPECT_EQ(store.restores(), before + 1);
}

// What one run learnt of the scenes' pictures, written and read back by another (the build lists it),
// lets a scene's pictures be decoded ahead of its first visit; unknown pictures and bad lines are
// skipped.
TEST(TextureStore, KnownUsesTravelAsTextAndPrefetchAFirstVisit) {
    AssetDir assets;
    for (const char* name : {"menu", "wash"}) assets.picture(name, 16, 16, 0xFF0000, 0x00FF00);
    std::string text;
    {
        RenderWorld w(assets.manifest());
        w.renderer->textures().sprite("menu");
        w.renderer->textures().beginScene(16);
        w.renderer->textures().sprite("wash");
        text = w.renderer->textures().usesText();
    }
    EXPECT_EQ(text, "0 menu\n16 wash\n");
    RenderWorld w(assets.manifest());
    TextureStore& store = w.renderer->textures();
    EXPECT_EQ(store.readUses(text + "16 no_such_picture\nnonsense wash\n99 wash\n"), 2);
    store.beginScene(7);
    store.prefetch(16);
    drainDecodes(store);
    EXPECT_EQ(store.resident(), 1);
    const long before = store.restores();
    store.beginScene(16);
    EXPECT_EQ(store.resident(), 1);
    EXPECT_NE(store.sprite("wash")->texture->handle, nullptr);
    EXPECT_EQ(store.restores(), before);
}

TEST(TextCache, AnUnchangedTextIsRenderedOnce) {
    AssetDir assets;
    assets.font();
    RenderWorld w(assets.manifest());
    TextCache& texts = w.renderer->texts();
    const TextCache::Rendered* a = texts.get("12 coins", 40);
    ASSERT_NE(a, nullptr);
    EXPECT_GT(a->fill.width, 40);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(texts.get("12 coins", 40), a);
    EXPECT_EQ(texts.renders(), 1);
    const TextCache::Rendered* outlined = texts.get("12 coins", 40, 3);
    ASSERT_NE(outlined, nullptr);
    EXPECT_EQ(outlined->outline.width, outlined->fill.width + 6);
    EXPECT_EQ(texts.renders(), 2);
    EXPECT_EQ(texts.get("", 40), nullptr);
}

// A picture with a known drawn size is held at that size on this window (never above its own, and the
// same on a screen that shows it whole), keeps its own size for sprites, and is drawn from what is held;
// drawn larger, a larger copy takes its place.
TEST(TextureStore, HoldsPicturesAtTheSizeTheyAreDrawnAt) {
    AssetDir assets;
    for (const char* name : {"half", "whole", "unknown"}) assets.picture(name, 64, 32, 0xFF0000, 0x00FF00);
    const struct {
        int width, height;
        int halfHeld;  // held width of "half" (drawn at 0.5 on a 1080-tall screen)
    } cases[] = {{1920, 1080, 32}, {1280, 720, 22}, {2400, 1080, 32}, {3840, 2160, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        RenderWorld w(assets.manifest(), c.width, c.height);
        TextureStore& store = w.renderer->textures();
        EXPECT_EQ(store.readUses("drawn half 0.5\ndrawn whole 1.0\ndrawn bad x\n"), 2);
        const Sprite* half = store.sprite("half");
        EXPECT_EQ(half->texture->width, 64);
        EXPECT_EQ(half->texture->height, 32);
        EXPECT_EQ(half->texture->heldWidth, c.halfHeld);
        EXPECT_EQ(half->worldSize(), (Vec2{0.5f, 0.25f}));
        EXPECT_EQ(store.sprite("whole")->texture->heldWidth, c.width >= 1920 ? 0 : 43);
        EXPECT_EQ(store.sprite("unknown")->texture->heldWidth, 0);
    }
    // A damaged picture held smaller is a placeholder, as it would be whole.
    {
        AssetDir broken;
        broken.picture("cut", 64, 32, 0xFF0000, 0x00FF00);
        std::string bytes;
        {
            std::ifstream in(broken.path("art/cut.png"), std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        broken.raw("cut_short", bytes.substr(0, bytes.size() / 2));
        RenderWorld w(broken.manifest(), 1920, 1080);
        TextureStore& store = w.renderer->textures();
        store.readUses("drawn cut_short 0.5\n");
        EXPECT_TRUE(store.isPlaceholder(store.sprite("cut_short")));
    }
    // Drawn at twice the size it is held at: the next decodes bring the whole picture.
    RenderWorld w(assets.manifest(), 1920, 1080);
    TextureStore& store = w.renderer->textures();
    store.readUses("drawn half 0.5\n");
    const Texture& t = *store.sprite("half")->texture;
    store.drawnLarger(t, 1.0f);
    drainDecodes(store);
    EXPECT_EQ(t.heldWidth, 0);
    EXPECT_NE(t.handle, nullptr);
}

// Pictures a scene shows one at a time are not decoded with it; wanted, they come in on the worker;
// released, and at a scene change, they go.
TEST(TextureStore, PicturesShownOneAtATimeComeWhenWantedAndGoWhenReleased) {
    AssetDir assets;
    for (const char* name : {"stage_one", "stage_two", "always"}) {
        assets.picture(name, 16, 16, 0xFF0000, 0x00FF00);
    }
    RenderWorld w(assets.manifest());
    TextureStore& store = w.renderer->textures();
    store.beginScene(3);
    store.showOneAtATime("stage_one");
    store.showOneAtATime("stage_two");
    store.showOneAtATime("no_such_picture");
    const Sprite* one = store.sprite("stage_one");
    const Sprite* two = store.sprite("stage_two");
    store.sprite("always");
    EXPECT_EQ(one->texture->handle, nullptr);
    EXPECT_EQ(store.resident(), 1);
    store.want("stage_one");
    drainDecodes(store);
    EXPECT_NE(one->texture->handle, nullptr);
    EXPECT_EQ(two->texture->handle, nullptr);
    store.want("stage_two");
    store.release("stage_one");
    drainDecodes(store);
    EXPECT_EQ(one->texture->handle, nullptr);
    EXPECT_NE(two->texture->handle, nullptr);
    // The scene opened again (or the loading scene announcing it) decodes none of them.
    store.beginScene(3);
    store.prefetch(3);
    drainDecodes(store);
    EXPECT_EQ(two->texture->handle, nullptr);
    EXPECT_EQ(store.resident(), 1);
    // Nor does a first visit in another run, before the scene has said so: the build's list tells.
    const std::string text = store.usesText();
    EXPECT_NE(text.find("one-at-a-time stage_one\n"), std::string::npos) << text;
    RenderWorld next(assets.manifest());
    TextureStore& fresh = next.renderer->textures();
    fresh.readUses(text);
    fresh.beginScene(7);
    fresh.prefetch(3);
    drainDecodes(fresh);
    EXPECT_EQ(fresh.resident(), 1);
}

}  // namespace
}  // namespace eng::test
