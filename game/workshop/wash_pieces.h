#pragma once

// The wash scene's data: the four vehicles as the wash shows them, and its particle presets.
#include <array>
#include <vector>

#include "engine/core/vec2.h"
#include "engine/core/vec3.h"
#include "engine/fx/particle_system_def.h"

namespace washScene {

struct Wheel {
    float dx, dy;
};

struct WashVehicle {
    const char* key;
    const char* body;
    eng::Vec3 start;  // where it comes in from
    std::vector<Wheel> wheels;
    const char* wheel;
    std::array<eng::Vec2, 6> spots;  // the mud blobs of <key>_mud, from the vehicle's centre
    // The body's rocking while its animators are on (AnimatorController); no amplitude, no rocking.
    float bobAmplitude = 0.0f;
    float bobPeriod = 0.0f;
    bool rotors = false;  // the helicopter's, with Washing::heliFan
};

// By vehicle number.
const std::vector<WashVehicle>& washVehicles();

// Drops falling from the sprayer's nozzle while it is held.
extern const eng::ParticleSystemDef kSprayDrops;
// The foam jet: its particles die on spots not yet foamed (layer 0; foamed ones go to
// Washcol::kFoamedLayer) and tell TempPartiCol.
extern const eng::ParticleSystemDef kFoamJet;
extern const eng::ParticleSystemDef kFoamSplash;
extern const eng::ParticleSystemDef kBubbles;
extern const eng::ParticleSystemDef kBigBubbles;
// The clean vehicle's exhaust.
extern const eng::ParticleSystemDef kSmoke;
// The win: one shower of confetti thrown up, as soon as it is shown.
extern const eng::ParticleSystemDef kConfetti;

}  // namespace washScene
