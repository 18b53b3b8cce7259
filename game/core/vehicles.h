#pragma once

// The four vehicles by the number GameManager.vehicleSelected holds.
namespace vehicles {

inline constexpr int kFireTruck = 0;
inline constexpr int kPoliceCar = 1;
inline constexpr int kBoat = 2;
inline constexpr int kHelicopter = 3;
inline constexpr int kCount = 4;

// The vehicle a selection number stands for. Vehicle selection only gives 0 to 3; any other number is
// the helicopter, whose mission scene the assembly opens for every number past the boat, so the
// assembly, the mission and the wash all agree and none is left with no vehicle.
inline int of(int vehicleSelected) {
    return vehicleSelected >= kFireTruck && vehicleSelected < kHelicopter ? vehicleSelected : kHelicopter;
}

}  // namespace vehicles
