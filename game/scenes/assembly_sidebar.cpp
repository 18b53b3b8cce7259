/*
 * Builds the masked panel and its empty slots at one x, and parks waiting items at that same x, so
 * they line up with the column they will move into.
 */
#include "game/scenes/assembly_sidebar.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "game/scenes/scene_kit.h"

float sidebarX(const SidebarDef& def) {
    return def.x - kit::sideEdgeShift();
}

Sidebar buildSidebar(eng::Scene& s, const SidebarDef& def, eng::GameObject* parent) {
    Sidebar bar;
    const float x = sidebarX(def);
    bar.panel = &kit::worldSprite(s, parent, "SideBar", def.sprite, {x, 0, 0}, "Default", def.order);
    bar.panel->addComponent<eng::SpriteMask>(def.maskSize);
    for (size_t k = 0; k < def.slotY.size(); ++k) {
        // Slots stand at the top of the scene even when the panel has a parent, so their local
        // position is also their world position.
        eng::GameObject& slot = s.createObject("slot_" + std::to_string(k));
        slot.transform().setLocalPosition({x, def.slotY[k], 0});
        bar.slots.push_back(&slot);
    }
    return bar;
}

void waitBelowSidebar(eng::GameObject& item, const SidebarDef& def) {
    item.transform().setPosition({sidebarX(def), def.waitingY, 0});
    // The item must already carry a SpriteRenderer.
    item.getComponent<eng::SpriteRenderer>()->setMaskInteraction(eng::MaskInteraction::VisibleInsideMask);
}
