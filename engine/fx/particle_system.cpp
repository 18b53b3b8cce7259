/*
 * Simulates and draws particles from a pool of fixed size, with the live ones packed into the
 * first count_ slots. The FxSystem calls step(), which ages and moves particles, tests them for
 * touches and then spawns what the emission cycle is due; touches gather in hits_ until
 * deliverCollisions() hands them to the object's behaviours. emitterPosition_ is the object's
 * position at the last step, emit or cycle start, and local-space particles are stored relative to
 * the object. stop() ends emission and lets live particles play out, while deactivation and
 * detaching also empty the pool.
 */
#include "engine/fx/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/angles.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/fx/fx_system.h"
#include "engine/fx/particle_collision_query.h"
#include "engine/render/render_context.h"
#include "engine/render/sprite.h"

namespace eng {

namespace {

constexpr float kGravity = -9.81f;
// Gives each effect without a seed of its own a different start, so two made from one definition
// do not move alike.
unsigned effectsCreated = 0;

std::uint64_t splitMix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

Vec2 rotated(Vec2 v, float degrees) {
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Bursts due in the cycle window [from, to).
int burstsIn(const std::vector<ParticleBurst>& bursts, float from, float to) {
    int n = 0;
    for (const ParticleBurst& b : bursts) {
        // The open end leaves a burst at exactly `to` for the next window, so it is counted once;
        // a negative count adds nothing.
        if (b.time >= from && b.time < to) n += std::max(0, b.count);
    }
    return n;
}

}  // namespace

ParticleSystem::ParticleSystem() : ParticleSystem(ParticleSystemDef{}) {}

ParticleSystem::ParticleSystem(ParticleSystemDef def) : def_(std::move(def)) {
    int cap = std::max(0, def_.maxParticles);
    pool_.resize(static_cast<size_t>(cap));
    // The reserved capacity is also the limit collide() checks, so hits_ does not reallocate
    // during a step.
    hits_.reserve(static_cast<size_t>(cap));
    ++effectsCreated;
    std::uint64_t seed = def_.seed != 0 ? def_.seed : 0xC0FFEEull * effectsCreated;
    rng_ = splitMix(seed);
    // Zero is a fixed point of the xorshift in rand01(): the sequence would stay 0.
    if (rng_ == 0) rng_ = 1;
}

ParticleSystem::~ParticleSystem() {
    if (registered_) {
        if (FxSystem* fx = FxSystem::find()) fx->remove(*this);
    }
}

float ParticleSystem::rand01() {
    // xorshift64*: cheap, and this effect's own sequence, so particles never shift the game's random draws.
    rng_ ^= rng_ >> 12;
    rng_ ^= rng_ << 25;
    rng_ ^= rng_ >> 27;
    std::uint64_t r = rng_ * 0x2545F4914F6CDD1Dull;
    // The top 24 bits are what a float holds exactly, so the result reaches at most
    // 16777215/16777216 and stays below 1.
    return static_cast<float>(r >> 40) / static_cast<float>(1ull << 24);
}

void ParticleSystem::play() {
    if (playing_) return;
    playing_ = true;
    restartCycle();
}

// Live particles stay in the pool and step() goes on ageing them; clear() is what removes them.
void ParticleSystem::stop() {
    playing_ = false;
    cycleDone_ = true;
}

void ParticleSystem::clear() {
    count_ = 0;
    hits_.clear();
}

void ParticleSystem::restartCycle() {
    cycleTime_ = 0.0f;
    rateAccumulator_ = 0.0f;
    cycleDone_ = false;
    emitterPosition_ = transform().position().xy();
}

const Sprite* ParticleSystem::sprite(int slot) const {
    if (slot < 0 || slot >= spriteCount()) return nullptr;
    return def_.sprites[static_cast<size_t>(slot)];
}

void ParticleSystem::setSprite(int slot, const Sprite* s) {
    if (slot < 0) return;
    // Skipped slots are filled with null, which draws as a plain quad. Particles already alive
    // keep the sprite they were spawned with.
    if (slot >= spriteCount()) def_.sprites.resize(static_cast<size_t>(slot) + 1, nullptr);
    def_.sprites[static_cast<size_t>(slot)] = s;
}

Vec2 ParticleSystem::particleWorldPosition(int i) const {
    const Particle& p = particle(i);
    return def_.worldSpace ? p.position : emitterPosition_ + p.position;
}

void ParticleSystem::emit(int n) {
    emitterPosition_ = transform().position().xy();
    spawn(n);
}

void ParticleSystem::spawn(int n) {
    int cap = std::min(def_.maxParticles, static_cast<int>(pool_.size()));
    // Particles beyond the free room are dropped, not queued: with 95 of 100 alive, asking for 10
    // spawns 5.
    n = std::min(n, cap - count_);
    if (n <= 0) return;
    const Transform& t = transform();
    Vec2 origin = t.position().xy();
    // The object's local axes in world space: they carry its rotation, scale and mirroring.
    Vec2 axisX = t.transformPoint({1.0f, 0.0f}) - origin;
    Vec2 axisY = t.transformPoint({0.0f, 1.0f}) - origin;
    Vec2 dir = (axisX * def_.direction.x + axisY * def_.direction.y).normalized();
    if (dir == Vec2{}) dir = {0.0f, 1.0f};
    for (int i = 0; i < n; ++i) spawnOne(origin, dir, axisX, axisY);
}

// Random numbers are drawn in a fixed order, so adding or moving a draw changes how a seeded
// effect looks.
void ParticleSystem::spawnOne(Vec2 origin, Vec2 dir, Vec2 axisX, Vec2 axisY) {
    Particle& p = pool_[static_cast<size_t>(count_++)];
    Vec2 local{};
    switch (def_.shape) {
        case EmitShape::Point:
            break;
        // The square root evens out the density: the inner half of the radius is a quarter of the
        // area and gets a quarter of the draws.
        case EmitShape::Circle: {
            // Uniform over the disc.
            float r = def_.shapeRadius * std::sqrt(rand01());
            float a = rand01() * 360.0f;
            local = rotated({r, 0.0f}, a);
            break;
        }
        case EmitShape::Box:
            local = {(rand01() - 0.5f) * def_.shapeSize.x, (rand01() - 0.5f) * def_.shapeSize.y};
            break;
    }
    Vec2 offset = axisX * local.x + axisY * local.y;
    p.position = def_.worldSpace ? origin + offset : offset;
    float spread = (rand01() - 0.5f) * def_.spreadAngle;
    p.velocity = rotated(dir, spread) * randRange(def_.startSpeed);
    p.age = 0.0f;
    // Kept above 0 because draw() divides the age by it.
    p.lifetime = std::max(1e-4f, randRange(def_.startLifetime));
    p.size = randRange(def_.startSize);
    p.rotation = randRange(def_.startRotation);
    p.angularVelocity = randRange(def_.angularVelocity);
    p.hasHit = false;
    p.sprite = nullptr;
    if (!def_.sprites.empty()) {
        size_t n = def_.sprites.size();
        size_t k = n == 1 ? 0 : std::min(n - 1, static_cast<size_t>(rand01() * static_cast<float>(n)));
        p.sprite = def_.sprites[k];
    }
}

void ParticleSystem::step(float dt, ParticleCollisionQuery* query) {
    if (dt <= 0.0f) return;
    emitterPosition_ = transform().position().xy();

    // Age and move; survivors are packed to the front so the oldest stay first.
    const Vec2 gravity{0.0f, kGravity * def_.gravityModifier};
    bool testHits = def_.collision && query != nullptr;
    int live = 0;
    for (int i = 0; i < count_; ++i) {
        Particle& p = pool_[static_cast<size_t>(i)];
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        // hasHit stays set for the rest of the particle's life, so it reports a touch, and
        // bounces, once at most.
        if (testHits && !p.hasHit) {
            collide(p, *query);
            if (p.hasHit && def_.hitResponse == ParticleHitResponse::Die) continue;
        }
        if (live != i) pool_[static_cast<size_t>(live)] = p;
        ++live;
    }
    count_ = live;

    if (!playing_) return;
    if (cycleDone_) {
        if (count_ == 0) playing_ = false;
        return;
    }
    // The lower limit keeps the loop below moving: a duration of 0 would never use up `remaining`.
    const float duration = std::max(def_.duration, 1e-3f);
    float from = cycleTime_;
    float remaining = dt;
    int toEmit = 0;
    float emitting = 0.0f;  // seconds of rate emission in this step
    // A long step may cross several cycles. With a duration of 1, from = 0.9 and dt = 0.3, a
    // looping effect covers [0.9, 1) and [0, 0.2) and emits for 0.3 s; one that does not loop
    // stops after 0.1 s.
    while (remaining > 0.0f) {
        float to = from + remaining;
        if (to < duration) {
            toEmit += burstsIn(def_.bursts, from, to);
            emitting += remaining;
            from = to;
            break;
        }
        toEmit += burstsIn(def_.bursts, from, duration);
        emitting += duration - from;
        remaining -= duration - from;
        from = 0.0f;
        if (!def_.looping) {
            cycleDone_ = true;
            break;
        }
    }
    cycleTime_ = cycleDone_ ? duration : from;
    if (emission_) {
        // Carries the fraction over: 10 a second at 0.016 s adds 0.16 a step, so the seventh step
        // reaches 1.12, spawns one and keeps 0.12.
        rateAccumulator_ += def_.rateOverTime * emitting;
        int n = static_cast<int>(rateAccumulator_);
        rateAccumulator_ -= static_cast<float>(n);
        spawn(toEmit + n);
    } else {
        // The cycle clock has still moved, so bursts passed while emission is off are lost.
        rateAccumulator_ = 0.0f;
    }
    // A one-shot effect counts as playing until its last particle has died.
    if (cycleDone_ && count_ == 0) playing_ = false;
}

void ParticleSystem::collide(Particle& p, ParticleCollisionQuery& query) {
    Vec2 world = def_.worldSpace ? p.position : emitterPosition_ + p.position;
    GameObject* other = query.hit(world, def_.collisionMask);
    if (!other || other == &gameObject()) return;
    p.hasHit = true;
    // Reverses the whole velocity, with no surface normal involved: (4, -2) at a bounciness of 0.5
    // becomes (-2, 1).
    if (def_.hitResponse == ParticleHitResponse::Bounce) p.velocity = p.velocity * -def_.bounciness;
    // One report per object touched in a step, however many particles touched it.
    if (std::find(hits_.begin(), hits_.end(), other) == hits_.end() && hits_.size() < hits_.capacity()) {
        hits_.push_back(other);
    }
}

void ParticleSystem::deliverCollisions() {
    // Callbacks may hide objects, this one included (which empties hits_): re-check on every turn.
    for (size_t h = 0; h < hits_.size(); ++h) {
        GameObject* other = hits_[h];
        if (!other->activeInHierarchy() || other->destroyed()) continue;
        const auto& comps = gameObject().components();
        for (size_t c = 0; c < comps.size() && h < hits_.size(); ++c) {
            auto* b = dynamic_cast<Behaviour*>(comps[c].get());
            if (b) b->onParticleCollision(*other);
        }
    }
    hits_.clear();
}

void ParticleSystem::draw(RenderContext& ctx) {
    Vec2 base = def_.worldSpace ? Vec2{} : transform().position().xy();
    const float sizeSpan = def_.sizeOverLifeEnd - def_.sizeOverLifeStart;
    for (int i = 0; i < count_; ++i) {
        const Particle& p = pool_[static_cast<size_t>(i)];
        float t = p.age / p.lifetime;
        // Size runs linearly over life: a size of 2 with factors going from 1 to 0.5 is 1.5 at
        // half its lifetime.
        float size = p.size * (def_.sizeOverLifeStart + sizeSpan * t);
        Color g = def_.colorOverLife.evaluate(t);
        Color c{def_.startColor.r * g.r, def_.startColor.g * g.g, def_.startColor.b * g.b,
                def_.startColor.a * g.a};
        Vec2 pos = base + p.position;
        if (p.sprite) {
            SpriteDraw d;
            d.sprite = p.sprite;
            d.position = pos;
            d.rotation = p.rotation;
            d.scale = {size, size};
            d.color = c;
            ctx.drawSprite(d);
        } else {
            float h = size * 0.5f;
            Vec2 corners[4] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
            for (Vec2& k : corners) k = pos + rotated(k, p.rotation);
            ctx.drawPolygon(corners, c);
        }
    }
}

bool ParticleSystem::worldBounds(float& minX, float& minY, float& maxX, float& maxY) const {
    if (count_ == 0) return false;
    Vec2 base = def_.worldSpace ? Vec2{} : emitterPosition_;
    // One pad serves all the particles: start sizes of 0.5 to 2 with life factors of 1 to 3 give 2
    // * 3 * 0.5 = 3.
    float pad = std::max({std::fabs(def_.startSize.min), std::fabs(def_.startSize.max)}) *
                std::max(std::fabs(def_.sizeOverLifeStart), std::fabs(def_.sizeOverLifeEnd)) * 0.5f;
    minX = minY = 1e30f;
    maxX = maxY = -1e30f;
    for (int i = 0; i < count_; ++i) {
        Vec2 p = base + pool_[static_cast<size_t>(i)].position;
        minX = std::min(minX, p.x - pad);
        minY = std::min(minY, p.y - pad);
        maxX = std::max(maxX, p.x + pad);
        maxY = std::max(maxY, p.y + pad);
    }
    return true;
}

void ParticleSystem::onActivation(bool active) {
    Drawable::onActivation(active);
    if (active) {
        if (!registered_) {
            if (FxSystem* fx = FxSystem::find()) {
                fx->add(*this);
                registered_ = true;
            }
        }
        if (def_.playOnAwake) {
            // Reset so that play() does not return early and the cycle restarts from 0.
            playing_ = false;
            clear();
            play();
        }
    } else {
        if (registered_) {
            if (FxSystem* fx = FxSystem::find()) fx->remove(*this);
            registered_ = false;
        }
        stop();
        clear();
    }
}

void ParticleSystem::onDetach() {
    Drawable::onDetach();
    // Clearing registered_ here keeps the destructor from going to the FxSystem a second time.
    if (registered_) {
        if (FxSystem* fx = FxSystem::find()) fx->remove(*this);
        registered_ = false;
    }
    clear();
}

}  // namespace eng
