/*
 * Fills its scene through buildStandIn with its own text and 0.
 */
#include "game/scenes/scene_builders.h"

void buildGameplaySelection(eng::Scene& s) { buildStandIn(s, "Choose how to play", 0); }
