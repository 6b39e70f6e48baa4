/*
 * Shares the indices out through one atomic counter, from which the caller and up to seven helper
 * threads draw until it reaches `count`.
 */
#include "platform/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace hm {

void ForEachInParallel(size_t count, const std::function<void(size_t)>& work) {
    constexpr size_t kMostThreads = 8;
    std::atomic<size_t> next = 0;
    const auto takeTurns = [&] {
        for (size_t i = next++; i < count; i = next++) work(i);
    };
    const size_t threads = std::min({size_t{std::thread::hardware_concurrency()}, kMostThreads, count});
    // Joins its threads on destruction, which is what makes the function wait for them.
    std::vector<std::jthread> others;
    // Starts at 1 because the caller works too, even when `hardware_concurrency` reports 0.
    for (size_t i = 1; i < threads; ++i) others.emplace_back(takeTurns);
    takeTurns();
}

}  // namespace hm
