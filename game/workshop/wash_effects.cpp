/*
 * Holds the particle settings the wash scene hands to its effect builder, which takes each by
 * value, fills in the sprites and puts the result on an object. The short bursts share one helper
 * and differ only in count, speed and size, while the steady streams and the confetti are written
 * out in full. Only the foam jet collides, and its hits are what set off the splash.
 */
#include "game/scenes/scene_kit.h"
#include "game/workshop/wash_pieces.h"

namespace washScene {

namespace {

// A one-off puff of `count` particles flying out all round and fading, slower and longer-lived than the
// kit's, rising a little; played when asked.
eng::ParticleSystemDef puff(int count, float speed, float size) {
    eng::ParticleSystemDef d = kit::burstOnce(count, speed, size);
    // Room for two bursts at once: particles live up to 1.2 s, so a replay can start while the
    // last burst is still in the air. The splash, with 8 particles, gets 16.
    d.maxParticles = count * 2;
    d.duration = 0.5f;
    d.playOnAwake = false;
    d.startLifetime = {0.6f, 1.2f};
    // The given speed and size are upper limits; a speed of 2 gives 0.8 to 2.
    d.startSpeed = {speed * 0.4f, speed};
    d.startSize = {size * 0.6f, size};
    d.gravityModifier = -0.05f;
    return d;
}

}  // namespace

const eng::ParticleSystemDef kSprayDrops{.playOnAwake = false,
                                         .rateOverTime = 12.0f,
                                         .startLifetime = {0.5f, 0.9f},
                                         .startSpeed = {1.0f, 2.5f},
                                         .direction = {-1.0f, 0.0f},
                                         .spreadAngle = 40.0f,
                                         .startSize = {0.6f, 1.0f},
                                         .gravityModifier = 0.4f};

// At 8 to 9 units a second for 0.55 to 0.7 s, foam flies roughly 4.4 to 6.3 units, so lifetime and
// speed together set the sprayer's reach. The mask takes layer 0 alone, which keeps foam from
// hitting the tools on layer 9. Dying on impact stops one particle from foaming several spots.
const eng::ParticleSystemDef kFoamJet{.maxParticles = 120,
                                      .playOnAwake = false,
                                      .rateOverTime = 30.0f,
                                      .startLifetime = {0.55f, 0.7f},
                                      .startSpeed = {8.0f, 9.0f},
                                      .direction = {-1.0f, 0.0f},
                                      .spreadAngle = 18.0f,
                                      .startSize = {0.5f, 0.8f},
                                      .collision = true,
                                      .collisionMask = 1 << 0,
                                      .hitResponse = eng::ParticleHitResponse::Die};

const eng::ParticleSystemDef kFoamSplash = puff(8, 2.0f, 0.5f);
const eng::ParticleSystemDef kBubbles = puff(14, 3.0f, 0.9f);
const eng::ParticleSystemDef kBigBubbles = puff(8, 1.5f, 1.4f);

const eng::ParticleSystemDef kSmoke{.rateOverTime = 6.0f,
                                    .startLifetime = {1.0f, 1.6f},
                                    .startSpeed = {0.6f, 1.2f},
                                    .direction = {-1.0f, 0.4f},
                                    .spreadAngle = 30.0f,
                                    .startSize = {0.5f, 0.9f},
                                    .sizeOverLifeEnd = 1.8f,
                                    .colorOverLife = {.start = {1, 1, 1, 0.8f}, .end = {1, 1, 1, 0}}};

// With a zero rate, all 120 pieces come from the single burst at time 0. Both end colours are
// opaque, so pieces don't fade.
const eng::ParticleSystemDef kConfetti{.maxParticles = 240,
                                       .duration = 0.5f,
                                       .looping = false,
                                       .playOnAwake = true,
                                       .rateOverTime = 0.0f,
                                       .bursts = {{.time = 0.0f, .count = 120}},
                                       .startLifetime = {1.6f, 2.6f},
                                       .startSpeed = {7.0f * 0.4f, 7.0f},
                                       .direction = {0.0f, 1.0f},
                                       .spreadAngle = 120.0f,
                                       .startSize = {0.6f * 0.6f, 0.6f},
                                       .angularVelocity = {-360.0f, 360.0f},
                                       .colorOverLife = {.start = {1, 1, 1, 1}, .end = {1, 1, 1, 1}},
                                       .gravityModifier = 0.35f};

}  // namespace washScene
