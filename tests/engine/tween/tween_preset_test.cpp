/*
 * Tests a component that holds a recipe for a tween and builds, plays, pauses and restarts it on
 * demand. The tests share one preset, a linear move of local x to 4 in 1 s, so from zero x grows
 * by 0.5 a frame.
 */
#include "engine/tween/tween_preset.h"

#include <gtest/gtest.h>

#include "tween_fixture.h"

namespace eng::testing {
namespace {

using TweenPresetTest = TweenFixture;

// Moves along x, whatever its name says. The builder takes loops by value because it runs after
// this function has returned, and possibly more than once.
TweenPreset& addSpinner(GameObject& go, bool autoplay, int loops) {
    auto& p = go.addComponent<TweenPreset>(
        [loops](GameObject& o) { return Tween::localMoveX(o, 4.0f, 1.0f).ease(Ease::Linear).loops(loops); },
        autoplay);
    return p;
}

TEST_F(TweenPresetTest, AutoplayStartsWhenTheObjectIsLive) {
    GameObject& a = obj("a");
    addSpinner(a, true, 1);
    run(0.5f);
    // Awake comes as the first frame settles the scene, before the tweens step.
    EXPECT_FLOAT_EQ(a.transform().localPosition().x, 2.0f);
}

TEST_F(TweenPresetTest, PlaysPausesAndRestartsOnDemand) {
    GameObject& a = obj("a");
    TweenPreset& p = addSpinner(a, false, 1);
    run(0.5f);
    EXPECT_EQ(a.transform().localPosition().x, 0.0f);
    p.play();
    run(0.25f);
    EXPECT_FLOAT_EQ(a.transform().localPosition().x, 1.0f);
    p.pause();
    run(0.5f);
    EXPECT_FLOAT_EQ(a.transform().localPosition().x, 1.0f);
    // Goes on from 1.0, so the remaining 0.75 s fit into this run.
    p.play();
    run(1.0f);
    EXPECT_EQ(a.transform().localPosition().x, 4.0f);
    // Finished but kept: play does nothing, restart goes back to the first start value.
    p.play();
    run(0.25f);
    EXPECT_EQ(a.transform().localPosition().x, 4.0f);
    // Rewinds at once: x is back at 0 before another frame has run.
    p.restart();
    EXPECT_EQ(a.transform().localPosition().x, 0.0f);
    run(0.5f);
    EXPECT_FLOAT_EQ(a.transform().localPosition().x, 2.0f);
}

TEST_F(TweenPresetTest, AfterKillAllPlayBuildsItAfresh) {
    GameObject& a = obj("a");
    TweenPreset& p = addSpinner(a, true, -1);
    run(0.25f);
    Tween::killAll();
    EXPECT_FALSE(p.tween().active());
    a.transform().setLocalPosition({2.0f, 0.0f, 0.0f});
    // The new tween must read its start again: half way from 2 to 4 is 3, while the old start of 0
    // would give 2.
    p.play();
    run(0.5f);
    EXPECT_FLOAT_EQ(a.transform().localPosition().x, 3.0f);
}

TEST_F(TweenPresetTest, EndsWithItsObject) {
    GameObject& a = obj("a");
    addSpinner(a, true, -1);
    run(0.25f);
    a.destroy();
    run(0.25f);
    // The tween loops endlessly, so it can only be gone because its object is.
    EXPECT_EQ(tweens_->liveCount(), 0);
}

}  // namespace
}  // namespace eng::testing
