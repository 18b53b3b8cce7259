// Every scene of the build table opens with every object its scripts require, then takes the shipped
// monkey's taps, holds, drags, waits and panel visits for a while without breaking: whatever scene the
// monkey ends up in (it may well press a way out), the game goes on.
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/wiring.h"
#include "game/core/monkey.h"
#include "game/spine/game_fixture.h"

namespace {

// A scene as the game opens it: its build index, and the choices made before it (the mission, the
// vehicle) that pick its branches.
struct Opening {
    const char* what;
    int index;
    void (*before)(GameManager& gm);
};

void PrintTo(const Opening& o, std::ostream* os) {
    *os << o.what;
}

std::vector<Opening> openings() {
    std::vector<Opening> all;
    for (int i = 0; i < scene::kCount; ++i) all.push_back({"as built", i, [](GameManager&) {}});
    all.push_back({"the office fire", scene::FireTruckMission, [](GameManager& gm) {
                       gm.office = true;
                       gm.Firetruck = 1;
                   }});
    all.push_back({"the bank chase", scene::PoliceChase, [](GameManager& gm) { gm.forBank = true; }});
    all.push_back({"the jewellery chase", scene::PoliceChase, [](GameManager& gm) { gm.forJew = true; }});
    all.push_back({"results of a full catch", scene::CatchResults, [](GameManager& gm) { gm.Count = 12; }});
    all.push_back({"the police car's assembly", scene::VehicleAssembly,
                   [](GameManager& gm) { gm.vehicleSelected = 1; }});
    all.push_back({"the boat's wash", scene::VehicleWash, [](GameManager& gm) { gm.vehicleSelected = 2; }});
    all.push_back({"the fire blow", scene::HelicopterMission, [](GameManager& gm) { gm.home = true; }});
    all.push_back(
        {"the helicopter's wash", scene::VehicleWash, [](GameManager& gm) { gm.vehicleSelected = 3; }});
    all.push_back({"the stadium fire", scene::StadiumRescue, [](GameManager& gm) { gm.forFifa = true; }});
    all.push_back({"the ambulance run", scene::StadiumRescue, [](GameManager& gm) {
                       gm.forFifa = true;
                       gm.vehicleControl = true;
                       gm.CarChoosed = 1;
                   }});
    return all;
}

class EveryScene : public gt::GameTest, public ::testing::WithParamInterface<Opening> {};

TEST_P(EveryScene, OpensWiredAndSurvivesAMonkey) {
    const Opening& o = GetParam();
    const int index = o.index;
    o.before(GameManager::Instance());
    try {
        open(index);
    } catch (const eng::WiringError& broken) {
        FAIL() << broken.what();
    }
    ASSERT_EQ(sceneIndex(), index);
    run(2.0f);
    Monkey monkey(engine(), static_cast<unsigned>(index) * 7919u + std::string(o.what).size(), kDt,
                  [this] { frames(1); });
    try {
        for (int i = 0; i < 120; ++i) monkey.event();
    } catch (const eng::WiringError& broken) {
        FAIL() << "a scene the monkey reached: " << broken.what();
    }
    EXPECT_GE(sceneIndex(), 0);  // a scene of the build table is open
}

INSTANTIATE_TEST_SUITE_P(BuildTable, EveryScene, ::testing::ValuesIn(openings()),
                         [](const ::testing::TestParamInfo<Opening>& i) {
                             return "scene" + std::to_string(i.param.index) + "_" + std::to_string(i.index);
                         });

}  // namespace
