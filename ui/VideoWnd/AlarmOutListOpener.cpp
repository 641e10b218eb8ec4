#include "ui/VideoWnd/AlarmOutListOpener.h"

#include <atomic>

namespace Wyn {

namespace {
std::atomic<AlarmOutListOpener> g_opener{nullptr};
} // namespace

void SetAlarmOutListOpener(AlarmOutListOpener opener)
{
    g_opener = opener;
}

AlarmOutListOpener GetAlarmOutListOpener()
{
    return g_opener;
}

} // namespace Wyn
