/*
 * Passes its scene to buildStandIn with its own text and 0.
 */
#include "game/scenes/scene_builders.h"

void buildLevelGrids(eng::Scene& s) { buildStandIn(s, "Level grids", 0); }
