/*
 * A background thread polls the beat counter and restarts its clock whenever the count has moved;
 * the destructor wakes and joins it.
 */
#include "watchdog.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "engine/platform/platform.h"

// Where there are no threads (the browser) nothing watches: the browser itself reports a page that hangs.
Watchdog::Watchdog(double limitSeconds, std::function<void()> describe)
    : limit_(limitSeconds), describe_(std::move(describe)) {
    if (eng::platform::hasThreads()) thread_ = std::thread([this] { watch(); });
}

Watchdog::~Watchdog() {
    {
        // Without the lock the flag could change between the watcher's test and its sleep, and the
        // notify would be lost.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    stop_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void Watchdog::watch() {
    using Clock = std::chrono::steady_clock;
    unsigned long seen = beats_.load(std::memory_order_relaxed);
    Clock::time_point since = Clock::now();
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stop_.wait_for(lock, std::chrono::milliseconds(200), [this] { return stopping_; })) {
        const unsigned long now = beats_.load(std::memory_order_relaxed);
        if (now != seen) {
            seen = now;
            since = Clock::now();
            continue;
        }
        // The clock starts when a beat is noticed, up to 200 ms late, and is read as coarsely: a
        // 10 s limit trips 10 to about 10.4 s after the last beat.
        if (std::chrono::duration<double>(Clock::now() - since).count() < limit_) continue;
        std::fprintf(stderr, "rescue-squad: hang: a frame has run for more than %.1f s; ", limit_);
        describe_();
        std::fflush(stderr);
        // Skips destructors and atexit handlers, which could block on the stuck thread.
        std::_Exit(1);
    }
}
