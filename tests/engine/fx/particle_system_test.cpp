/*
 * Checks a ParticleSystem's emission, motion, sprites, drawing and collision reports by running it
 * inside a small engine world. Cases start from still(), which emits nothing by itself, and switch
 * on what they examine, so a particle count can be predicted from rate, bursts, lifetime and
 * elapsed time. Time advances in exact 1/64 s frames. Drawing is read back through a
 * RecordingContext, and collisions come from a FakeQuery whose boxes stand in for colliders, with
 * a HitLog beside the effect noting each report.
 */
#include "engine/fx/particle_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "tests/engine/fx/fx_world.h"

namespace {

using eng::ParticleSystem;
using eng::ParticleSystemDef;
using eng::Scene;
using eng::Vec2;
using fxtest::FxWorld;

// Still particles that outlive the test and a cycle longer than any test: only what the case sets emits.
ParticleSystemDef still() {
    ParticleSystemDef d;
    // Well above the 300 particles of the largest bursts, so the pool limits a count just where a
    // case lowers it.
    d.maxParticles = 1000;
    d.rateOverTime = 0.0f;
    d.startLifetime = 100.0f;
    d.startSpeed = 0.0f;
    d.spreadAngle = 0.0f;
    d.duration = 100.0f;
    return d;
}

// One effect on an object named "fx" at the origin.
struct OneEffect {
    explicit OneEffect(ParticleSystemDef d, eng::ParticleCollisionQuery* query = nullptr)
        : world([this, d](Scene& s) { ps = &s.createObject("fx").addComponent<ParticleSystem>(d); }, query) {}
    ParticleSystem* ps = nullptr;
    // Declared after ps because its constructor runs the builder that fills ps. In the other order
    // the nullptr initialiser would run later and erase the pointer.
    FxWorld world;
};

TEST(ParticleEmission, RateOverOneSecondIsWithinOneParticle) {
    for (float rate : {1.0f, 7.0f, 10.0f, 33.0f, 60.0f, 250.0f}) {
        SCOPED_TRACE(rate);
        ParticleSystemDef d = still();
        d.rateOverTime = rate;
        OneEffect e(d);
        e.world.seconds(1.0f);
        // Holds if the fraction of a particle left over in a frame is carried to the next. At 7 a
        // second a frame is due about 0.11 of a particle; dropping fractions would emit none at
        // all, and at 250 a second it would give 3 x 64 = 192.
        EXPECT_NEAR(e.ps->particleCount(), rate, 1.0);
    }
}

TEST(ParticleEmission, BurstsEmitTheirCountWhenTheCycleReachesThem) {
    struct Case {
        const char* what;
        std::vector<eng::ParticleBurst> bursts;
        float duration;
        bool looping;
        float seconds;
        int expected;
        int cap = 100;
    };
    // Bursts are timed within the cycle, not from the start of play. In the looping case, 2.25 s
    // with a cycle of 1 s meets bursts at 0, 0.5, 1, 1.5 and 2 s, which gives 5 + 3 + 5 + 3 + 5 =
    // 21. A burst at 1.5 s in a 1 s cycle is never reached. A burst of 50 into a pool of 20 yields
    // 20.
    const Case cases[] = {
        {"at the start", {{0.0f, 30}}, 1.0f, false, 0.5f, 30},
        {"not reached yet", {{0.5f, 7}}, 1.0f, false, 0.25f, 0},
        {"reached", {{0.5f, 7}}, 1.0f, false, 0.75f, 7},
        {"again every cycle", {{0.0f, 5}, {0.5f, 3}}, 1.0f, true, 2.25f, 5 + 3 + 5 + 3 + 5},
        {"once without looping", {{0.0f, 5}, {0.5f, 3}}, 1.0f, false, 2.25f, 8},
        {"past the cycle's end", {{1.5f, 9}}, 1.0f, true, 3.0f, 0},
        {"capped by the pool", {{0.0f, 50}}, 1.0f, false, 0.1f, 20, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleSystemDef d = still();
        d.maxParticles = c.cap;
        d.bursts = c.bursts;
        d.duration = c.duration;
        d.looping = c.looping;
        OneEffect e(d);
        e.world.seconds(c.seconds);
        EXPECT_EQ(e.ps->particleCount(), c.expected);
    }
}

TEST(ParticleEmission, ACycleThatDoesNotLoopEndsWhenItsLastParticleDies) {
    ParticleSystemDef d = still();
    d.duration = 0.5f;
    d.looping = false;
    d.rateOverTime = 20.0f;
    d.startLifetime = 0.25f;
    OneEffect e(d);
    e.world.seconds(0.5f);
    // The cycle is over at 0.5 s, but the effect counts as playing until its last particles are
    // gone.
    EXPECT_TRUE(e.ps->isPlaying());
    EXPECT_GT(e.ps->particleCount(), 0);
    // The last particle is born by 0.5 s and lives 0.25 s, so all are dead by 0.75 s, just before
    // this stretch ends.
    e.world.seconds(0.3f);
    EXPECT_EQ(e.ps->particleCount(), 0);
    EXPECT_FALSE(e.ps->isPlaying());
    // A further second shows that the finished cycle does not start again.
    e.world.seconds(1.0f);
    EXPECT_EQ(e.ps->particleCount(), 0);
}

TEST(ParticleEmission, StopLetsLiveParticlesFinishAndEmitsNoMore) {
    ParticleSystemDef d = still();
    d.rateOverTime = 20.0f;
    d.startLifetime = 1.0f;
    OneEffect e(d);
    e.world.seconds(0.5f);
    int before = e.ps->particleCount();
    ASSERT_GE(before, 9);
    e.ps->stop();
    // After stop, isPlaying turns false at once while isAlive stays true as long as particles
    // remain. A cycle that runs out by itself keeps isPlaying true for that time.
    EXPECT_FALSE(e.ps->isPlaying());
    EXPECT_TRUE(e.ps->isAlive());
    e.world.seconds(0.25f);
    EXPECT_EQ(e.ps->particleCount(), before) << "none has reached its lifetime, none is new";
    // Now at 1.25 s. With a lifetime of 1 s, particles born before 0.25 s are gone and those born
    // between 0.25 and 0.5 s remain.
    e.world.seconds(0.5f);
    EXPECT_GT(e.ps->particleCount(), 0);
    EXPECT_LT(e.ps->particleCount(), before) << "the oldest have died";
    // Brings the clock to about 1.55 s, past 1.5 s, when the last particle born before the stop
    // dies.
    e.world.seconds(0.3f);
    EXPECT_EQ(e.ps->particleCount(), 0);
    EXPECT_FALSE(e.ps->isAlive());

    e.ps->play();
    e.world.seconds(0.5f);
    EXPECT_NEAR(e.ps->particleCount(), 10, 1) << "play after stop emits again";
}

TEST(ParticleEmission, ClearRemovesLiveParticlesAndKeepsPlaying) {
    ParticleSystemDef d = still();
    d.rateOverTime = 20.0f;
    OneEffect e(d);
    e.world.seconds(0.5f);
    ASSERT_GT(e.ps->particleCount(), 0);
    e.ps->clear();
    EXPECT_EQ(e.ps->particleCount(), 0);
    EXPECT_TRUE(e.ps->isPlaying());
    e.world.seconds(0.5f);
    // These particles live 100 s, so about 10 rather than 20 shows that the first batch really was
    // removed.
    EXPECT_NEAR(e.ps->particleCount(), 10, 1);
}

TEST(ParticleEmission, EmissionSwitchHoldsTheRateButNotTheCycle) {
    ParticleSystemDef d = still();
    d.rateOverTime = 20.0f;
    OneEffect e(d);
    e.ps->setEmissionEnabled(false);
    e.world.seconds(0.5f);
    EXPECT_EQ(e.ps->particleCount(), 0);
    EXPECT_TRUE(e.ps->isPlaying());
    EXPECT_FLOAT_EQ(e.ps->cycleTime(), 0.5f);
    e.ps->setEmissionEnabled(true);
    e.world.seconds(0.5f);
    // Half a second at 20 a second gives 10. A count near 20 would mean the particles held back
    // while emission was off had been saved up and released.
    EXPECT_NEAR(e.ps->particleCount(), 10, 1);
}

TEST(ParticleEmission, HidingRemovesParticlesAndShowingPlaysAgain) {
    ParticleSystemDef d = still();
    d.bursts = {{0.0f, 12}};
    OneEffect e(d);
    e.world.frames(2);
    ASSERT_EQ(e.ps->particleCount(), 12);
    // The checks below run without a frame in between, so hiding has to empty and stop the effect
    // immediately.
    e.world.object("fx").setActive(false);
    EXPECT_EQ(e.ps->particleCount(), 0);
    EXPECT_FALSE(e.ps->isPlaying());
    e.world.frames(2);
    e.world.object("fx").setActive(true);
    EXPECT_TRUE(e.ps->isPlaying());
    e.world.frames(2);
    // Exactly 12, not 24: the particles from before the hiding do not come back.
    EXPECT_EQ(e.ps->particleCount(), 12) << "the burst fires again in the new cycle";
}

TEST(ParticleEmission, WithoutPlayOnAwakeNothingEmitsUntilPlay) {
    ParticleSystemDef d = still();
    // The rate is set as well, so the empty count below is due to the effect not playing and not
    // to a lack of emission.
    d.playOnAwake = false;
    d.rateOverTime = 20.0f;
    OneEffect e(d);
    e.world.seconds(0.5f);
    EXPECT_FALSE(e.ps->isPlaying());
    EXPECT_EQ(e.ps->particleCount(), 0);
    e.ps->play();
    e.world.seconds(0.5f);
    EXPECT_NEAR(e.ps->particleCount(), 10, 1);
}

TEST(ParticleMotion, ParticlesFreezeAtTimeScaleZero) {
    ParticleSystemDef d = still();
    d.rateOverTime = 20.0f;
    d.startSpeed = 2.0f;
    d.startLifetime = 1.0f;
    OneEffect e(d);
    e.world.seconds(0.5f);
    int count = e.ps->particleCount();
    Vec2 first = e.ps->particle(0).position;
    eng::Time::setTimeScale(0.0f);
    e.world.seconds(2.0f);
    EXPECT_EQ(e.ps->particleCount(), count);
    // Compared exactly, since 128 frozen frames must not move the particle by even a rounding
    // error.
    EXPECT_EQ(e.ps->particle(0).position, first);
    EXPECT_FLOAT_EQ(e.ps->cycleTime(), 0.5f);
    eng::Time::setTimeScale(1.0f);
    e.world.frames(1);
    // Index 0 still means the same particle: it is about half a second old and lives a full
    // second. One frame at 2 units a second lifts it by about 0.03.
    EXPECT_GT(e.ps->particle(0).position.y, first.y);
}

TEST(ParticleMotion, WorldSpaceParticlesStayWhereTheyWereBornLocalOnesFollow) {
    for (bool world : {true, false}) {
        SCOPED_TRACE(world ? "world" : "local");
        ParticleSystemDef d = still();
        d.worldSpace = world;
        d.bursts = {{0.0f, 1}};
        OneEffect e(d);
        // Moved before the first frame, because the burst at time 0 is emitted in that frame and
        // takes its birthplace from the object's position then. The second move comes after the
        // birth and separates the two modes.
        e.world.object("fx").transform().setPosition({1.0f, 1.0f, 0.0f});
        e.world.frames(1);
        ASSERT_EQ(e.ps->particleCount(), 1);
        e.world.object("fx").transform().setPosition({5.0f, -2.0f, 0.0f});
        e.world.frames(3);
        Vec2 expected = world ? Vec2{1.0f, 1.0f} : Vec2{5.0f, -2.0f};
        EXPECT_EQ(e.ps->particleWorldPosition(0), expected);
    }
}

TEST(ParticleMotion, DirectionTurnsAndMirrorsWithTheObject) {
    struct Case {
        const char* what;
        float parentRotation, rotation, scaleX;
        Vec2 direction;
        Vec2 expected;
    };
    // The expected vectors are unit directions in world axes, scaled by the start speed of 3 in
    // the checks. A quarter turn left takes (0, 1) to (-1, 0), so the velocity must be (-3, 0).
    // The last row turns the parent alone, so the child has to use its inherited rotation and not
    // just its local one.
    const Case cases[] = {
        {"up by default", 0, 0, 1, {0, 1}, {0, 1}},
        {"turned a quarter left", 0, 90, 1, {0, 1}, {-1, 0}},
        {"turned a quarter right", 0, -90, 1, {0, 1}, {1, 0}},
        {"a chosen direction", 0, 0, 1, {1, 0}, {1, 0}},
        {"mirrored", 0, 0, -1, {1, 0}, {-1, 0}},
        {"parent upside down", 180, 0, 1, {0, 1}, {0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleSystemDef d = still();
        d.startSpeed = 3.0f;
        d.direction = c.direction;
        d.bursts = {{0.0f, 1}};
        ParticleSystem* ps = nullptr;
        // Captures by reference, so d and ps are declared before the world that keeps this
        // builder.
        FxWorld w([&](Scene& s) {
            auto& parent = s.createObject("parent");
            parent.transform().setLocalRotation(c.parentRotation);
            auto& o = s.createObject("fx", &parent);
            o.transform().setLocalRotation(c.rotation);
            o.transform().setLocalScale({c.scaleX, 1, 1});
            ps = &o.addComponent<ParticleSystem>(d);
        });
        w.frames(1);
        ASSERT_EQ(ps->particleCount(), 1);
        EXPECT_NEAR(ps->particle(0).velocity.x, 3.0f * c.expected.x, 1e-4);
        EXPECT_NEAR(ps->particle(0).velocity.y, 3.0f * c.expected.y, 1e-4);
    }
}

TEST(ParticleMotion, SpreadStaysInsideTheConeAndGravityPulls) {
    ParticleSystemDef d = still();
    d.startSpeed = 1.0f;
    d.spreadAngle = 60.0f;
    d.gravityModifier = 0.5f;
    d.bursts = {{0.0f, 300}};
    OneEffect e(d);
    e.world.frames(1);
    ASSERT_EQ(e.ps->particleCount(), 300);
    float widest = 0.0f;
    for (int i = 0; i < 300; ++i) {
        Vec2 v = e.ps->particle(i).velocity;
        // atan2 takes x first here, which measures the angle from straight up instead of from the
        // x axis. The 60 degree spread is the full cone, so a particle may lean at most 30 degrees
        // to either side.
        float off = std::fabs(std::atan2(v.x, v.y)) * 180.0f / 3.14159265f;
        EXPECT_LE(off, 30.0f + 1e-3f);
        widest = std::max(widest, off);
    }
    EXPECT_GT(widest, 25.0f) << "the cone is used, not just its axis";
    Vec2 v0 = e.ps->particle(0).velocity;
    e.world.seconds(1.0f);
    // Compares the change over exactly one second, so whatever the first frame already added
    // cancels out: 9.81 x 0.5 is 4.905 units a second downwards. Sideways speed must not change.
    EXPECT_NEAR(e.ps->particle(0).velocity.y - v0.y, -9.81f * 0.5f, 1e-3);
    EXPECT_NEAR(e.ps->particle(0).velocity.x, v0.x, 1e-5);
}

TEST(ParticleSprites, ChangingSlotZeroWhilePlayingReachesNewParticlesOnly) {
    eng::Sprite a, b;
    ParticleSystemDef d = still();
    d.rateOverTime = 20.0f;
    d.sprites = {&a};
    OneEffect e(d);
    e.world.seconds(0.5f);
    int older = e.ps->particleCount();
    e.ps->setSprite(0, &b);
    EXPECT_EQ(e.ps->sprite(0), &b);
    e.world.seconds(0.5f);
    ASSERT_GT(e.ps->particleCount(), older);
    for (int i = 0; i < e.ps->particleCount(); ++i) {
        // Relies on particles being indexed in order of birth and on none dying, which the 100 s
        // lifetime ensures; a death could shift the indices and blur the line at older.
        EXPECT_EQ(e.ps->particle(i).sprite, i < older ? &a : &b) << "particle " << i;
    }
}

TEST(ParticleSprites, EachParticleTakesOneOfTheList) {
    eng::Sprite a, b, c;
    ParticleSystemDef d = still();
    d.sprites = {&a, &b, &c};
    d.bursts = {{0.0f, 300}};
    OneEffect e(d);
    e.world.frames(1);
    int seen[3] = {};
    for (int i = 0; i < e.ps->particleCount(); ++i) {
        const eng::Sprite* s = e.ps->particle(i).sprite;
        ASSERT_TRUE(s == &a || s == &b || s == &c);
        ++seen[s == &a ? 0 : s == &b ? 1 : 2];
    }
    // An even pick gives each sprite about 100 of the 300, with a standard deviation of about 8,
    // so a floor of 60 leaves ample room for chance and still catches a sprite that is rarely
    // picked.
    for (int n : seen) EXPECT_GT(n, 60);
}

TEST(ParticleDrawing, SizeAndColourFollowTheParticlesLife) {
    eng::Sprite a;
    for (bool withSprite : {true, false}) {
        SCOPED_TRACE(withSprite ? "sprite" : "square");
        ParticleSystemDef d = still();
        d.startLifetime = 1.0f;
        d.startSize = 2.0f;
        d.sizeOverLifeStart = 1.0f;
        d.sizeOverLifeEnd = 3.0f;
        d.startColor = {1.0f, 0.5f, 0.0f, 1.0f};
        d.colorOverLife = {{1, 1, 1, 1}, {1, 1, 1, 0}};
        d.bursts = {{0.0f, 1}};
        if (withSprite) d.sprites = {&a};
        OneEffect e(d);
        e.world.seconds(0.5f);
        ASSERT_EQ(e.ps->particleCount(), 1);
        // Takes the age from the particle instead of assuming 0.5, as it depends on how the frame
        // of birth is counted. With a lifetime of 1 s, the age is also the share of life passed.
        float t = e.ps->particle(0).age;
        // The start size times a factor that runs from 1 to 3 over the life; halfway it is 2 x 2 =
        // 4.
        float size = 2.0f * (1.0f + 2.0f * t);
        fxtest::RecordingContext ctx;
        e.ps->draw(ctx);
        if (withSprite) {
            ASSERT_EQ(ctx.sprites.size(), 1u);
            EXPECT_EQ(ctx.sprites[0].sprite, &a);
            EXPECT_FLOAT_EQ(ctx.sprites[0].scale.x, size);
            // Start colour and colour over life are multiplied: green stays 0.5 x 1, while alpha
            // falls from 1 to 0 as 1 - t.
            EXPECT_FLOAT_EQ(ctx.sprites[0].color.g, 0.5f);
            EXPECT_FLOAT_EQ(ctx.sprites[0].color.a, 1.0f - t);
        } else {
            ASSERT_EQ(ctx.polygons.size(), 1u);
            const auto& p = ctx.polygons[0];
            ASSERT_EQ(p.points.size(), 4u);
            // Points 0 and 2 are opposite corners of the square, so their distance in x is its
            // side.
            EXPECT_NEAR(p.points[2].x - p.points[0].x, size, 1e-4);
            EXPECT_FLOAT_EQ(p.color.a, 1.0f - t);
        }
    }
}

// Records the particle contacts its object's effect reports.
class HitLog : public eng::Behaviour {
  public:
    void onParticleCollision(eng::GameObject& other) override {
        names.push_back(other.name());
        // Runs in the middle of the effect's step, so the effect has to cope with the touched
        // object going inactive during its own report.
        if (hideWhatIsHit) other.setActive(false);
    }
    std::vector<std::string> names;
    bool hideWhatIsHit = false;
};

// A jet shooting straight up from the origin at 10 units a second.
ParticleSystemDef jet(int mask) {
    ParticleSystemDef d = still();
    d.startSpeed = 10.0f;
    d.startLifetime = 2.0f;
    d.collision = true;
    d.collisionMask = mask;
    // With no spread and a single start speed the five particles move as one and touch a box in
    // the same step, which is what lets a test tell one report per object from one per particle.
    d.bursts = {{0.0f, 5}};
    return d;
}

TEST(ParticleCollision, OnlyCollidersOnTheChosenLayersAreReported) {
    struct Case {
        const char* what;
        int mask;
        std::vector<std::string> expected;
    };
    // The wall spans y 1 to 2 on layer 5, the flame y 3 to 4 on layer 3. Particles climb 10/64,
    // about 0.16 units, a frame, so they cannot jump over a box one unit high. With both layers in
    // the mask they die at the wall and never get to the flame; with the wall's layer left out
    // they pass through it.
    const Case cases[] = {
        {"the far target's layer", 1 << 3, {"flame"}},
        {"the near one's layer", 1 << 5, {"wall"}},
        {"both: the first touched", (1 << 3) | (1 << 5), {"wall"}},
        {"neither", 1 << 7, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fxtest::FakeQuery query;
        ParticleSystem* ps = nullptr;
        HitLog* log = nullptr;
        FxWorld w(
            [&](Scene& s) {
                auto& fx = s.createObject("fx");
                ps = &fx.addComponent<ParticleSystem>(jet(c.mask));
                log = &fx.addComponent<HitLog>();
                auto& wall = s.createObject("wall");
                wall.setLayer(5);
                auto& flame = s.createObject("flame");
                flame.setLayer(3);
                query.boxes = {{&wall, -1, 1, 1, 2}, {&flame, -1, 3, 1, 4}};
            },
            &query);
        // One second carries an unhindered particle to about y 10, beyond both boxes, and stays
        // within its 2 s lifetime, so in the last case all five survive.
        w.seconds(1.0f);
        EXPECT_EQ(log->names, c.expected) << "one report per object touched in a step";
        EXPECT_EQ(ps->particleCount(), c.expected.empty() ? 5 : 0) << "a particle dies on its hit";
    }
}

TEST(ParticleCollision, ABouncingParticleReportsOnceAndLivesOn) {
    fxtest::FakeQuery query;
    ParticleSystem* ps = nullptr;
    HitLog* log = nullptr;
    FxWorld w(
        [&](Scene& s) {
            auto& fx = s.createObject("fx");
            ParticleSystemDef d = jet(~0);
            d.bursts = {{0.0f, 1}};
            d.hitResponse = eng::ParticleHitResponse::Bounce;
            d.bounciness = 0.5f;
            ps = &fx.addComponent<ParticleSystem>(d);
            log = &fx.addComponent<HitLog>();
            query.boxes = {{&s.createObject("wall"), -1, 1, 1, 10}};
        },
        &query);
    w.seconds(1.0f);
    // The particle enters at about 0.16 units a frame but leaves at half that, so it may still lie
    // inside the box in the frame after its hit. That must not count as a new contact.
    EXPECT_EQ(log->names, std::vector<std::string>{"wall"});
    ASSERT_EQ(ps->particleCount(), 1);
    // The speed of 10 is reversed and halved once. A second bounce would have turned it to 2.5
    // upwards.
    EXPECT_NEAR(ps->particle(0).velocity.y, -5.0f, 1e-4);
}

TEST(ParticleCollision, AnObjectHiddenByAnEarlierReportIsNotReportedAgain) {
    // Two jets hit one flame in the same step; the first report puts it out.
    fxtest::FakeQuery query;
    std::vector<HitLog*> logs;
    FxWorld w(
        [&](Scene& s) {
            for (const char* name : {"jet1", "jet2"}) {
                auto& fx = s.createObject(name);
                fx.addComponent<ParticleSystem>(jet(~0));
                logs.push_back(&fx.addComponent<HitLog>());
                logs.back()->hideWhatIsHit = true;
            }
            query.boxes = {{&s.createObject("flame"), -1, 0.1f, 1, 3}};
        },
        &query);
    w.seconds(1.0f);
    // The sum is checked because the test does not depend on which jet reports first. If the flame
    // were not hidden in time, each log would hold one name and the sum would be 2.
    EXPECT_EQ(logs[0]->names.size() + logs[1]->names.size(), 1u);
}

TEST(ParticleCollision, NothingIsTestedWhileFrozenOrWithoutCollision) {
    for (bool collision : {true, false}) {
        SCOPED_TRACE(collision ? "frozen" : "collision off");
        fxtest::FakeQuery query;
        HitLog* log = nullptr;
        FxWorld w(
            [&](Scene& s) {
                auto& fx = s.createObject("fx");
                ParticleSystemDef d = jet(~0);
                d.collision = collision;
                fx.addComponent<ParticleSystem>(d);
                log = &fx.addComponent<HitLog>();
                query.boxes = {{&s.createObject("flame"), -1, 0.1f, 1, 3}};
            },
            &query);
        // Set once the world is built, so the scene opens normally and every frame after it is
        // frozen. In the other round time runs and the collision flag alone keeps the query quiet.
        if (collision) eng::Time::setTimeScale(0.0f);
        w.seconds(1.0f);
        EXPECT_TRUE(log->names.empty());
        // Stronger than an empty log: the query must not even be called, although the box begins
        // at y 0.1, where a running jet would arrive within its first frames.
        EXPECT_EQ(query.queries, 0);
    }
}

}  // namespace
