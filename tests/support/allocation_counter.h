#pragma once

// Counts heap allocations, for the tests that hold the frame path to none. It replaces the global
// operator new and delete of the binary it is compiled into: include it in exactly one file of a test
// binary. Set `counting` around the code under test and read `allocations`; store results in `sink`
// so the optimiser keeps them.
#include <atomic>
#include <cstddef>
#include <new>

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
// The nothrow form too (std::stable_sort's buffer): left to the library, its blocks came back through
// the aligned delete above, which the address sanitizer reports as mismatched.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    return ::operator new (n, std::align_val_t{alignof(std::max_align_t)}, std::nothrow);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    ::operator delete (p, std::align_val_t{alignof(std::max_align_t)});
}
void operator delete(void* p) noexcept {
    ::operator delete (p, std::align_val_t{alignof(std::max_align_t)});
}
void operator delete(void* p, std::size_t) noexcept {
    ::operator delete (p, std::align_val_t{alignof(std::max_align_t)});
}
