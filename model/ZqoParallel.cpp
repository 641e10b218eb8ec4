#include "model/ZqoParallel.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace Zqo {

int LoadThreads()
{
    unsigned n = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(n, 1u, 8u));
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
