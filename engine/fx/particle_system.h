#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/vec2.h"
#include "engine/fx/particle_system_def.h"
#include "engine/render/drawable.h"

namespace eng {

class GameObject;
class ParticleCollisionQuery;
class RenderContext;

// A particle effect on its object. The FxSystem advances it by scaled time after the update phase (so it
// freezes at time scale 0) and delivers its collisions; the Renderer draws it.
//
// The pool of particles is sized once, from the definition; stepping and drawing never allocate.
// Hiding the object stops the effect and removes its particles; showing it again plays it from the start
// when playOnAwake is set.
class ParticleSystem : public Drawable {
  public:
    ParticleSystem();
    explicit ParticleSystem(ParticleSystemDef def);
    ~ParticleSystem() override;

    // Starts emitting from the start of a cycle. Does nothing while already playing.
    void play();
    // Emission stops; particles alive go on until their life ends.
    void stop();
    // Removes every live particle at once; emission is left as it is.
    void clear();
    // True from play() until stop(), or, for an effect that does not loop, until its cycle has ended and
    // its last particle has died.
    bool isPlaying() const { return playing_; }
    // Playing or with particles still alive.
    bool isAlive() const { return playing_ || count_ > 0; }
    // Emits `n` particles now (within the cap), whether playing or not.
    void emit(int n);

    // The emission switch: while off, neither the rate nor bursts emit, but the cycle clock runs.
    bool emissionEnabled() const { return emission_; }
    void setEmissionEnabled(bool on) { emission_ = on; }
    float rateOverTime() const { return def_.rateOverTime; }
    void setRateOverTime(float perSecond) { def_.rateOverTime = perSecond; }

    Color startColor() const { return def_.startColor; }
    void setStartColor(Color c) { def_.startColor = c; }
    FloatRange startLifetime() const { return def_.startLifetime; }
    void setStartLifetime(FloatRange seconds) { def_.startLifetime = seconds; }
    FloatRange startSpeed() const { return def_.startSpeed; }
    void setStartSpeed(FloatRange s) { def_.startSpeed = s; }
    FloatRange startSize() const { return def_.startSize; }
    void setStartSize(FloatRange s) { def_.startSize = s; }

    // Sprite slots (the texture-sheet list). Particles alive keep the sprite they were born with; new ones
    // take the slots as they are at their birth. Setting a slot past the end extends the list.
    int spriteCount() const { return static_cast<int>(def_.sprites.size()); }
    const Sprite* sprite(int slot) const;
    void setSprite(int slot, const Sprite* s);

    // The definition, for anything without its own setter. maxParticles only lowers the cap: the pool
    // keeps the size it was created with.
    ParticleSystemDef& settings() { return def_; }
    const ParticleSystemDef& settings() const { return def_; }

    // Live particles, oldest first.
    struct Particle {
        Vec2 position;  // world, or relative to the emitter in local simulation
        Vec2 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;
        float rotation = 0.0f;
        float angularVelocity = 0.0f;
        const Sprite* sprite = nullptr;
        bool hasHit = false;
    };
    int particleCount() const { return count_; }
    const Particle& particle(int i) const { return pool_[static_cast<size_t>(i)]; }
    // World position of live particle i.
    Vec2 particleWorldPosition(int i) const;
    // Seconds into the current cycle.
    float cycleTime() const { return cycleTime_; }

    // Advances by `dt` scaled seconds; touches are looked up through `query` (may be null) and held
    // until deliverCollisions(). Called by the FxSystem.
    void step(float dt, ParticleCollisionQuery* query);
    // Reports the touches of the last step to every Behaviour of this object (disabled ones included, as
    // physics contacts are), once per object touched; objects hidden meanwhile are skipped. Called by the
    // FxSystem after all effects stepped.
    void deliverCollisions();

    void draw(RenderContext& ctx) override;
    bool worldBounds(float& minX, float& minY, float& maxX, float& maxY) const override;

  protected:
    void onActivation(bool active) override;
    void onDetach() override;

  private:
    void restartCycle();
    void spawn(int n);
    void spawnOne(Vec2 origin, Vec2 dir, Vec2 axisX, Vec2 axisY);
    float rand01();
    float randRange(FloatRange r) { return r.min + (r.max - r.min) * rand01(); }
    void collide(Particle& p, ParticleCollisionQuery& query);

    ParticleSystemDef def_;
    std::vector<Particle> pool_;
    std::vector<GameObject*> hits_;
    int count_ = 0;
    bool playing_ = false;
    bool emission_ = true;
    bool cycleDone_ = false;
    float cycleTime_ = 0.0f;
    float rateAccumulator_ = 0.0f;
    size_t nextBurst_ = 0;
    Vec2 emitterPosition_;
    std::uint64_t rng_ = 0;
    bool registered_ = false;
};

}  // namespace eng
