#pragma once
#include <cstdint>

// Milliseconds of a monotonic clock.
int64_t AX_NowMs();
