#include "advert_overlay.h"

#include <string>

#include "engine/ui/ui_button.h"
#include "tests/game/spine/game_fixture.h"

namespace {

// The game with the house advert's overlay, as the app runs it.
class AdvertOverlayTest : public gt::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        AdvertOverlay::create(engine());
    }
    eng::Rect screenRect(const char* name) {
        eng::Rect r{};
        EXPECT_TRUE(engine().system<eng::Renderer>()->screenRect(obj(name), r)) << name;
        return r;
    }
    void pointer(eng::Rect at, bool down) {
        engine().system<eng::Input>()->injectPointer(at.x + at.w * 0.5f, at.y + at.h * 0.5f, down);
        frames(1);
    }
    void showAdvert() {
        adverts().showInterstitial();
        frames(1);
        ASSERT_TRUE(isActive("AdPanel"));
    }
};

// The advert covers the gear; a press begun on the advert, however it ends, never opens the panel (whose
// opening would ask for another advert), and the gear works again a moment later.
TEST_F(AdvertOverlayTest, ATapThatStartsOnTheAdvertNeverReachesTheGear) {
    struct Case {
        const char* what;
        float heldFor;   // seconds the finger stays down on the advert (it ends by itself at 5)
        float tapAfter;  // then, seconds after the advert went, a tap on the gear
        bool panelOpens;
    };
    const Case kCases[] = {
        {"held until the advert ends by itself", 5.5f, -1.0f, false},
        {"a late tap as the advert goes", 4.9f, 0.2f, false},
        {"the gear once the moment has passed", 0.1f, 0.8f, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        open(scene::VehicleSelection);
        const int asked = interstitials();
        showAdvert();
        const eng::Rect gear = screenRect("settingPanelOpen");
        pointer(gear, true);
        run(c.heldFor);
        pointer(gear, false);
        if (c.tapAfter >= 0.0f) {
            EXPECT_TRUE(runUntil([&] { return !isActive("AdPanel"); }, 6.0f));
            run(c.tapAfter);
            pointer(gear, true);
            pointer(gear, false);
        }
        EXPECT_EQ(isActive("SettingPanelPopup"), c.panelOpens);
        EXPECT_EQ(gm().ForUI, c.panelOpens);
        EXPECT_EQ(interstitials(), asked + 1) << "no advert asked for by the panel's opening";
    }
}

TEST_F(AdvertOverlayTest, TheCloseButtonClicksAndClosesTheAdvert) {
    open(scene::MissionHub);
    showAdvert();
    played_.clear();
    tap("AdClose");
    EXPECT_FALSE(adverts().showing());
    EXPECT_EQ(playedOn("effectSource2", "buttonClick"), 1);
    frames(1);
    EXPECT_FALSE(isActive("AdPanel"));
}

// Every scene as it first shows: no button of the game lies under the advert's close button.
TEST_F(AdvertOverlayTest, TheCloseButtonCoversNoButtonOfAnyScene) {
    const eng::BuildTable table = gameBuildTable();
    for (const auto& entry : table.entries()) {
        SCOPED_TRACE(std::to_string(entry.index) + " " + entry.name);
        open(entry.index);
        showAdvert();
        const eng::Rect x = screenRect("AdClose");
        adverts().close();
        run(3.0f);
        for (const auto& go : active().objects()) {
            if (!go->activeInHierarchy()) continue;
            eng::Rect r{};
            bool found = false;
            if (go->getComponent<eng::UiButton>()) {
                found = engine().system<eng::Renderer>()->screenRect(*go, r);
            } else if (go->getComponent<eng::ColliderButton>()) {
                eng::Bounds b = go->getComponent<eng::Collider>()->bounds();
                found = eng::Renderer::worldBoundsToScreen(b.min.x, b.min.y, b.max.x, b.max.y, r);
            }
            if (!found) continue;
            const bool overlaps = r.x < x.x + x.w && x.x < r.x + r.w && r.y < x.y + x.h && x.y < r.y + r.h;
            EXPECT_FALSE(overlaps) << go->name() << " at " << r.x << "," << r.y << " " << r.w << "x" << r.h;
        }
    }
}

}  // namespace
