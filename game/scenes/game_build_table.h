#pragma once

#include "engine/core/build_table.h"
#include "game/core/scene_index.h"

// The nineteen scenes of the game, by the build indices and names of game/core/scene_index.h.
eng::BuildTable gameBuildTable();
