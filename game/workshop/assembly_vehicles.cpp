/*
 * Holds the fixed layout table of the workshop's vehicles. Each builder returns one vehicle by
 * value, and assemblyVehicles() gathers them once and hands out the same table on each call.
 * Within a vehicle, list order and `order` are independent: the first decides when a part is
 * offered in the sidebar, the second what it covers once mounted.
 */
#include "game/workshop/assembly_vehicles.h"

namespace {

// Chassis, tank and ladder are listed first, so they fill the three slots at the start. With
// centreY 0.22, a wheel at y -0.75 lies at world y -0.53. The wheels share a sprite, which lets
// dragassem::twinFor swap their outlines. They can share order 5 too: they stand 2.34 apart and
// are 1.19 wide, so they don't overlap.
AssemblyVehicle fireTruck() {
    // Designated initialisers have to keep the order in which the struct declares its members; a
    // flag left out stays false.
    return {.key = "fire_truck",
            .centreY = 0.22f,
            .parts = {
                {.name = "chassis",
                 .sprite = "fire_truck_chassis",
                 .at = {-0.0234f, -0.2266f},
                 .size = {4.3125f, 1.3125f},
                 .order = 1},
                {.name = "water_tank",
                 .sprite = "fire_truck_water_tank",
                 .at = {-1.0469f, 0.4609f},
                 .size = {1.6719f, 0.5312f},
                 .order = 2},
                {.name = "ladder",
                 .sprite = "fire_truck_ladder",
                 .at = {-0.3828f, 0.6484f},
                 .size = {3.3125f, 0.7812f},
                 .order = 3},
                {.name = "cab",
                 .sprite = "fire_truck_cab",
                 .at = {1.4922f, 0.1250f},
                 .size = {1.4688f, 1.7031f},
                 .order = 4},
                {.name = "wheel_rear",
                 .sprite = "fire_truck_wheel",
                 .at = {-1.0781f, -0.75f},
                 .size = {1.1875f, 1.1875f},
                 .order = 5,
                 .tyre = true},
                {.name = "wheel_front",
                 .sprite = "fire_truck_wheel",
                 .at = {1.2656f, -0.75f},
                 .size = {1.1875f, 1.1875f},
                 .order = 5,
                 .tyre = true},
            }};
}

// Door and light bar can share order 2, since their places lie 1.0 apart in y and neither is
// taller than 0.74. The wheels have the highest order and so draw over the body and bumper.
AssemblyVehicle policeCar() {
    return {.key = "police_car",
            .centreY = -0.02f,
            .parts = {
                {.name = "body",
                 .sprite = "police_car_shell",
                 .at = {-0.0156f, -0.0859f},
                 .size = {4.0781f, 1.5938f},
                 .order = 1},
                {.name = "door",
                 .sprite = "police_car_door",
                 .at = {-0.0938f, -0.25f},
                 .size = {1.3906f, 0.7344f},
                 .order = 2},
                {.name = "light_bar",
                 .sprite = "police_car_light_bar",
                 .at = {0.0625f, 0.75f},
                 .size = {0.9844f, 0.4219f},
                 .order = 2},
                {.name = "bumper",
                 .sprite = "police_car_bumper",
                 .at = {1.8984f, -0.6016f},
                 .size = {0.5f, 0.375f},
                 .order = 3},
                {.name = "wheel_rear",
                 .sprite = "police_car_wheel",
                 .at = {-1.1094f, -0.5781f},
                 .size = {1.1875f, 1.1875f},
                 .order = 4,
                 .tyre = true},
                {.name = "wheel_front",
                 .sprite = "police_car_wheel",
                 .at = {1.0938f, -0.5781f},
                 .size = {1.1875f, 1.1875f},
                 .order = 4,
                 .tyre = true},
            }};
}

// The hull is offered first but drawn fourth. From back to front the parts are mast (1), cabin
// (2), engine (3), hull (4) and life ring (5), so the hull covers what reaches down behind it.
AssemblyVehicle rescueBoat() {
    return {.key = "rescue_boat",
            .centreY = -0.4f,
            .parts = {
                {.name = "hull",
                 .sprite = "rescue_boat_hull",
                 .at = {0.1328f, -0.5781f},
                 .size = {4.2188f, 1.2344f},
                 .order = 4},
                {.name = "cabin",
                 .sprite = "rescue_boat_cabin",
                 .at = {0.2344f, 0.1875f},
                 .size = {2.1094f, 1.1406f},
                 .order = 2},
                {.name = "mast",
                 .sprite = "rescue_boat_mast",
                 .at = {-0.082f, 0.9102f},
                 .size = {0.8359f, 0.8672f},
                 .order = 1},
                {.name = "engine",
                 .sprite = "rescue_boat_engine",
                 .at = {-2.0f, -0.5f},
                 .size = {0.6094f, 1.4844f},
                 .order = 3},
                {.name = "life_ring",
                 .sprite = "rescue_boat_life_ring",
                 .at = {-1.0156f, -0.5312f},
                 .size = {0.7344f, 0.7344f},
                 .order = 5},
            }};
}

// From back to front: tail, tail rotor, skids, body, main rotor. The tail rotor comes last in the
// sidebar, yet its order 2 puts it just over the tail and under the body.
AssemblyVehicle helicopter() {
    return {.key = "helicopter",
            .centreY = 0.12f,
            .parts = {
                {.name = "body",
                 .sprite = "helicopter_cabin",
                 .at = {0.7305f, 0.0f},
                 .size = {2.5078f, 1.7344f},
                 .order = 4},
                {.name = "tail",
                 .sprite = "helicopter_tail",
                 .at = {-1.2031f, 0.2109f},
                 .size = {1.8906f, 1.0938f},
                 .order = 1},
                {.name = "skids",
                 .sprite = "helicopter_skids",
                 .at = {0.8047f, -0.9062f},
                 .size = {2.5938f, 0.7344f},
                 .order = 3},
                {.name = "main_rotor",
                 .sprite = "helicopter_main_rotor",
                 .at = {0.4531f, 0.9453f},
                 .size = {3.8906f, 0.5625f},
                 .order = 5,
                 .rotor = true},
                {.name = "tail_rotor",
                 .sprite = "helicopter_tail_rotor",
                 .at = {-1.9531f, 0.4453f},
                 .size = {0.7344f, 0.7344f},
                 .order = 2},
            }};
}

}  // namespace

const std::vector<AssemblyVehicle>& assemblyVehicles() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // An entry's position is its vehicle number: moving one would give that number another
    // vehicle's parts.
    static const std::vector<AssemblyVehicle> vehicles = {fireTruck(), policeCar(), rescueBoat(),
                                                          helicopter()};
    return vehicles;
}
