#include "ui/AlarmLink/AlarmLinkTypes.h"

#include <QDateTime>

namespace Wyn {

namespace {
// Stay and running times only compare these with each other.
qint64 SystemNow()
{
    return QDateTime::currentSecsSinceEpoch();
}
AlarmLinkClock g_clock = &SystemNow;
} // namespace

qint64 AlarmLinkNow()
{
    return g_clock();
}

void SetAlarmLinkClock(AlarmLinkClock clock)
{
    g_clock = clock ? clock : &SystemNow;
}

} // namespace Wyn
