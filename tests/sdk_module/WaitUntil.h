#pragma once
// A predicate polled against a deadline.
#include <chrono>
#include <functional>
#include <thread>

namespace cmstest {

inline bool WaitUntil(const std::function<bool()>& ok, int ms = 10000)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        if (ok())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return ok();
}

} // namespace cmstest
