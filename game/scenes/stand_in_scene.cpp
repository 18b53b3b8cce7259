/*
 * Builds a placeholder scene: a sky, the shared basics with a home button, a title with "Coming
 * soon!" under it, and a back button handled by StandInScreen.
 */
#include "engine/render/sky.h"
#include "game/menus/stand_in_screen.h"
#include "game/scenes/scene_basics.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/scene_kit.h"

void buildStandIn(eng::Scene& s, const std::string& title, int backTarget) {
    kit::camera(s);
    s.createObject("Sky").addComponent<eng::Sky>();
    // The settings button sits in the top right corner, above the title's line.
    addSceneBasics(s, PanelButtons{.home = true});
    auto& screen = s.createObject("StandInScreen").addComponent<StandInScreen>();
    screen.backTarget = backTarget;
    eng::GameObject& ui = kit::canvas(s);
    kit::text(s, ui, "Title", title, {0, 200}, {1600, 200}, 90, eng::Color::hex(0x2B2340));
    kit::text(s, ui, "Coming", "Coming soon!", {0, 20}, {1200, 120}, 64, eng::Color::hex(0xE8423F));
    // The callback holds a reference to the component, so the component has to outlive the button.
    kit::button(s, ui, "forBack", "back_button", {0, -300}, {220, 220}, [&screen] { screen.forBack(); });
}
