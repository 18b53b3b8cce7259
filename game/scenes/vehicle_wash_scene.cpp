#include "game/scenes/scene_builders.h"

void buildVehicleWash(eng::Scene& s) { buildStandIn(s, "Vehicle wash", 5); }
