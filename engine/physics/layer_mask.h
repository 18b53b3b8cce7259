#pragma once

#include <cstdint>

namespace eng {

// Bit masks over the 32 object layers (GameObject::layer()).
struct LayerMask {
    static constexpr uint32_t kEverything = 0xffffffffu;
    static constexpr uint32_t kNothing = 0u;
    // Layer 2 is the "Ignore Raycast" layer: ray casts with the default mask pass through it.
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);

    static constexpr uint32_t of(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }
    static constexpr bool contains(uint32_t mask, int layer) { return (mask & of(layer)) != 0; }
};

}  // namespace eng
