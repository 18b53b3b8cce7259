#pragma once

// Where the fire mission's building stands and where the director's camera and ladder stop for each
// floor. The scene builds the building from these numbers and the director moves to them, so the two
// agree by construction.
namespace fireLayout {

// The road's level in front of the building, and the building's centre.
inline constexpr float kGroundAtBuilding = -4.75f;
inline constexpr float kBuildingX = 274.0f;
// Floors stand this tall on the ground, bottom floor first.
inline constexpr float kFloorHeight = 9.0f;
inline constexpr int kFloors = 3;

// The camera, looking at the building: its x, the height the arrival pan starts from, and the height
// that frames each floor.
inline constexpr float kCameraAtBuildingX = 271.0f;
// Where the truck stands at the building, its body 4.5 long: whole in the view above on every screen
// shape (the 16:9 view's left edge, the narrowest, is 12.4 left of the camera).
inline constexpr float kTruckAtBuildingX = 262.2f;
inline constexpr float kArrivalCameraY = 19.0f;
inline constexpr float kFloorCameraY[kFloors] = {0.0f, 10.34f, 19.0f};
// The ladder top's local height that puts the cannon at each floor, and where it rests when lowered.
inline constexpr float kFloorLadderY[kFloors] = {1.25f, 9.5f, 18.0f};
inline constexpr float kLadderDownY = -0.75f;

// Every camera position of the mission keeps this depth.
inline constexpr float kCameraZ = -15.0f;

}  // namespace fireLayout
