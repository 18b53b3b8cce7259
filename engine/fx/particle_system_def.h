#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/vec2.h"

namespace eng {

struct Sprite;

// A value drawn uniformly from [min, max] for each particle at its birth; one number means a constant.
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;

    constexpr FloatRange() = default;
    constexpr FloatRange(float v) : min(v), max(v) {}  // NOLINT: a constant reads as a plain number
    constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

// Two colours (alpha included) blended linearly over a particle's life: `start` at birth, `end` at death.
struct ColorGradient {
    Color start{};
    Color end{};

    Color evaluate(float t) const { return Color::lerp(start, end, t); }
};

// `count` particles at once when the cycle reaches `time` seconds (again in every cycle of a looping effect).
struct ParticleBurst {
    float time = 0.0f;
    int count = 0;
};

// Where in the object's local space particles are born.
enum class EmitShape { Point, Circle, Box };

// What a particle does when it touches a collider.
enum class ParticleHitResponse { Die, Bounce };

// Everything a particle effect is made of; the scene fills one in (designated initialisers name only
// what differs from the defaults) and hands it to ParticleSystem.
// Units: seconds, world units, degrees (counter-clockwise).
struct ParticleSystemDef {
    // Size of the particle pool, fixed when the effect is created.
    int maxParticles = 100;

    // One cycle of emission, in seconds; a looping effect starts a new cycle (and its bursts) at the end.
    float duration = 5.0f;
    bool looping = true;
    // Play from the start each time the object becomes active.
    bool playOnAwake = true;

    // Particles per second while playing with emission on, and bursts within each cycle.
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts{};

    FloatRange startLifetime{1.0f};
    FloatRange startSpeed{5.0f};
    // Emission direction in the object's local space (turned and mirrored with the object), and the full
    // width of the cone around it.
    Vec2 direction{0.0f, 1.0f};
    float spreadAngle = 25.0f;

    EmitShape shape = EmitShape::Point;
    float shapeRadius = 0.5f;    // Circle: radius in local units
    Vec2 shapeSize{1.0f, 1.0f};  // Box: width and height in local units

    // A multiplier of the sprite's own size (without a sprite: the side of a square, in world units),
    // scaled over life from sizeOverLifeStart to sizeOverLifeEnd.
    FloatRange startSize{1.0f};
    float sizeOverLifeStart = 1.0f;
    float sizeOverLifeEnd = 1.0f;

    FloatRange startRotation{0.0f};
    FloatRange angularVelocity{0.0f};

    // The particle's colour is startColor times the gradient at its age.
    Color startColor{};
    ColorGradient colorOverLife{};

    // Multiple of world gravity (0, -9.81) applied to particles.
    float gravityModifier = 0.0f;
    // World space: particles stay where they were born when the emitter moves. Local: they follow the
    // emitter's position.
    bool worldSpace = true;

    // Each particle is born with one of these, chosen uniformly (slot 0 when there is one); empty draws
    // plain squares.
    std::vector<const Sprite*> sprites{};

    // Collision with colliders on the layers in collisionMask (bit n = layer n).
    bool collision = false;
    int collisionMask = ~0;
    ParticleHitResponse hitResponse = ParticleHitResponse::Die;
    // Bounce: the fraction of speed kept, sent back the way it came.
    float bounciness = 0.5f;

    // Seed of the effect's own random sequence; 0 picks one from the order of creation.
    unsigned seed = 0;
};

}  // namespace eng
