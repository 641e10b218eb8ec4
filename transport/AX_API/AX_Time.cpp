#include "transport/AX_API/AX_Time.h"

#include <chrono>

int64_t AX_NowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
