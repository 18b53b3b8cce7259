#pragma once

#include <string>

namespace eng {
class Scene;
}

// One builder a scene: each creates the scene's objects and wires its scripts' fields.
void buildShowcase(eng::Scene& s);
// A plain screen for a scene that is not built yet: says what is coming and offers a way back.
void buildStandIn(eng::Scene& s, const std::string& title, int backTarget);
