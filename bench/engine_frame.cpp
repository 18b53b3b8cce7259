// The engine logic of one frame, no rendering: 1,000 objects with a script that reads its transform,
// and a number of running tweens (the argument). Goal: under 0.3 ms a frame with 500 tweens.
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/behaviour.h"
#include "engine/core/build_table.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/tintable.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_system.h"

namespace {

constexpr int kRoots = 100;
// Each root and its children make 10 objects, so 100 roots give the 1,000 objects of the scene.
constexpr int kChildrenPerRoot = 9;
constexpr float kFrame = 1.0f / 60.0f;

// The sum is stored in a member so that the reads have a result to leave behind and are not
// dropped as dead code.
class TransformReader : public eng::Behaviour {
  public:
    void update() override { sum += transform().position().x + transform().localScale().y; }
    float sum = 0.0f;
};

// A bare colour holder, there to give the colour tween something to change without a renderer.
class BenchTint : public eng::Component, public eng::Tintable {
  public:
    eng::Color color() const override { return c; }
    void setColor(eng::Color v) override { c = v; }
    eng::Color c;
};

// 100 roots with 9 children each, as scenes nest their props; every object carries the script.
void buildScene(eng::Scene& s) {
    for (int r = 0; r < kRoots; ++r) {
        eng::GameObject& root = s.createObject("root" + std::to_string(r));
        root.transform().setPosition({static_cast<float>(r), 0.0f, 0.0f});
        root.addComponent<TransformReader>();
        for (int c = 0; c < kChildrenPerRoot; ++c) {
            eng::GameObject& child = s.createObject("child" + std::to_string(c), &root);
            child.transform().setLocalPosition({0.0f, static_cast<float>(c), 0.0f});
            child.addComponent<TransformReader>();
            child.addComponent<BenchTint>();
        }
    }
}

// Endless tweens of every common kind on the children (world and local moves, scales, rotations,
// jumps, colours), so none ends during the run.
void startTweens(eng::Scene& s, int count) {
    // Counts the tweens started, not the objects visited. Each child gets at most one, so no two
    // tweens compete for an object, and a count above the 900 children stops at 900.
    int made = 0;
    for (auto& o : s.objects()) {
        if (made == count) break;
        // Roots are skipped, so the moving objects are those with a parent, and their world and
        // local positions differ.
        if (!o->transform().parent()) continue;
        eng::GameObject& go = *o;
        // The kinds take turns to keep the mix even: with 500 tweens, kinds 0 and 1 get 84 each
        // and the other four 83.
        switch (made % 6) {
            case 0:
                eng::Tween::move(go, {3.0f, 2.0f, 0.0f}, 1.5f).loops(-1, eng::LoopType::Yoyo);
                break;
            case 1:
                eng::Tween::localMoveY(go, 4.0f, 0.7f).ease(eng::Ease::Linear).loops(-1, eng::LoopType::Yoyo);
                break;
            case 2:
                eng::Tween::scale(go, 0.5f, 0.9f).ease(eng::Ease::InOutBack).loops(-1, eng::LoopType::Yoyo);
                break;
            case 3:
                eng::Tween::rotateBy(go, 360.0f, 1.1f).ease(eng::Ease::Linear).loops(-1);
                break;
            case 4:
                eng::Tween::jump(go, {1.0f, 0.0f, 0.0f}, 1.0f, 2, 1.3f).loops(-1, eng::LoopType::Yoyo);
                break;
            case 5:
                eng::Tween::color(go, eng::Color::clear(), 0.8f).ease(eng::Ease::InOutBounce).loops(-1);
                break;
        }
        ++made;
    }
}

void BM_EngineFrame(benchmark::State& state) {
    eng::BuildTable table;
    table.add(0, "bench", buildScene);
    eng::Engine engine(std::move(table));
    eng::TweenSystem& tweens = engine.addSystem<eng::TweenSystem>();
    engine.scenes().loadScene(0);
    engine.scenes().applyPending();
    engine.frame(kFrame);  // starts every script
    // Comes after applyPending() and a first frame, because the tweens need the built objects to
    // exist.
    startTweens(engine.scenes().active(), static_cast<int>(state.range(0)));
    // The time step is fixed, so the simulated time depends on the number of iterations and not on
    // the speed of the machine.
    for (auto _ : state) engine.frame(kFrame);
    state.counters["objects"] = static_cast<double>(engine.scenes().active().objects().size());
    // Read after the loop, so it shows how many tweens were still live at the end.
    state.counters["tweens"] = tweens.liveCount();
}
// The run with 0 tweens gives the cost of the scene and its scripts alone; the difference from the
// run with 500 is what the tweens add.
BENCHMARK(BM_EngineFrame)->Arg(0)->Arg(500)->Unit(benchmark::kMicrosecond);

// The tween pass alone.
void BM_TweenPass(benchmark::State& state) {
    eng::BuildTable table;
    table.add(0, "bench", buildScene);
    eng::Engine engine(std::move(table));
    eng::TweenSystem& tweens = engine.addSystem<eng::TweenSystem>();
    engine.scenes().loadScene(0);
    engine.scenes().applyPending();
    engine.frame(kFrame);
    startTweens(engine.scenes().active(), static_cast<int>(state.range(0)));
    // Calling the system directly leaves the rest of engine.frame() out of the time, such as the
    // 1,000 script updates.
    for (auto _ : state) tweens.afterUpdate(kFrame, kFrame);
    state.counters["tweens"] = tweens.liveCount();
}
BENCHMARK(BM_TweenPass)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
