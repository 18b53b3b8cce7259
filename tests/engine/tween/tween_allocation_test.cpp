// Counts heap allocations while tweens run: the frame path must make none.
#include <cstdlib>

#include <gtest/gtest.h>

#include "support/allocation_counter.h"

#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "tween_fixture.h"

namespace eng::testing {
namespace {

using TweenAllocation = TweenFixture;

TEST_F(TweenAllocation, RunningAndFinishingTweensAllocateNothing) {
    GameObject& a = obj("a");
    GameObject& b = obj("b");
    int done = 0;
    for (int i = 0; i < 50; ++i) {
        // Durations run from 0.5 s to 0.99 s, so all 50 jumps finish, callbacks included, within
        // the 8 counted frames of 1/8 s. The endless tweens on b keep looping throughout.
        Tween::jump(a, {1, 1, 0}, 1.0f, 2, 0.5f + 0.01f * i).onComplete([&done] { ++done; });
        Tween::color(b, Color::clear(), 1.0f).loops(-1, LoopType::Yoyo);
        Tween::rotate(b, 90.0f, 0.25f).loops(-1).delay(0.1f);
    }
    // The counter itself works (a direct call cannot be optimised away).
    counting = true;
    sink = ::operator new(16);
    ::operator delete(sink);
    counting = false;
    // Stops the test if the counter missed the allocation, as a zero further down would then prove
    // nothing. The exchange also resets it for the real measurement.
    ASSERT_EQ(allocations.exchange(0), 1);

    counting = true;
    // Steps the tween system directly, so allocations made by the rest of an engine frame are not
    // counted.
    for (int i = 0; i < 8; ++i) tweens_->afterUpdate(TweenFixture::kDt, TweenFixture::kDt);
    counting = false;
    EXPECT_EQ(done, 50);
    EXPECT_EQ(allocations.load(), 0);
}

TEST_F(TweenAllocation, PlayingTheStepsOfSequencesAllocatesNothing) {
    GameObject& a = obj("a");
    GameObject& b = obj("b");
    int calls = 0;
    for (int i = 0; i < 20; ++i) {
        Sequence::on(a)
            .then(Tween::moveX(a, 2.0f, 0.25f))
            .with(Tween::fade(b, 0.0f, 0.5f))
            .call([&calls] { ++calls; })
            .wait(0.25f)
            .then(Tween::scale(b, 2.0f, 0.25f))
            .call([&calls] { ++calls; })
            .loops(2);
    }
    counting = true;
    for (int i = 0; i < 16; ++i) tweens_->afterUpdate(TweenFixture::kDt, TweenFixture::kDt);
    counting = false;
    // 20 sequences, 2 rounds, 2 calls. A round takes 0.5 + 0.25 + 0.25 s, so both rounds just fill
    // the 16 frames.
    EXPECT_EQ(calls, 80);
    EXPECT_EQ(allocations.load(), 0);
}

}  // namespace
}  // namespace eng::testing
