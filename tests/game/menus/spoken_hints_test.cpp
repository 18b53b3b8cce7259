#include <string>

#include "engine/ui/ui_image.h"

#include "tests/game/spine/game_fixture.h"

namespace {

class SpokenHintsTest : public gt::GameTest {
  protected:
    int spoken(int voice) const { return playedOnVoice(std::to_string(voice)); }
    int playedOnVoice(const std::string& clip) const { return playedOn("effectSource4", clip); }
    // A finger down and up on the middle of the top edge, where none of these screens has anything.
    void pressNothing() {
        auto* input = engine().system<eng::Input>();
        input->injectPointer(160, 3, true);
        frames(1);
        input->injectPointer(160, 3, false);
        frames(1);
    }
    eng::Vec2 onScreen(const std::string& name) {
        eng::Bounds b = obj(name).getComponent<eng::Collider>()->bounds();
        eng::Rect r{};
        EXPECT_TRUE(eng::Renderer::worldBoundsToScreen(b.min.x, b.min.y, b.max.x, b.max.y, r)) << name;
        return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    }
    void drag(const std::string& from, const std::string& to, float seconds) {
        auto* input = engine().system<eng::Input>();
        const eng::Vec2 a = onScreen(from);
        const eng::Vec2 b = onScreen(to);
        const int steps = static_cast<int>(seconds / kDt);
        for (int k = 0; k <= steps; ++k) {
            const float f = static_cast<float>(k) / static_cast<float>(steps);
            input->injectPointer(a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, true);
            frames(1);
        }
        input->injectPointer(b.x, b.y, false);
        frames(1);
    }
};

// The screens that tell what to do only in pictures speak it too: once a visit, when the child has
// pressed nothing for a while; a child who keeps pressing is not talked over.
TEST_F(SpokenHintsTest, EachScreenSpeaksItsHintOnceWhenTheChildHesitates) {
    struct Screen {
        const char* what;
        int scene;
        int voice;
        float within;  // seconds from the opening, the screen's own arrival included
    };
    const Screen kScreens[] = {
        {"main menu", 0, 32, 4.5f},
        {"gameplay choice", 18, 33, 4.5f},
        {"assembly", 15, 34, 6.0f},
        {"wash, the foam", 16, 35, 9.0f},
    };
    for (const Screen& c : kScreens) {
        SCOPED_TRACE(c.what);
        open(c.scene);
        played_.clear();
        run(c.within);
        EXPECT_EQ(spoken(c.voice), 1);
        run(10.0f);
        EXPECT_EQ(spoken(c.voice), 1) << "once a visit";

        open(c.scene);
        played_.clear();
        for (float t = 0; t < c.within + 4.0f; t += 2.0f) {
            run(2.0f);
            pressNothing();
        }
        EXPECT_EQ(spoken(c.voice), 0) << "spoke over a busy child";

        open(c.scene);
        played_.clear();
        auto* input = engine().system<eng::Input>();
        input->injectPointer(160, 3, true);
        run(c.within + 4.0f);
        EXPECT_EQ(spoken(c.voice), 0) << "spoke to a child with a finger on the screen";
        input->injectPointer(160, 3, false);
        frames(1);
    }
}

// The wash's second stage speaks its own hint once the brush has come, and the foam's is not heard again.
TEST_F(SpokenHintsTest, TheWashSpeaksTheBrushOnceTheFoamIsDone) {
    open(scene::VehicleWash);
    ASSERT_TRUE(runUntilActive("indifoam", 6.0f));
    drag("foamer", "fire_truck/dirtSpots/spot_3", 2.0f);
    played_.clear();
    ASSERT_TRUE(runUntilActive("indilt", 10.0f));
    run(5.0f);
    EXPECT_EQ(spoken(36), 1);
    EXPECT_EQ(spoken(35), 0);
}

// Every popup question asks for its answer aloud: tick for yes, cross for no; the grown-ups' gate says
// it is for grown-ups and how to go back; the menu's own hint waits while either shows.
TEST_F(SpokenHintsTest, APopupSpeaksEachTimeItWaitsForAnAnswer) {
    open(scene::MainMenu);
    run(2.0f);
    tap("exitButton");
    played_.clear();
    run(4.5f);
    EXPECT_EQ(spoken(37), 1);
    EXPECT_EQ(spoken(32), 0);
    tap("no");
    tap("rateButton");
    run(4.5f);
    EXPECT_EQ(spoken(38), 1);
    EXPECT_EQ(spoken(32), 0);
    passGate();
    run(4.5f);
    EXPECT_EQ(spoken(37), 2);
    EXPECT_EQ(spoken(38), 1);
    EXPECT_EQ(spoken(32), 0);
    EXPECT_EQ(obj("question").getComponent<eng::UiImage>()->sprite(),
              obj("rateButton").getComponent<eng::UiImage>()->sprite());
}

}  // namespace
