/*
 * Has buildStandIn make its whole scene, with 0 as last argument.
 */
#include "game/scenes/scene_builders.h"

void buildMainMenu(eng::Scene& s) { buildStandIn(s, "Rescue Squad", 0); }
