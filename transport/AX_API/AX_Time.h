#pragma once
#include <cstdint>

// Milliseconds of a monotonic clock.
int64_t AX_NowMs();
// Sleeps the calling thread; 0.
int AX_Sleep(int milliseconds);
