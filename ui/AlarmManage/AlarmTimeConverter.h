#pragma once
// Times of many stored alarms as QNoDstDateTime::fromTime_t gives them, with
// their "yyyy-MM-dd hh:mm:ss" text. The time zone is read once, when the
// converter is made; each time then takes one localtime_r in place of Qt's
// time-zone lookups (which read the zone again on every call).
#include <QString>

#include "ui/common/QNoDstDateTime.h"

namespace Wyn {

class AlarmTimeConverter {
public:
    AlarmTimeConverter();
    // text, when given, gets the value's "yyyy-MM-dd hh:mm:ss".
    QNoDstDateTime Convert(uint seconds, QString* text) const;

private:
    static QNoDstDateTime Fresh(uint seconds, QString* text);
    // Alarms of a storm share their seconds: the last one is kept.
    mutable bool m_bHaveLast = false;
    mutable uint m_nLastSeconds = 0;
    mutable QNoDstDateTime m_lastValue;
    mutable QString m_lastText;
};

} // namespace Wyn
