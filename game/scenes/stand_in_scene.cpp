#include "engine/render/sky.h"
#include "game/core/scene_flow.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/scene_kit.h"

void buildStandIn(eng::Scene& s, const std::string& title, int backTarget) {
    kit::camera(s);
    s.createObject("Sky").addComponent<eng::Sky>();
    eng::GameObject& ui = kit::canvas(s);
    kit::text(s, ui, "Title", title, {0, 200}, {1600, 200}, 90, eng::Color::hex(0x2B2340));
    kit::text(s, ui, "Coming", "Coming soon!", {0, 20}, {1200, 120}, 64, eng::Color::hex(0xE8423F));
    kit::button(s, ui, "forBack", "back_button", {0, -300}, {220, 220},
                [backTarget] { flow::throughLoading(backTarget); });
}
