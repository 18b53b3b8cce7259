#pragma once

#include <vector>

#include "engine/core/vec2.h"

// The four vehicles of the workshop (scene 15) as the art draws them: each part's place and size are
// in world units at the art's own scale, from the vehicle's centre.

// One part of a vehicle; its outline on the vehicle bears the same name.
struct AssemblyPart {
    const char* name;
    const char* sprite;  // the outline's art is this stem with "_outline"
    eng::Vec2 at;
    eng::Vec2 size;
    int order = 0;       // drawing order once on the vehicle
    bool tyre = false;   // rolls when the vehicle drives off
    bool rotor = false;  // spins when the vehicle flies off
};

struct AssemblyVehicle {
    const char* key;                  // prefix of the holder and outline objects
    float centreY;                    // world y of the vehicle's centre on the platform
    std::vector<AssemblyPart> parts;  // in sidebar order
};

// By vehicle number: fire truck, police car, rescue boat, helicopter.
const std::vector<AssemblyVehicle>& assemblyVehicles();
