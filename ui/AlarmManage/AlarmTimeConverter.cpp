#include "ui/AlarmManage/AlarmTimeConverter.h"

#include <ctime>

#include "ui/common/QCommonSettings.h"

namespace Wyn {

namespace {
// v in decimal at at, with zeros in front up to width digits; past the digits.
char* PutDigits(char* at, int v, int width)
{
    char digits[12];
    int n = 0;
    do {
        digits[n++] = char('0' + v % 10);
        v /= 10;
    } while (v > 0 && n < 11);
    while (n < width)
        digits[n++] = '0';
    while (n > 0)
        *at++ = digits[--n];
    return at;
}
} // namespace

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
    // The fields of the seconds themselves tell (as QCommon::IsDstTime does);
    // only a daylight-saving time needs those of the hour before.
    const time_t t0 = static_cast<time_t>(seconds);
    struct tm local;
    bool ok = localtime_r(&t0, &local) != nullptr;
    const qint64 shown =
        ok && local.tm_isdst == 1 && !QCommon::IsDstEnabled() ? qint64(seconds) - 3600 : qint64(seconds);
    if (shown != qint64(seconds)) {
        const time_t t = static_cast<time_t>(shown);
        ok = shown >= 0 && localtime_r(&t, &local) != nullptr;
    }
    if (!ok || local.tm_year + 1900 > 9999) {
        const QNoDstDateTime value = QNoDstDateTime::fromTime_t(seconds);
        *text = value.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        return value;
    }
    // The fields as "yyyy-MM-dd hh:mm:ss", and as a local date-time.
    char buffer[64];
    char* at = PutDigits(buffer, local.tm_year + 1900, 4);
    *at++ = '-';
    at = PutDigits(at, local.tm_mon + 1, 2);
    *at++ = '-';
    at = PutDigits(at, local.tm_mday, 2);
    *at++ = ' ';
    at = PutDigits(at, local.tm_hour, 2);
    *at++ = ':';
    at = PutDigits(at, local.tm_min, 2);
    *at++ = ':';
    at = PutDigits(at, local.tm_sec, 2);
    *text = QString::fromLatin1(buffer, int(at - buffer));
    return QNoDstDateTime(QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
                          QTime(local.tm_hour, local.tm_min, local.tm_sec));
}

} // namespace Wyn
