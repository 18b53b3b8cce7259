#include "child_run.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/render/sight.h"
#include "engine/render/texture.h"
#include "engine/services/stored_settings.h"
#include "game/core/child_player.h"
#include "game/core/game_manager.h"
#include "game/core/scene_index.h"
#include "game/core/stored_keys.h"
#include "watchdog.h"

namespace {

struct Mission {
    const char* name;
    // Where it starts, and what a grown-up points at there and in the hub.
    int first;
    std::vector<std::string> wishes;
    // The stored keys the missions before it set, so its vehicle and card are open.
    std::vector<const char*> opened;
    // The mission's own scene, and a scene it must pass after it (-1: none).
    int mission;
    int through;
    // Thieves to catch in the mission scene (0: no chase).
    int catches;
    // Over once `through` opens (the ocean cleaning, whose sorting is a mission of its own).
    bool endsThere = false;
};

// Every key of the unlock chain up to the helicopter's second mission.
const std::vector<const char*> kAll = {keys::HouseComplete, keys::PoliceCarUnlock, keys::BankComplete,
                                       keys::lockOpen,      keys::CleanOpen,       keys::HeliUnlock,
                                       keys::heliSaveBoy};

const std::vector<Mission>& missions() {
    static const std::vector<Mission> m = {
        {"fire-house",
         scene::VehicleSelection,
         {"select_fire_truck", "hub_mission_house_fire"},
         {},
         scene::FireTruckMission,
         -1,
         0},
        {"fire-office",
         scene::VehicleSelection,
         {"select_fire_truck", "hub_mission_office_fire"},
         {keys::HouseComplete},
         scene::FireTruckMission,
         -1,
         0},
        {"police-bank",
         scene::VehicleSelection,
         {"select_police_car", "hub_mission_bank_robbery"},
         {keys::HouseComplete, keys::PoliceCarUnlock},
         scene::PoliceChase,
         scene::CatchResults,
         10},
        {"police-shop",
         scene::VehicleSelection,
         {"select_police_car", "hub_mission_jewellery_robbery"},
         {keys::HouseComplete, keys::PoliceCarUnlock, keys::BankComplete},
         scene::PoliceChase,
         scene::CatchResults,
         10},
        {"pony",
         scene::VehicleSelection,
         {"select_rescue_boat", "hub_mission_pony_river"},
         {keys::HouseComplete, keys::PoliceCarUnlock, keys::BankComplete, keys::lockOpen},
         scene::PonyRescue,
         -1,
         0},
        {"ocean",
         scene::VehicleSelection,
         {"select_rescue_boat", "hub_mission_sea_rubbish"},
         {keys::HouseComplete, keys::PoliceCarUnlock, keys::BankComplete, keys::lockOpen, keys::CleanOpen},
         scene::OceanCleaning,
         scene::RubbishSorting,
         0,
         true},
        {"sorting",
         scene::VehicleSelection,
         {"select_rescue_boat", "hub_mission_sea_rubbish"},
         {keys::HouseComplete, keys::PoliceCarUnlock, keys::BankComplete, keys::lockOpen, keys::CleanOpen},
         scene::RubbishSorting,
         scene::VehicleWash,
         0},
        {"heli-fire",
         scene::VehicleSelection,
         {"select_helicopter", "hub_mission_heli_fire_blow"},
         {keys::HouseComplete, keys::PoliceCarUnlock, keys::BankComplete, keys::lockOpen, keys::CleanOpen,
          keys::HeliUnlock},
         scene::HelicopterMission,
         -1,
         0},
        {"heli-man",
         scene::VehicleSelection,
         {"select_helicopter", "hub_mission_heli_roof_rescue"},
         kAll,
         scene::HelicopterMission,
         -1,
         0},
        {"stadium", scene::ModeSelection, {"choice_card_stadium"}, kAll, scene::StadiumRescue, -1, 0},
    };
    return m;
}

// A choosing screen: the mission is over once one opens after it.
bool choosing(int s) {
    return s == scene::MainMenu || s == scene::VehicleSelection || s == scene::MissionHub ||
           s == scene::ModeSelection;
}

// Game time a mission may take before the child counts as stuck.
constexpr float kMissionSeconds = 480.0f;
constexpr double kHangSeconds = 20.0;

std::atomic<int> gScene{-1};

const Mission* findMission(const std::string& name) {
    const Mission* mission = nullptr;
    for (const Mission& m : missions())
        if (name == m.name) mission = &m;
    return mission;
}

// A fresh game with what the missions before it open stored, at the mission's first scene (the main menu
// for a number of seconds).
void openFirst(eng::Engine& engine, const Mission* mission) {
    GameManager::resetForTests();
    eng::Time::setTimeScale(1.0f);
    if (mission) {
        for (const char* key : mission->opened) eng::StoredSettings::setInt(key, 1);
        engine.scenes().loadScene(mission->first);
    } else {
        engine.scenes().loadScene(scene::MainMenu);
    }
    engine.scenes().applyPending();
}

// What the frames have shown: the scenes in the order reached, when each was first reached, and how far
// the mission got.
struct Progress {
    explicit Progress(const Mission* m) : mission(m), firstAt(scene::kCount, -1.0f) {}

    // After a frame showing scene `at` at game time `now`.
    void saw(int at, float now) {
        if (at != last) {
            if (at >= 0 && at < scene::kCount && firstAt[static_cast<size_t>(at)] < 0)
                firstAt[static_cast<size_t>(at)] = now;
            if (last == (mission ? mission->mission : -2) && mission->catches > 0)
                caught = GameManager::Instance().Count;
            order.push_back(at);
            last = at;
        }
        if (!mission) return;
        if (at == mission->mission) inMission = true;
        if (inMission && (mission->through < 0 || at == mission->through)) passed = true;
        if (passed && (choosing(at) || mission->endsThere)) done = true;
    }

    const Mission* mission;
    std::vector<float> firstAt;
    std::vector<int> order;
    int last = -1;
    bool inMission = false, passed = false, done = false;
    int caught = -1;
};

// A screenshot of what the child sees before move `moves` and, beside it, each picture in drawing order
// (the last on top).
void writeShot(eng::Renderer& renderer, const std::string& dir, long moves, int scene, float now,
               ChildPlayer& child) {
    char path[64];
    std::snprintf(path, sizeof path, "/child_%04ld_scene%d.png", moves, scene);
    std::string err;
    if (!renderer.screenshot(dir + path, &err)) std::fprintf(stderr, "rescue-squad: %s\n", err.c_str());
    std::string list = dir + path;
    list.replace(list.size() - 3, 3, "txt");
    std::FILE* out = std::fopen(list.c_str(), "wb");
    if (!out) return;
    std::fprintf(out, "at %.1f s, voice %d; before this: %s\n", now, child.lastVoice(),
                 child.lastTried().c_str());
    for (const eng::Seen& s : child.look()) {
        std::fprintf(out,
                     "%s %s %.0f,%.0f %.0fx%.0f alpha %.2f top-left %.0f,%.0f across %.0f,%.0f "
                     "down %.0f,%.0f\n",
                     s.interface ? "ui" : "world", s.picture->name.c_str(), s.box.x, s.box.y, s.box.w,
                     s.box.h, s.alpha, s.origin.x, s.origin.y, s.across.x, s.across.y, s.down.x, s.down.y);
    }
    std::fclose(out);
}

void printScenes(const CommandLine& options, const Progress& p) {
    std::string path;
    for (int s : p.order) path += (path.empty() ? "" : " ") + std::to_string(s);
    std::printf("child: %s at %dx%d: scenes %s\n", options.child.c_str(), options.width, options.height,
                path.c_str());
    for (int s = 0; s < scene::kCount; ++s) {
        if (p.firstAt[static_cast<size_t>(s)] >= 0)
            std::printf("child:   scene %d first at %.1f s\n", s, p.firstAt[static_cast<size_t>(s)]);
    }
}

// Prints whether the mission was finished, and where the child got stuck if not; the run's exit status.
int verdict(Progress& p, const ChildPlayer& child, float now, long moves) {
    const Mission* mission = p.mission;
    if (mission->catches > 0 && p.last == mission->mission) p.caught = GameManager::Instance().Count;
    const bool enough = mission->catches == 0 || p.caught >= mission->catches;
    if (p.done && enough) {
        std::printf("child: %s finished in %.1f s of game time, %ld moves%s\n", mission->name, now, moves,
                    mission->catches ? (", " + std::to_string(p.caught) + " caught").c_str() : "");
        return 0;
    }
    std::fprintf(stderr,
                 "rescue-squad: the child did not finish %s: %s in scene %d at %.1f s of game time; last "
                 "voice %d; last tried: %s%s\n",
                 mission->name, p.done ? "finished" : "stuck", p.last, now, child.lastVoice(),
                 child.lastTried().c_str(),
                 mission->catches ? (" (" + std::to_string(p.caught) + " caught of " +
                                     std::to_string(mission->catches) + ")")
                                        .c_str()
                                  : "");
    return 1;
}

}  // namespace

bool ChildRun::knows(const std::string& mission) {
    for (const Mission& m : missions())
        if (mission == m.name) return true;
    return false;
}

std::string ChildRun::missionList() {
    std::string out;
    for (const Mission& m : missions()) out += (out.empty() ? "" : ", ") + std::string(m.name);
    return out;
}

int ChildRun::run() {
    const Mission* mission = findMission(options_.child);
    const float limit = mission ? kMissionSeconds : static_cast<float>(std::stol(options_.child));
    const float dt = 1.0f / static_cast<float>(options_.fps);
    Watchdog watchdog(kHangSeconds,
                      [] { std::fprintf(stderr, "the child's frame hung in scene %d\n", gScene.load()); });
    openFirst(engine_, mission);

    long frames = 0;
    Progress progress(mission);
    auto now = [&] { return static_cast<float>(frames) * dt; };
    auto frame = [&] {
        engine_.frame(dt);
        watchdog.beat();
        ++frames;
        const int at = engine_.scenes().active().buildIndex();
        gScene = at;
        progress.saw(at, now());
    };
    frame();

    ChildPlayer child(engine_, options_.seed * 7919ull + 17ull, dt, frame);
    if (mission) child.setWishes(mission->wishes);
    auto* renderer = engine_.system<eng::Renderer>();
    long moves = 0;
    while (!progress.done && now() < limit) {
        if (!options_.childShots.empty() && renderer)
            writeShot(*renderer, options_.childShots, moves, progress.last, now(), child);
        child.act();
        ++moves;
    }

    printScenes(options_, progress);
    if (!mission) {
        std::printf("child: played %.1f s of game time, %ld moves\n", now(), moves);
        return 0;
    }
    return verdict(progress, child, now(), moves);
}
