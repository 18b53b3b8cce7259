#pragma once

#include "engine/core/build_table.h"

// The nineteen scenes of the game by build index and name. The loading scene is 7; "ModeSelection"
// is the gameplay choice (18).
eng::BuildTable gameBuildTable();

// The engine's showcase for developers: no script opens it and it has no way out, by design.
inline constexpr int kShowcaseScene = 4;
