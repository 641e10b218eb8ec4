#pragma once
// Runs independent parts of a load on several threads.
#include <functional>

namespace Zqo {

// Threads worth using for a load (at least 1).
int LoadThreads();
// Calls fn(0) .. fn(n-1), each on its own thread (fn(0) on the caller's);
// when a thread cannot be started its part runs on the caller's thread.
// Returns after every part has finished.
void RunParts(int n, const std::function<void(int)>& fn);

} // namespace Zqo
