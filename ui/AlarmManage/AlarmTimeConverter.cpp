#include "ui/AlarmManage/AlarmTimeConverter.h"

#include <cstdio>
#include <ctime>

#include "ui/common/QCommon.h"

namespace Wyn {

AlarmTimeConverter::AlarmTimeConverter()
{
    tzset();
}

QNoDstDateTime AlarmTimeConverter::Convert(uint seconds, QString* text) const
{
    if (!m_bHaveLast || seconds != m_nLastSeconds) {
        m_lastValue = Fresh(seconds, &m_lastText);
        m_nLastSeconds = seconds;
        m_bHaveLast = true;
    }
    if (text)
        *text = m_lastText;
    return m_lastValue;
}

QNoDstDateTime AlarmTimeConverter::Fresh(uint seconds, QString* text)
{
    // The instant shown is the one fromTime_t shows: an hour earlier in daylight saving.
    const qint64 shown = QCommon::IsDstTime(seconds) ? qint64(seconds) - 3600 : qint64(seconds);
    const time_t t = static_cast<time_t>(shown);
    struct tm local;
    if (shown < 0 || !localtime_r(&t, &local) || local.tm_year + 1900 > 9999) {
        const QNoDstDateTime value = QNoDstDateTime::fromTime_t(seconds);
        *text = value.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        return value;
    }
    // The fields as "yyyy-MM-dd hh:mm:ss" and as the text-date form that
    // fromTime_t reads back ("ddd MMM d hh:mm:ss yyyy", English names).
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char shownText[24], dateText[40];
    std::snprintf(shownText, sizeof shownText, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    std::snprintf(dateText, sizeof dateText, "%s %s %d %02d:%02d:%02d %d", kDays[local.tm_wday % 7],
                  kMonths[local.tm_mon % 12], local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  local.tm_year + 1900);
    *text = QString::fromLatin1(shownText);
    return QNoDstDateTime::fromString(QString::fromLatin1(dateText), Qt::TextDate);
}

} // namespace Wyn
