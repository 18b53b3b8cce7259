#include "game/scenes/scene_builders.h"

void buildFireTruckMission(eng::Scene& s) { buildStandIn(s, "Fire truck mission", 5); }
