// Counts heap allocations while tweens run: the frame path must make none.
#include <atomic>
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "engine/tween/tween.h"
#include "tween_fixture.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
void* volatile sink = nullptr;
}  // namespace

// Only counts, then forwards to the aligned allocator's plain form so new and delete stay paired.
void* operator new(std::size_t n) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    return ::operator new (n, std::align_val_t{alignof(std::max_align_t)});
}
void operator delete(void* p) noexcept {
    ::operator delete (p, std::align_val_t{alignof(std::max_align_t)});
}
void operator delete(void* p, std::size_t) noexcept {
    ::operator delete (p, std::align_val_t{alignof(std::max_align_t)});
}

namespace eng::testing {
namespace {

using TweenAllocation = TweenFixture;

TEST_F(TweenAllocation, RunningAndFinishingTweensAllocateNothing) {
    GameObject& a = obj("a");
    GameObject& b = obj("b");
    int done = 0;
    for (int i = 0; i < 50; ++i) {
        Tween::jump(a, {1, 1, 0}, 1.0f, 2, 0.5f + 0.01f * i).onComplete([&done] { ++done; });
        Tween::color(b, Color::clear(), 1.0f).loops(-1, LoopType::Yoyo);
        Tween::rotate(b, 90.0f, 0.25f).loops(-1).delay(0.1f);
    }
    // The counter itself works (a direct call cannot be optimised away).
    counting = true;
    sink = ::operator new(16);
    ::operator delete(sink);
    counting = false;
    ASSERT_EQ(allocations.exchange(0), 1);

    counting = true;
    for (int i = 0; i < 8; ++i) tweens_->afterUpdate(TweenFixture::kDt, TweenFixture::kDt);
    counting = false;
    EXPECT_EQ(done, 50);
    EXPECT_EQ(allocations.load(), 0);
}

}  // namespace
}  // namespace eng::testing
