/*
 * Builds a number-key gate under a given UI object: a root that carries the ParentalGate and,
 * below it, a hidden full-window panel with the card, texts and buttons. The buttons get no click
 * handler here; the gate receives pointers to them and to the question text, which starts empty.
 */
#include "game/scenes/parental_gate_panel.h"

#include <string>

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "game/core/parental_gate.h"
#include "game/scenes/scene_kit.h"

namespace kit {

ParentalGate& parentalGate(eng::Scene& s, eng::GameObject& ui) {
    eng::GameObject& root = s.createObject("ParentalGate", &ui);
    auto& gate = root.addComponent<ParentalGate>();
    eng::GameObject& panel = kit::fillWindow(
        kit::panel(s, root, "GatePanel", eng::Color::hex(0x2B2340, 0.6f), {0, 0}, {1920, 1080}));
    kit::image(s, panel, "GateCard", "popup_gate_card", {0, 0}, {1100, 800});
    kit::text(s, panel, "GateHeading", "FOR GROWN-UPS", {0, 332}, {900, 110}, 64, eng::Color::hex(0xFFFFFF));
    gate.question =
        kit::text(s, panel, "GateQuestion", "", {0, 170}, {900, 150}, 120).getComponent<eng::UiText>();
    kit::text(s, panel, "GateHint", "TYPE THE ANSWER", {0, 62}, {900, 60}, 40);
    for (int d = 0; d < 10; ++d) {
        // 1 to 5 above, 6 to 9 and 0 below.
        const int slot = d == 0 ? 9 : d - 1;
        // Five keys to a row, 190 apart: 7 has slot 6 and lands at (-190, -250), 0 has slot 9 and
        // lands at (380, -250).
        const eng::Vec2 at{-380.0f + 190.0f * static_cast<float>(slot % 5), slot < 5 ? -60.0f : -250.0f};
        const std::string name = "GateKey" + std::to_string(d);
        eng::GameObject& key = kit::button(s, panel, name, "popup_gate_key", at, {160, 160}, nullptr);
        kit::text(s, key, name + "Digit", std::to_string(d), {0, 6}, {160, 160}, 96,
                  eng::Color::hex(0xFFFFFF));
        // Indexed by the digit itself, not by its slot on screen.
        gate.keys[static_cast<size_t>(d)] = &kit::buttonOf(key);
    }
    gate.cancel = &kit::buttonOf(
        kit::button(s, panel, "GateCancel", "panel_close_button", {500, 350}, {160, 160}, nullptr));
    panel.setActive(false);
    return gate;
}

}  // namespace kit
