#pragma once

namespace eng {

// Degrees are the unit of every angle the engine and the scripts write; radians are only for the maths
// library and Box2D.
inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

}  // namespace eng
