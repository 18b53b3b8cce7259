#include "game/scenes/scene_builders.h"

void buildVehicleAssembly(eng::Scene& s) { buildStandIn(s, "Build your vehicle", 1); }
