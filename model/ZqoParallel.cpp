#include "model/ZqoParallel.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace Zqo {

namespace {
std::atomic<int> g_limit{0};
}

int LoadThreads()
{
    const int n = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    const int limit = g_limit.load();
    return limit > 0 ? std::min(n, limit) : n;
}

void SetLoadThreadLimit(int n)
{
    g_limit.store(n > 0 ? n : 0);
}

void RunParts(int n, const std::function<void(int)>& fn)
{
    std::vector<std::thread> threads;
    std::vector<int> inline_parts;
    for (int i = 1; i < n; ++i) {
        try {
            threads.emplace_back(fn, i);
        } catch (const std::system_error&) {
            inline_parts.push_back(i);
        }
    }
    if (n > 0)
        fn(0);
    for (int i : inline_parts)
        fn(i);
    for (std::thread& t : threads)
        t.join();
}

} // namespace Zqo
