/*
 * Accepts one choice, then chains 0.3 s scale tweens up to the peak and back to rest.
 */
#include "game/menus/grid_selection.h"

#include "engine/tween/tween.h"

bool GridSelection::pulse(int x, float peak, float rest) {
    // A bad index returns before isSelected is set, so the choice stays open.
    if (isSelected || x < 0 || x >= static_cast<int>(Items.size())) return false;
    eng::GameObject& item = *Items[static_cast<size_t>(x)];
    eng::Tween::scale(item, peak, 0.3f).ease(eng::Ease::InOutQuad).onComplete([&item, rest] {
        eng::Tween::scale(item, rest, 0.3f).ease(eng::Ease::InOutQuad).onComplete([&item, rest] {
            eng::Tween::scale(item, rest, 0.3f).ease(eng::Ease::InOutQuad);
        });
    });
    isSelected = true;
    return true;
}
