#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Ends the process with status 1 when the main thread stops beating for `limitSeconds`: a frame that
// never ends (a loop that does not finish, a deadlock) fails a run instead of hanging it. `describe`
// says what was running; it is called on the watchdog's thread, so it reads only atomics.
class Watchdog {
  public:
    Watchdog(double limitSeconds, std::function<void()> describe);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    void beat() { beats_.fetch_add(1, std::memory_order_relaxed); }

  private:
    void watch();

    double limit_;
    std::function<void()> describe_;
    std::atomic<unsigned long> beats_{0};
    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopping_ = false;
    std::thread thread_;
};
