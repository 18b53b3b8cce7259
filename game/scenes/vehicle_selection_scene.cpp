/*
 * Leaves all the building to the shared buildStandIn helper.
 */
#include "game/scenes/scene_builders.h"

void buildVehicleSelection(eng::Scene& s) { buildStandIn(s, "Pick a vehicle", 0); }
