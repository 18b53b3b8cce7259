/*
 * Walks each listed route through the real scenes, from vehicle selection by way of the hub and
 * the assembly to the mission. Every route begins with a fresh game and the unlock keys set; taps
 * lead to the assembly, drags build the vehicle, and the name of the scene that opens afterwards
 * decides the result.
 */
#include "game/core/stored_keys.h"
#include "game/workshop/assemble.h"
#include "game/workshop/dragassem.h"
#include "tests/game/spine/game_fixture.h"

namespace {

// The child's road to each mission, every mission open: a vehicle tapped in vehicle selection, a
// mission tapped in the hub, the vehicle built in the assembly; the scene that opens then.
struct Route {
    const char* vehicle;
    const char* mission;
    const char* scene;
};

// The two fire truck missions share one scene, as do the car's and the helicopter's; only the
// boat's two missions lead to different scenes.
const Route kRoutes[] = {
    {"fireTruck", "truckButton1", "FireTruckMission"},
    {"fireTruck", "truckButton2", "FireTruckMission"},
    {"car", "policeButton1", "PoliceChase"},
    {"car", "policeButton2", "PoliceChase"},
    {"boat", "pony", "BoatAccident"},
    {"boat", "clean", "PollutedSea"},
    {"helicopter", "heliFire", "HelicopterMission"},
    {"helicopter", "heliSave", "HelicopterMission"},
};

class MissionRouteTest : public gt::GameTest {
  protected:
    void pointer(eng::Vec3 world, bool down) {
        const eng::Vec2 at = eng::Camera::main()->worldToScreen({world.x, world.y});
        engine().system<eng::Input>()->injectPointer(at.x, at.y, down);
        // One frame per pointer event, so that the game handles each position before the next
        // replaces it.
        frames(1);
    }
    // Every part dragged from the sidebar onto its outline, as the child does.
    void buildTheVehicle() {
        assemble& a = *active().findObjectOfType<assemble>();
        while (a.counter < a.target) {
            eng::GameObject& part = *a.items.front();
            const eng::Vec3 from = part.transform().position();
            const eng::Vec3 to = part.getComponent<dragassem>()->Shadow->transform().position();
            pointer(from, true);
            for (int i = 1; i <= 30; ++i)
                pointer(eng::Vec3::lerp(from, to, static_cast<float>(i) / 30), true);
            pointer(to, false);
            run(0.5f);
            // A failure returns from this helper, which also keeps the loop from running forever
            // on a part that will not settle.
            ASSERT_TRUE(part.getComponent<dragassem>()->placed) << part.path();
        }
    }
};

TEST_F(MissionRouteTest, EachVehicleAndMissionOpenTheirScene) {
    for (const Route& r : kRoutes) {
        SCOPED_TRACE(std::string(r.vehicle) + " " + r.mission);
        // Restarts the game between routes, so no progress carries over. The calls stay paired, as
        // the framework's own TearDown closes the last SetUp.
        TearDown();
        SetUp();
        // Set before vehicle selection opens, so that the scene starts with everything unlocked.
        for (const char* key : {keys::PoliceCarUnlock, keys::lockOpen, keys::HeliUnlock, keys::HouseComplete,
                                keys::BankComplete, keys::CleanOpen, keys::heliSaveBoy}) {
            settings().set(key, 1);
        }
        open(scene::VehicleSelection);
        run(1.6f);
        tap(r.vehicle);
        ASSERT_TRUE(runUntilScene(scene::MissionHub, 8.0f));
        tap(r.mission);
        ASSERT_TRUE(runUntilScene(scene::VehicleAssembly, 8.0f));
        run(0.5f);
        buildTheVehicle();
        // Leaving the assembly (15) leads through scene 7 first, so both are waited out before the
        // name is compared.
        ASSERT_TRUE(runUntil([&] { return sceneIndex() != 15 && sceneIndex() != 7; }, 15.0f));
        EXPECT_EQ(active().name(), r.scene);
    }
}

}  // namespace
