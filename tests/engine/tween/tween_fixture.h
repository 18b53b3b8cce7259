#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/build_table.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/tintable.h"
#include "engine/tween/tween_system.h"

namespace eng::testing {

// A colour holder standing in for a sprite.
class TintProbe : public Component, public Tintable {
  public:
    Color color() const override { return c; }
    void setColor(Color v) override { c = v; }
    Color c = Color::white();
};

// Scene 0 holds "a" and "b" (b with a TintProbe), scene 1 holds "c". Frames are 1/8 s, exact in binary,
// so times at loop boundaries land exactly.
class TweenFixture : public ::testing::Test {
  protected:
    static constexpr float kDt = 0.125f;

    TweenFixture() {
        BuildTable t;
        t.add(0, "first", [](Scene& s) {
            s.createObject("a");
            s.createObject("b").addComponent<TintProbe>();
        });
        t.add(1, "second", [](Scene& s) { s.createObject("c"); });
        engine_ = std::make_unique<Engine>(std::move(t));
        tweens_ = &engine_->addSystem<TweenSystem>();
        engine_->scenes().loadScene(0);
        engine_->scenes().applyPending();
    }

    GameObject& obj(const char* name) { return *engine_->scenes().find(name); }
    // Advances whole frames covering `seconds` (a multiple of kDt).
    void run(float seconds) {
        const int n = static_cast<int>(seconds / kDt + 0.5f);
        for (int i = 0; i < n; ++i) engine_->frame(kDt);
    }

    std::unique_ptr<Engine> engine_;
    TweenSystem* tweens_ = nullptr;
};

}  // namespace eng::testing
