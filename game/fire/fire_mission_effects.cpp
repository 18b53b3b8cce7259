// Scene 6's particle effects, one preset each.
#include "engine/core/game_object.h"
#include "engine/fx/particle_system.h"
#include "game/fire/fire_mission_pieces.h"
#include "game/scenes/scene_kit.h"

namespace fireScene::effects {

namespace {

// The shared last step of the presets: it creates the system from `def` and sets its draw order,
// which is the number that closes each preset. The orders run from 1 for the roof smoke to 50 for
// the confetti.
eng::ParticleSystem& add(eng::GameObject& go, const eng::ParticleSystemDef& def, int order) {
    auto& ps = go.addComponent<eng::ParticleSystem>(def);
    ps.setOrderInLayer(order);
    return ps;
}

// Fades out over a particle's life.
constexpr eng::ColorGradient kFadeOut{eng::Color{1, 1, 1, 1}, eng::Color{1, 1, 1, 0}};

}  // namespace

// One burst in every direction (the pick-up splash, the drum's explosion, a flame going out).
eng::ParticleSystem& puff(eng::GameObject& go, std::string_view sprite, eng::Color tint, int burst,
                          float speed, float size) {
    // The kit's single burst supplies the base, and the lines below replace its lifetime, end
    // size, colour and picture. Only the count, speed and size differ by caller, along with the
    // sprite and tint.
    eng::ParticleSystemDef def = kit::burstOnce(burst, speed, size);
    def.startLifetime = {0.5f, 0.9f};
    def.sizeOverLifeEnd = 1.6f;
    def.startColor = tint;
    def.sprites = {kit::sprite(sprite)};
    // Order 40 draws the puff over the flames (5 to 7) and the truck's parts (8 to 13), but under
    // the confetti.
    return add(go, def, 40);
}

// The cannon's water: only flames are in its way.
eng::ParticleSystem& waterJet(eng::GameObject& go) {
    // Silent until something starts it. At 70 particles a second living 0.95 s at most, about 67
    // are alive at once, so the cap of 90 does not thin the jet. The mask is a bit set, hence the
    // shift: naming the layer number itself would select other layers.
    return add(go,
               {.maxParticles = 90,
                .playOnAwake = false,
                .rateOverTime = 70.0f,
                .startLifetime = {0.8f, 0.95f},
                .startSpeed = {15.0f, 17.0f},
                .direction = {1.0f, 0.0f},
                .spreadAngle = 7.0f,
                .startSize = {0.55f, 0.75f},
                .sizeOverLifeEnd = 1.5f,
                .colorOverLife = {eng::Color{1, 1, 1, 1}, eng::Color{1, 1, 1, 0.35f}},
                .gravityModifier = 0.35f,
                .sprites = {kit::sprite("fire_water_jet")},
                .collision = true,
                .collisionMask = 1 << kFlameLayer},
               30);
}

eng::ParticleSystem& exhaust(eng::GameObject& go) {
    // Blown backwards and slightly up, since the truck drives toward positive x. Order 9 puts it
    // just behind the truck's body, which is drawn at 10.
    return add(go,
               {.maxParticles = 30,
                .rateOverTime = 12.0f,
                .startLifetime = {0.6f, 1.0f},
                .startSpeed = {0.6f, 1.2f},
                .direction = {-1.0f, 0.4f},
                .spreadAngle = 40.0f,
                .startSize = {0.25f, 0.4f},
                .sizeOverLifeEnd = 2.2f,
                .startColor = eng::Color::hex(0x8A94A6, 0.8f),
                .colorOverLife = kFadeOut,
                .sprites = {kit::sprite("wash_smoke_puff")}},
               9);
}

eng::ParticleSystem& wheelDust(eng::GameObject& go) {
    // At most 25 x 0.8 = 20 particles live at once, half the cap. Order 14 draws the dust in front
    // of the tyres, which are at 12.
    return add(go,
               {.maxParticles = 40,
                .rateOverTime = 25.0f,
                .startLifetime = {0.4f, 0.8f},
                .startSpeed = {1.0f, 2.5f},
                .direction = {-1.0f, 0.6f},
                .spreadAngle = 50.0f,
                .startSize = {0.3f, 0.5f},
                .sizeOverLifeEnd = 1.8f,
                .startColor = eng::Color::hex(0xC89B6D, 0.85f),
                .colorOverLife = kFadeOut,
                .sprites = {kit::sprite("wash_smoke_puff")}},
               14);
}

// Dark smoke rising over the roof of the burning building.
eng::ParticleSystem& roofSmoke(eng::GameObject& go) {
    // Order 1 lies behind the floors (2) and the roof (3), so the smoke seems to come up from
    // behind the building. The box spreads its source 6 units along the roof.
    return add(go,
               {.maxParticles = 40,
                .rateOverTime = 8.0f,
                .startLifetime = {2.5f, 3.5f},
                .startSpeed = {1.0f, 1.6f},
                .spreadAngle = 30.0f,
                .shape = eng::EmitShape::Box,
                .shapeSize = {6.0f, 0.5f},
                .startSize = {0.8f, 1.2f},
                .sizeOverLifeEnd = 2.5f,
                .startColor = eng::Color::hex(0x4A5060, 0.7f),
                .colorOverLife = kFadeOut,
                .sprites = {kit::sprite("wash_smoke_puff")}},
               1);
}

// The finale's burst of confetti and stars, thrown up and towards the building's middle.
eng::ParticleSystem& confetti(eng::GameObject& go, float leanX) {
    // With a rate of zero, all the particles come from the one burst of 50 at time 0, which fits
    // under the cap of 60. It waits to be started and does not loop. The sign of `leanX` chooses
    // the side: positive leans right, negative left.
    return add(go,
               {.maxParticles = 60,
                .duration = 2.0f,
                .looping = false,
                .playOnAwake = false,
                .rateOverTime = 0.0f,
                .bursts = {{0.0f, 50}},
                .startLifetime = {2.0f, 3.0f},
                .startSpeed = {4.0f, 8.0f},
                .direction = {leanX, 1.0f},
                .spreadAngle = 60.0f,
                .startSize = {0.5f, 0.8f},
                .angularVelocity = {-180.0f, 180.0f},
                .gravityModifier = 0.4f,
                .sprites = {kit::sprite("fire_confetti_1"), kit::sprite("fire_confetti_2"),
                            kit::sprite("fire_confetti_3"), kit::sprite("fire_confetti_4"),
                            kit::sprite("fire_star")}},
               50);
}

}  // namespace fireScene::effects
