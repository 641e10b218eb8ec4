#pragma once
// The stay time rule of the link dialogs: not empty, digits only, 10 to 43200 seconds.
#include <QString>

namespace Wyn {

enum StayTimeFault { STAY_TIME_OK = 0, STAY_TIME_EMPTY = 1, STAY_TIME_NOT_DIGITS = 2, STAY_TIME_RANGE = 3 };

// The first rule the text breaks; seconds takes the value when it passes.
StayTimeFault CheckStayTimeText(const QString& text, int& seconds);

} // namespace Wyn
