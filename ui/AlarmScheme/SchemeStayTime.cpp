#include "ui/AlarmScheme/SchemeStayTime.h"

namespace Wyn {

StayTimeFault CheckStayTimeText(const QString& text, int& seconds)
{
    if (text.isEmpty())
        return STAY_TIME_EMPTY;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return STAY_TIME_NOT_DIGITS;
    // Leading zeros do not count; more digits than 43200 has are out of range.
    QString digits = text;
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    if (digits.size() > 5)
        return STAY_TIME_RANGE;
    const int value = digits.toInt();
    if (value < 10 || value > 43200)
        return STAY_TIME_RANGE;
    seconds = value;
    return STAY_TIME_OK;
}

} // namespace Wyn
