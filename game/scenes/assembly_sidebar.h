#pragma once

#include <vector>

#include "engine/core/scene.h"
#include "engine/core/vec2.h"

namespace eng {
class GameObject;
}

// A column of slots down one side of the screen: a panel whose sprite mask shows only what lies on it,
// and one empty object a slot (slot_0 at the top) whose world position the scene's director reads.
// Items beyond the last slot wait below the panel, hidden by the mask until a slot frees up. The
// workshop fills three slots with parts; the same scheme serves six slots of rubbish.
struct SidebarDef {
    const char* sprite = "assembly_sidebar";
    float x = 0.0f;            // world x of the panel and its slots at 16:9 (see sidebarX)
    std::vector<float> slotY;  // world y of each slot, top first
    eng::Vec2 maskSize;        // the part of the panel that shows masked items
    float waitingY = 0.0f;     // world y where items without a slot wait, outside the mask
    int order = 10;            // the panel's order on the "Default" layer
};

struct Sidebar {
    eng::GameObject* panel = nullptr;  // "SideBar"
    std::vector<eng::GameObject*> slots;
};

// The world x of the panel and its slots on this window: it keeps to the screen's left edge, as the
// interface does, under the default camera.
float sidebarX(const SidebarDef& def);

// The panel (under `parent`, or at the top of the scene) and its slots.
Sidebar buildSidebar(eng::Scene& s, const SidebarDef& def, eng::GameObject* parent = nullptr);

// Puts an item that has no slot yet where it waits, drawn only inside the panel's mask.
void waitBelowSidebar(eng::GameObject& item, const SidebarDef& def);
