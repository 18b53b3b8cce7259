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
    {scene::MainMenu, "play", false},
    {scene::ModeSelection, "selection_1", false},
    {scene::ModeSelection, "selection_17", false},
    {scene::VehicleSelection, "fireTruck", false},
    {scene::VehicleSelection, "forBack", false},
    {scene::MissionHub, "truckButton1", false},
    {scene::MissionHub, "forBack", false},
    {scene::VehicleAssembly, "forBack", false},
    {scene::FireTruckMission, "forBack_5", false},
    {scene::PoliceChase, "forBack", false},
    {scene::HelicopterMission, "forBack", false},
    {scene::CatchResults, "forBack", false},
    {scene::RubbishSorting, "forBack", false},
    {scene::PonyRescue, "forBack", false},
    {scene::OceanCleaning, "forBack", false},
    {scene::StadiumRescue, "forBack_1", false},
    {scene::MissionHub, "HomeBtn", true},
    {scene::FireTruckMission, "HomeBtn", true},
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
