#include <string>

#include "engine/core/engine.h"
#include "tests/game/spine/game_fixture.h"

namespace {

// Every button that leaves its scene: its click goes on to its end across the scene change.
struct Leaving {
    int scene;
    const char* button;
    bool throughPanel;  // pressed inside the opened settings panel
};

const Leaving kLeaving[] = {
    {0, "play", false},       {18, "selection_1", false}, {18, "selection_17", false},
    {1, "fireTruck", false},  {1, "forBack", false},      {5, "truckButton1", false},
    {5, "forBack", false},    {15, "forBack", false},     {6, "forBack_5", false},
    {2, "forBack", false},    {14, "forBack", false},     {3, "forBack", false},
    {13, "forBack", false},   {10, "forBack", false},     {12, "forBack", false},
    {17, "forBack_1", false}, {5, "HomeBtn", true},       {6, "HomeBtn", true},
};

class PressSoundTest : public gt::GameTest {};

TEST_F(PressSoundTest, NoClickIsStoppedByTheSceneChangeItStarts) {
    for (const Leaving& c : kLeaving) {
        SCOPED_TRACE(std::to_string(c.scene) + " " + c.button);
        gm().forTruckSelect = true;  // the hub shows the fire truck's missions
        open(c.scene);
        run(1.5f);  // the menu's play button drives in first
        if (c.throughPanel) tap("settingPanelOpen");
        played_.clear();
        stopped_.clear();
        const int loads = engine().scenes().loadCount();
        tap(c.button);
        // The press's own sounds: a click, or the chosen vehicle's call.
        std::vector<gt::Played> press;
        for (const auto& p : played_) {
            if (p.clip.rfind("buttonClick", 0) == 0 || p.clip.ends_with("Select")) press.push_back(p);
        }
        EXPECT_FALSE(press.empty()) << "silent press";
        ASSERT_TRUE(runUntil([&] { return engine().scenes().loadCount() > loads; }, 4.0f)) << "did not leave";
        frames(2);
        for (const auto& p : press) {
            for (const auto& cut : stopped_) {
                EXPECT_FALSE(cut.channel == p.channel && cut.clip == p.clip)
                    << p.clip << " cut on " << p.channel;
            }
        }
    }
}

}  // namespace
