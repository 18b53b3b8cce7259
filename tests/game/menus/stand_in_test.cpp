/*
 * Opens scenes 9 to 13 in turn and checks on each the settings panel, the music, texts free of
 * buttons and a back button that leads through scene 7 to scene 5.
 */
#include "engine/render/rect.h"
#include "engine/render/renderer.h"
#include "game/menus/setting_popup.h"
#include "tests/game/spine/game_fixture.h"

namespace {

using StandInTest = gt::GameTest;

// The "Coming soon!" screens and the scene each one's back button leads to.
struct StandIn {
    int index;
    int back;
};
const StandIn kStandIns[] = {{9, 5}, {10, 5}, {11, 5}, {12, 5}, {13, 5}};

// Strict comparisons: rectangles that merely share an edge do not overlap, so x 0 with width 10
// and x 10 give false.
bool overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST_F(StandInTest, CarriesThePanelAndTheMusicAndGoesBackWithAClick) {
    for (const StandIn& c : kStandIns) {
        SCOPED_TRACE("scene " + std::to_string(c.index));
        played_.clear();
        open(c.index);
        EXPECT_NE(active().findObjectOfType<SettingPopup>(), nullptr);
        EXPECT_EQ(playedOn("BgS"), 1);

        // Neither corner button nor the back button covers the texts.
        auto* renderer = engine().system<eng::Renderer>();
        for (const char* button : {"settingPanelOpen", "forBack"}) {
            for (const char* text : {"Title", "Coming"}) {
                eng::Rect b{}, t{};
                // Stops on a failed lookup: two rectangles left at zero would not overlap, and the
                // check below would pass without measuring anything.
                ASSERT_TRUE(renderer->screenRect(obj(button), b) && renderer->screenRect(obj(text), t));
                EXPECT_FALSE(overlap(b, t)) << button << " over " << text;
            }
        }

        tap("settingPanelOpen");
        EXPECT_TRUE(isActive("SettingPanelPopup"));
        tap("settingPanelClose");

        played_.clear();
        tap("forBack");
        EXPECT_EQ(playedOn("effectSource2", "buttonClicked"), 1);
        EXPECT_EQ(sceneIndex(), 7);
        EXPECT_EQ(gm().loading, c.back);
        EXPECT_TRUE(runUntilScene(c.back, 3.5f));
    }
}

}  // namespace
