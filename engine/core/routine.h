#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace eng {

// What a suspended routine waits for.
enum class WaitKind { None, ScaledSeconds, RealSeconds, NextFrame, EndOfFrame };

struct WaitSeconds {
    float seconds;
};
struct WaitRealSeconds {
    float seconds;
};
struct NextFrame {};
struct EndOfFrame {};

// A timed routine: a coroutine member of a script that co_awaits WaitSeconds, WaitRealSeconds, NextFrame
// or EndOfFrame. Start it with Behaviour::startRoutine; it runs at once up to its first wait. Waiting
// for scaled seconds holds while the time scale is 0; real seconds do not.
class Routine {
  public:
    struct promise_type {
        WaitKind kind = WaitKind::None;
        float seconds = 0.0f;

        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        struct Awaiter {
            promise_type& p;
            WaitKind kind;
            float seconds;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) noexcept {
                p.kind = kind;
                p.seconds = seconds;
            }
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(WaitSeconds w) { return {*this, WaitKind::ScaledSeconds, w.seconds}; }
        Awaiter await_transform(WaitRealSeconds w) { return {*this, WaitKind::RealSeconds, w.seconds}; }
        Awaiter await_transform(NextFrame) { return {*this, WaitKind::NextFrame, 0.0f}; }
        Awaiter await_transform(EndOfFrame) { return {*this, WaitKind::EndOfFrame, 0.0f}; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    // Gives up ownership of the coroutine frame (to the runner).
    Handle release() { return std::exchange(h_, {}); }

  private:
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_{};
};

}  // namespace eng
