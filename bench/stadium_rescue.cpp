// Scene 17 in its three stages, headless at 1280 x 720: the fire truck's cannon spraying the building
// by the stadium, the helicopter flying to the stadium with right held, and the ambulance at full gas
// on the road to the hospital. For each, the logic of a frame (scripts, physics, particles and their
// touches, tweens; no renderer) and the drawing of one (software renderer), measured apart.
#include <benchmark/benchmark.h>

#include <memory>

#include "game/core/game_manager.h"
#include "game/core/scene_index.h"
#include "game/driving/car_input.h"
#include "game/stadium/heli_control_fifa.h"
#include "support/fire_at_the_house.h"
#include "support/timed_frames.h"

namespace {

enum class Stage { Fire, Flight, Ambulance };

struct Rescue {
    bench::HeadlessGame game;
    Stage stage;
    FiretruckStart* director = nullptr;
    std::unique_ptr<bench::FireAtTheHouse> fire;  // the fire stage
    heliControlFifa* flight = nullptr;

    Rescue(bool draw, Stage st) : game(draw), stage(st) {
        GameManager& gm = GameManager::Instance();
        gm.forFifa = true;
        gm.vehicleControl = stage == Stage::Ambulance;
        gm.CarChoosed = stage == Stage::Ambulance ? 1 : 0;
        game.open(scene::StadiumRescue);
        director = eng::Camera::main()->gameObject().getComponent<FiretruckStart>();
        eng::Scene& s = game.scene();
        if (stage == Stage::Fire) fire = std::make_unique<bench::FireAtTheHouse>(game);
        if (stage == Stage::Flight) toTheFlight(s);
        if (stage == Stage::Ambulance) {
            game.run(2.5f);
            s.find("Canvas")->getComponent<CarInput>()->Gas();
            game.run(3.0f);
        }
    }

    // The stadium out of control, the phone, the take-off, and right held.
    void toTheFlight(eng::Scene& s) {
        director->forFifaMode();
        game.run(8.0f);
        director->forPhone();
        game.run(26.0f);
        flight = s.find("driveHeli")->getComponent<heliControlFifa>();
        flight->OnDown(1);
        game.frames(30);
    }

    // Where the stage's vehicle is (the truck, the helicopter, the ambulance).
    float x() {
        const char* name = stage == Stage::Fire     ? "fireTruck"
                           : stage == Stage::Flight ? "driveHeli/Heli"
                                                    : "ambulance";
        return game.scene().find(name)->transform().position().x;
    }

    // Keeps the stage going: the flames come back, the helicopter and the ambulance go back along
    // their way before its end.
    void keepGoing() {
        eng::Scene& s = game.scene();
        if (stage == Stage::Fire) {
            fire->relight();
        } else if (stage == Stage::Flight) {
            eng::Transform& h = s.find("driveHeli/Heli")->transform();
            if (h.position().x > 200.0f) h.setPosition({10.0f, h.position().y, 0});
        } else {
            const float x = s.find("ambulance")->transform().position().x;
            if (x > 230.0f)
                bench::shift(s, {"ambulance", "AmbulanceWheelRear", "AmbulanceWheelFront"}, 40.0f - x);
        }
    }
};

void logic(benchmark::State& state, Stage stage) {
    Rescue r(false, stage);
    bench::timeLogic(state, r.game, 30, [&r] { r.keepGoing(); });
    state.counters["x"] = r.x();
}

void draw(benchmark::State& state, Stage stage) {
    Rescue r(true, stage);
    bench::timeDrawing(state, r.game, 30, [&r] { r.keepGoing(); });
}

void BM_StadiumFireLogic(benchmark::State& state) {
    logic(state, Stage::Fire);
}
void BM_StadiumFireDraw(benchmark::State& state) {
    draw(state, Stage::Fire);
}
void BM_StadiumFlightLogic(benchmark::State& state) {
    logic(state, Stage::Flight);
}
void BM_StadiumFlightDraw(benchmark::State& state) {
    draw(state, Stage::Flight);
}
void BM_StadiumAmbulanceLogic(benchmark::State& state) {
    logic(state, Stage::Ambulance);
}
void BM_StadiumAmbulanceDraw(benchmark::State& state) {
    draw(state, Stage::Ambulance);
}
BENCHMARK(BM_StadiumFireLogic)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_StadiumFireDraw)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_StadiumFlightLogic)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_StadiumFlightDraw)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_StadiumAmbulanceLogic)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_StadiumAmbulanceDraw)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
