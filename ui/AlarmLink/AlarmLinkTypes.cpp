#include "ui/AlarmLink/AlarmLinkTypes.h"

#include "ui/common/QNoDstDateTime.h"

namespace Wyn {

namespace {
qint64 SystemNow()
{
    return qint64(QNoDstDateTime::currentDateTime().toTime_t());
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
