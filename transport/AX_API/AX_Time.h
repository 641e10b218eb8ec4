#pragma once
#include <cstdint>

// Milliseconds of a monotonic clock.
int64_t AX_NowMs();
// Microseconds of the same clock.
int64_t AX_NowUs();
// Sleeps the calling thread; 0.
int AX_Sleep(int milliseconds);
