/*
 * Declares the scenes' builders as free functions that return nothing, so the eng::Scene passed by
 * reference is the one thing a builder hands on. The forward declaration is enough for that and
 * keeps the engine's headers out. The numbers on the right are not in order: 17 stands before 15
 * and 16.
 */
#pragma once

#include <string>

namespace eng {
class Scene;
}

// One builder a scene: each creates the scene's objects and wires its scripts' fields.
void buildShowcase(eng::Scene& s);
void buildMainMenu(eng::Scene& s);           // 0
void buildVehicleSelection(eng::Scene& s);   // 1
void buildPoliceChase(eng::Scene& s);        // 2
void buildCatchResults(eng::Scene& s);       // 3
void buildMissionHub(eng::Scene& s);         // 5
void buildFireTruckMission(eng::Scene& s);   // 6
void buildLoading(eng::Scene& s);            // 7
void buildLevelGrids(eng::Scene& s);         // 8
void buildBoatAccident(eng::Scene& s);       // 9
void buildPonyRescue(eng::Scene& s);         // 10
void buildPollutedSea(eng::Scene& s);        // 11
void buildOceanCleaning(eng::Scene& s);      // 12
void buildRubbishSorting(eng::Scene& s);     // 13
void buildHeliMission(eng::Scene& s);        // 14
void buildStadiumRescue(eng::Scene& s);      // 17
void buildVehicleAssembly(eng::Scene& s);    // 15
void buildVehicleWash(eng::Scene& s);        // 16
void buildGameplaySelection(eng::Scene& s);  // 18
