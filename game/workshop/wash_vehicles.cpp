/*
 * Supplies the wash with its four vehicles as one fixed table, built once and shared by its
 * callers. An entry's place in the list is its vehicle number, so a new vehicle goes at the end
 * and the present ones keep their order. The helicopter takes its starting height from Washing, so
 * it comes in at the same height to which it later climbs to leave.
 */
#include "game/workshop/wash_pieces.h"

#include "game/workshop/washing.h"

namespace washScene {

// The list is filled on the first call and lives until the program ends, so the returned reference
// stays valid. Fields that an entry leaves out keep the defaults of WashVehicle: the helicopter
// has amplitude 0 and does not rock, the other three have no rotors.
const std::vector<WashVehicle>& washVehicles() {
    static const std::vector<WashVehicle> v = {
        {.key = "fire_truck",
         .body = "fire_truck_body",
         .start = {-16.0f, -0.6f, 0},
         .wheels = {{-1.0781f, -0.75f}, {1.2656f, -0.75f}},
         .wheel = "fire_truck_wheel",
         .spots = {{{-1.58f, -0.48f},
                    {-0.30f, -0.02f},
                    {0.49f, -0.50f},
                    {1.52f, -0.45f},
                    {-0.92f, 0.45f},
                    {1.79f, 0.02f}}},
         .bobAmplitude = 0.03f,
         .bobPeriod = 0.25f},
        {.key = "police_car",
         .body = "police_car_body",
         .start = {-16.0f, -0.87f, 0},
         .wheels = {{-1.1094f, -0.5781f}, {1.0938f, -0.5781f}},
         .wheel = "police_car_wheel",
         .spots = {{{-1.67f, -0.42f},
                    {-0.48f, -0.40f},
                    {0.39f, -0.64f},
                    {1.58f, -0.50f},
                    {-0.16f, 0.39f},
                    {-1.36f, -0.07f}}},
         .bobAmplitude = 0.03f,
         .bobPeriod = 0.25f},
        {.key = "rescue_boat",
         .body = "rescue_boat",
         .start = {-16.0f, -0.8f, 0},
         .wheels = {},
         .wheel = "",
         .spots = {{{-1.41f, -0.89f},
                    {0.02f, -0.94f},
                    {1.13f, -0.79f},
                    {-0.34f, -0.16f},
                    {0.81f, -0.24f},
                    {1.88f, -0.24f}}},
         .bobAmplitude = 0.08f,
         .bobPeriod = 1.2f},
        {.key = "helicopter",
         .body = "helicopter_body",
         .start = {-16.0f, Washing::kHeliFlightY, 0},
         .wheels = {},
         .wheel = "",
         .spots = {{{-0.19f, -0.54f},
                    {0.77f, -0.60f},
                    {1.56f, -0.45f},
                    {-0.92f, 0.05f},
                    {0.16f, -0.21f},
                    {-1.74f, 0.18f}}},
         .rotors = true},
    };
    return v;
}

}  // namespace washScene
