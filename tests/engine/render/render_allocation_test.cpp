// Counts heap allocations while frames are drawn: the frame path must make none once warm.
#include <cstdlib>

#include <gtest/gtest.h>

#include "support/allocation_counter.h"

#include "engine/render/overlay.h"
#include "engine/render/render_context.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_store.h"
#include "render_fixture.h"

namespace eng::test {
namespace {

// Notes when it is drawn, on a clock shared by the panels of a test.
class Panel : public Overlay {
  public:
    // The clock is held by reference and must outlive the panel.
    Panel(int order, int& clock) : order_(order), clock_(clock) {}
    int drawnAt = -1;
    int overlayOrder() const override { return order_; }
    float referenceHeight() const override { return 1080.0f; }
    void drawOverlay(RenderContext& ctx) override {
        const Vec2 quad[4] = {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}};
        ctx.drawPolygon(quad, Color::white());
        // Overwritten on each draw while the clock runs on, so after several frames the panels'
        // values compare their places in the last one.
        drawnAt = clock_++;
    }

  private:
    int order_;
    int& clock_;
};

TEST(RenderAllocation, DrawingAFrameAllocatesNothing) {
    AssetDir assets;
    assets.picture("red", 64, 64, 0xFF0000, 0xFF0000);
    RenderWorld w(assets.manifest());
    w.camera();
    Camera& second = w.camera();
    second.setDepth(1.0f);
    second.setClear(Camera::Clear::Nothing);
    const Sprite* red = w.renderer->textures().sprite("red");
    for (int i = 0; i < 20; ++i) {
        GameObject& go = w.scene().createObject("s");
        go.transform().setPosition(
            {static_cast<float>(i % 5) - 2.0f, static_cast<float>(i / 5) - 2.0f, 0.0f});
        // Orders cycle through 0, 1 and 2, so creation order is not drawing order: the fourth
        // sprite has order 0 after the third had 2.
        go.addComponent<SpriteRenderer>(red).setOrderInLayer(i % 3);
    }
    w.scene().settle();
    int clock = 0;
    // The panel with the highest order is added first, so adding order alone cannot pass the
    // checks at the end.
    Panel top(2, clock), bottom(1, clock), alsoBottom(1, clock);
    w.renderer->addOverlay(top);
    w.renderer->addOverlay(bottom);
    w.renderer->addOverlay(alsoBottom);
    for (int i = 0; i < 3; ++i) w.renderer->draw();

    counting = true;
    // A direct call of ::operator new, unlike a new expression, may not be optimised away, so
    // exactly one allocation must be seen.
    sink = ::operator new(16);
    ::operator delete(sink);
    counting = false;
    // The exchange also sets the count back to zero for the frames measured next.
    ASSERT_EQ(allocations.exchange(0), 1) << "the counter itself works";

    counting = true;
    for (int i = 0; i < 5; ++i) w.renderer->draw();
    // Stops before the clean-up and the checks, so nothing they allocate is blamed on drawing.
    counting = false;
    // The panels are declared after w and so are destroyed before it; they must leave the renderer
    // while they still exist.
    for (Overlay* o :
         {static_cast<Overlay*>(&top), static_cast<Overlay*>(&bottom), static_cast<Overlay*>(&alsoBottom)}) {
        w.renderer->removeOverlay(*o);
    }
    EXPECT_EQ(allocations.load(), 0);
    // Overlays draw by order, then as added.
    EXPECT_LT(bottom.drawnAt, alsoBottom.drawnAt);
    EXPECT_LT(alsoBottom.drawnAt, top.drawnAt);
}

}  // namespace
}  // namespace eng::test
