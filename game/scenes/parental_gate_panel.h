#pragma once

namespace eng {
class GameObject;
class Scene;
}  // namespace eng
class ParentalGate;

namespace kit {

// The grown-ups' question in front of the links: a card with the sum, ten number keys in two rows and
// the close button; digits in DejaVu Sans Bold, large enough for a parent to read at arm's length.
// Built under `ui`, hidden; every scene that guards a grown-up's choice (the main menu's links, the
// catch results' advert) asks through one.
ParentalGate& parentalGate(eng::Scene& s, eng::GameObject& ui);

}  // namespace kit
