/*
 * Leaves its whole scene to buildStandIn, with 0 as last argument.
 */
#include "game/scenes/scene_builders.h"

void buildLoading(eng::Scene& s) { buildStandIn(s, "Loading", 0); }
