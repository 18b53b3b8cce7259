/*
 * Fills its scene through buildStandIn, passing 1 as the last argument.
 */
#include "game/scenes/scene_builders.h"

void buildMissionHub(eng::Scene& s) { buildStandIn(s, "Missions", 1); }
