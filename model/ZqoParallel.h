#pragma once
// Runs independent parts of a load on several threads.
#include <functional>

namespace Zqo {

// Threads worth using for a load (at least 1).
int LoadThreads();
// Holds later loads to at most n threads; 1 reads every document in one pass
// on the caller's thread, 0 lifts the limit.
void SetLoadThreadLimit(int n);
// Calls fn(0) .. fn(n-1), each on its own thread (fn(0) on the caller's);
// when a thread cannot be started its part runs on the caller's thread.
// Returns after every part has finished.
void RunParts(int n, const std::function<void(int)>& fn);

} // namespace Zqo
