// Counts heap allocations while effects and animators run: the frame path must make none.
#include <gtest/gtest.h>

#include "support/allocation_counter.h"

#include <cstdlib>

#include "engine/core/behaviour.h"
#include "engine/fx/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/fx/fx_world.h"

namespace {

class CountHits : public eng::Behaviour {
  public:
    void onParticleCollision(eng::GameObject&) override { ++hits; }
    int hits = 0;
};

// Counts draws and stores nothing, because a context that recorded them in vectors would allocate
// and spoil the count.
class NullContext : public eng::RenderContext {
  public:
    void drawSprite(const eng::SpriteDraw&) override { ++draws; }
    void drawPolygon(std::span<const eng::Vec2>, eng::Color) override { ++draws; }
    void drawLine(std::span<const eng::Vec2>, float, eng::Color) override {}
    long draws = 0;
};

TEST(FxAllocation, EmittingCollidingDrawingAndAnimatingAllocateNothing) {
    eng::Sprite s0, s1, s2;
    // Declared before the world, so it is still alive while the world that holds its pointer is
    // torn down.
    fxtest::FakeQuery query;
    eng::ParticleSystem* ps = nullptr;
    eng::Animator* anim = nullptr;
    CountHits* log = nullptr;
    fxtest::FxWorld w(
        [&](eng::Scene& s) {
            auto& fx = s.createObject("fx");
            eng::ParticleSystemDef d;
            d.maxParticles = 300;
            d.rateOverTime = 400.0f;
            d.bursts = {{0.0f, 50}};
            d.duration = 0.5f;
            d.startLifetime = {0.2f, 0.6f};
            d.startSpeed = 6.0f;
            d.spreadAngle = 90.0f;
            d.shape = eng::EmitShape::Circle;
            d.collision = true;
            d.sprites = {&s0};
            ps = &fx.addComponent<eng::ParticleSystem>(d);
            log = &fx.addComponent<CountHits>();
            auto& flame = s.createObject("flame");
            query.boxes = {{&flame, -3, 1, 3, 2}};

            eng::AnimatorDef a;
            a.states = {{"walk",
                         {eng::AnimTrack::walk(8, 0.2f, 0.5f), eng::AnimTrack::spin(90),
                          eng::AnimTrack::frameSwap({&s0, &s1, &s2}, 12)}},
                        {"opened", {eng::AnimTrack::squash({0.1f, -0.1f}, 0.3f)}}};
            // The trigger's 21 characters exceed the 15 that some common standard libraries keep
            // inside a std::string, so making a string from it in setTrigger would allocate there
            // and be counted.
            a.transitions = {eng::AnimTransition::onTrigger("walk", "openTheLockerDoorWide", "opened"),
                             eng::AnimTransition::onBool("opened", "Award", true, "walk")};
            auto& dino = s.createObject("dino");
            dino.addComponent<eng::SpriteRenderer>();
            anim = &dino.addComponent<eng::Animator>(a);
        },
        &query);
    w.frames(30);  // warm up

    counting = true;
    // Calls operator new directly, since a compiler may leave out the allocation of an unused
    // new-expression.
    sink = ::operator new(16);
    ::operator delete(sink);
    counting = false;
    ASSERT_EQ(allocations.exchange(0), 1) << "the counter itself works";

    NullContext ctx;
    counting = true;
    for (int i = 0; i < 200; ++i) {
        ps->setSprite(0, i % 2 ? &s1 : &s2);
        // Step 0 sends walk to opened, step 10 sets the bool for one step and sends it back, and
        // so on every 20 steps, so transitions happen while counting.
        if (i % 20 == 0) anim->setTrigger("openTheLockerDoorWide");
        anim->setBool("Award", i % 20 == 10);
        // Steps the effect system alone, keeping the rest of the engine's frame out of the count.
        w.fx->afterUpdate(fxtest::kFrame, fxtest::kFrame);
        ps->draw(ctx);
    }
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
    // A zero count means little if nothing ran, so collisions and draws must have happened too.
    EXPECT_GT(log->hits, 0);
    EXPECT_GT(ctx.draws, 0);
}

}  // namespace
