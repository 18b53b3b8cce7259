#pragma once

#include <optional>
#include <string>
#include <string_view>

// The one record that carries the child's choices and the game's counters from scene to scene.
// Never saved: what must survive a restart lives in the stored keys (stored_keys.h).
// Scripts read and write the fields directly.
//
// RS_GAME_MANAGER_FIELDS lists every field once, in declaration order: type, name, default.
#define RS_GAME_MANAGER_FIELDS(X)   \
    X(bool, ForUI, false)           \
    X(bool, ForPause, false)        \
    X(bool, ForEscape, false)       \
    X(bool, Tutorial, false)        \
    X(bool, Started, false)         \
    X(bool, Working, false)         \
    X(bool, carDrive, false)        \
    X(int, loadScene, 0)            \
    X(int, loading, 0)              \
    X(int, ads, 0)                  \
    X(int, CarChoosed, 0)           \
    X(int, LevelChoosed, 3)         \
    X(int, Firetruck, 0)            \
    X(float, direction, 1.0f)       \
    X(int, BG, 0)                   \
    X(int, ForRain, 0)              \
    X(bool, ForTutorial, false)     \
    X(bool, isClicked, false)       \
    X(bool, forBrakeDown, false)    \
    X(bool, forGasUp, false)        \
    X(bool, CutScene, false)        \
    X(bool, CutSceneStart, false)   \
    X(bool, forPolice, false)       \
    X(int, Count, 0)                \
    X(bool, forBank, false)         \
    X(bool, forJew, false)          \
    X(bool, forFire, false)         \
    X(bool, office, false)          \
    X(bool, home, false)            \
    X(bool, forPoliceSelect, false) \
    X(bool, forTruckSelect, false)  \
    X(bool, forboatSelect, false)   \
    X(bool, forHeliSelect, false)   \
    X(bool, racePress, false)       \
    X(bool, indiControl, false)     \
    X(bool, stopCar, false)         \
    X(int, levelControl, 0)         \
    X(int, boatlevel, 0)            \
    X(int, eco, 0)                  \
    X(int, forBoat, 0)              \
    X(int, forHelli, 0)             \
    X(int, forLoadHeli, 0)          \
    X(bool, controlhandle, false)   \
    X(bool, manageHouse, false)     \
    X(int, manageAds, 0)            \
    X(int, vehicleSelected, 0)      \
    X(bool, forBoatLoad, false)     \
    X(bool, forFifa, false)         \
    X(bool, vehicleControl, false)  \
    X(bool, isHit, false)

class GameManager {
  public:
#define RS_GM_DECLARE(type, name, init) type name = init;
    RS_GAME_MANAGER_FIELDS(RS_GM_DECLARE)
#undef RS_GM_DECLARE

    // The single object, created on first use; lives for the whole process.
    static GameManager& Instance();

    // A field by its name as text: booleans "true"/"false", numbers as numbers; nullopt for no such
    // field. For the headless runner's `expect state` and for traces.
    std::optional<std::string> fieldText(std::string_view name) const;
    static constexpr int kFieldCount = 50;

    // Back to a fresh launch's values (tests; the process otherwise keeps one record for its life).
    static void resetForTests();

  private:
    GameManager() = default;
};
