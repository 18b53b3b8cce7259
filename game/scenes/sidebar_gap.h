#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"

// The rule of a sidebar of slots, shared by the assembly's three and the sorting's six: when the piece
// at `index` of `items` (the pieces still waiting, in sidebar order) has left, it is taken out of the
// list, each piece after it moves up one place (its `index` lowered), and those that now own one of
// the slots glide there (Part::moveToSlot with the slot's world position). A piece past the last slot
// keeps waiting where it is.
template <class Part>
void closeSidebarGap(std::vector<eng::GameObject*>& items, const std::vector<eng::GameObject*>& positions,
                     int slots, int index) {
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    items.erase(items.begin() + index);
    const int filled = std::min({slots, static_cast<int>(items.size()), static_cast<int>(positions.size())});
    for (int k = index; k < filled; ++k) {
        items[static_cast<size_t>(k)]->getComponent<Part>()->moveToSlot(
            positions[static_cast<size_t>(k)]->transform().position());
    }
    for (size_t k = static_cast<size_t>(index); k < items.size(); ++k)
        items[k]->getComponent<Part>()->index -= 1;
}
