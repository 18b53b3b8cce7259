#include <functional>
#include <string>
#include <string_view>

#include "engine/render/sky.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "game/core/setting_popup.h"
#include "game/core/stored_keys.h"
#include "game/menus/check_unlock.h"
#include "game/menus/level_selection.h"
#include "game/menus/selection_new.h"
#include "game/scenes/scene_basics.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/scene_kit.h"

namespace {

// One vehicle of the grid and its two levels. The keys are the stored keys that open them, so each
// item shows its unlocked look exactly when the game has opened it ("A1" is set by the main menu).
struct Car {
    const char* name;
    const char* picture;
    const char* key;
    struct Level {
        const char* key;
        const char* open;
        const char* locked;
    } levels[2];
};

const Car kCars[] = {
    {"FireTruck",
     "select_fire_truck",
     keys::A1,
     {{keys::A1, "hub_mission_house_fire", "hub_mission_house_fire_locked"},
      {keys::HouseComplete, "hub_mission_office_fire", "hub_mission_office_fire_locked"}}},
    {"PoliceCar",
     "select_police_car",
     keys::PoliceCarUnlock,
     {{keys::A1, "hub_mission_bank_robbery", "hub_mission_bank_robbery_locked"},
      {keys::BankComplete, "hub_mission_jewellery_robbery", "hub_mission_jewellery_robbery_locked"}}},
    {"Boat",
     "select_rescue_boat",
     keys::lockOpen,
     {{keys::A1, "hub_mission_pony_river", "hub_mission_pony_river_locked"},
      {keys::CleanOpen, "hub_mission_sea_rubbish", "hub_mission_sea_rubbish_locked"}}},
    {"Helicopter",
     "select_helicopter",
     keys::HeliUnlock,
     {{keys::A1, "hub_mission_heli_fire_blow", "hub_mission_heli_fire_blow_locked"},
      {keys::heliSaveBoy, "hub_mission_heli_roof_rescue", "hub_mission_heli_roof_rescue_locked"}}},
};

// A grid item's look: an object named after its key with the unlocked look as child 0 and the locked
// look as child 1, and the item's select button (hidden while locked).
CheckUnlock& unlockLook(eng::Scene& s, eng::GameObject& item, const char* key, const char* open,
                        const char* locked, eng::Vec2 size) {
    eng::GameObject& look = s.createObject(key, &item);
    auto& check = look.addComponent<CheckUnlock>();
    kit::image(s, look, "Open", open, {0, 0}, size);
    eng::GameObject& closed = kit::image(s, look, "Locked", locked, {0, 0}, size);
    // A locked picture of its own carries its padlock; a shared one gets the mark on top.
    if (std::string_view(open) == locked) {
        closed.getComponent<eng::UiImage>()->setColor(eng::Color::hex(0x8A8A9A));
        kit::image(s, closed, "LockMark", "lock_mark", {size.x * 0.3f, size.y * 0.25f}, {120, 120});
    }
    return check;
}

// An item's select button: a round tick under its picture (named Selected_<index>; the two grids'
// buttons are told apart by their parents). CheckUnlock shows it only while the item is open.
eng::UiButton& selectButton(eng::Scene& s, eng::GameObject& parent, std::string name, eng::Vec2 at,
                            std::function<void()> onClick) {
    return kit::buttonOf(
        kit::button(s, parent, std::move(name), "popup_yes_button", at, {120, 120}, std::move(onClick)));
}

}  // namespace

// Scene 8: the older selection screens in one place. The top row picks a car (SelectionNew); below,
// the level group of the car chosen before this visit (LevelSelection, GameManager.CarChoosed). The
// next button in the corner leaves for the scene SelectionNew points the panel at.
void buildLevelGrids(eng::Scene& s) {
    kit::camera(s);
    s.createObject("Sky").addComponent<eng::Sky>();
    SceneBasics basics = addSceneBasics(s, PanelButtons{.home = true, .next = true});
    eng::GameObject& ui = kit::canvas(s);
    kit::backdropImage(s, ui, "Background", "selection_background");

    auto& cars = s.createObject("SelectionNew").addComponent<SelectionNew>();
    auto& levels = s.createObject("LevelSelection").addComponent<LevelSelection>();
    eng::GameObject& carGrid = s.createObject("CarGrid", &ui);
    eng::GameObject& levelGrid = s.createObject("LevelGrid", &ui);

    const eng::Vec2 carSize{300, 220};
    const eng::Vec2 levelSize{480, 360};
    for (int c = 0; c < 4; ++c) {
        const Car& car = kCars[c];
        const float x = -660.0f + 440.0f * static_cast<float>(c);
        eng::GameObject& item = s.createObject(car.name, &carGrid);
        item.transform().setLocalPosition({x, 300, 0});
        CheckUnlock& look = unlockLook(s, item, car.key, car.picture, car.picture, carSize);
        look.select_ = &selectButton(s, item, "Selected_" + std::to_string(c), {0, -150},
                                     [&cars, c] { cars.Selected(c); });
        cars.Items.push_back(&item);

        // The car's level pictures and, apart, its select buttons: the item index runs over all cars.
        eng::GameObject& group = s.createObject(std::string("Levels_") + car.name, &levelGrid);
        eng::GameObject& buttonGroup = s.createObject(std::string("Buttons_") + car.name, &levelGrid);
        group.setActive(false);
        buttonGroup.setActive(false);
        levels.Levels.push_back(&group);
        levels.buttons.push_back(&buttonGroup);
        for (int k = 0; k < 2; ++k) {
            const Car::Level& level = car.levels[k];
            const int index = c * 2 + k;
            const eng::Vec2 at{k == 0 ? -300.0f : 300.0f, -110.0f};
            eng::GameObject& levelItem = s.createObject("Level_" + std::to_string(index), &group);
            levelItem.transform().setLocalPosition({at.x, at.y, 0});
            CheckUnlock& levelLook = unlockLook(s, levelItem, level.key, level.open, level.locked, levelSize);
            levelLook.select_ =
                &selectButton(s, buttonGroup, "Selected_" + std::to_string(index), {at.x, at.y - 230.0f},
                              [&levels, index] { levels.Selected(index); });
            levels.Items.push_back(&levelItem);
        }
    }

    // The way on from here is the panel's next button, shown in the corner below the settings button.
    SettingPopup& panel = *basics.panel;
    panel.next_btn->transform().setLocalPosition({860, -440, 0});
    panel.next_btn->setActive(true);
}
