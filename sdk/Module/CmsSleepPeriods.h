#pragma once
// The sleep periods of a general-message answer: ranges "h:m-h:m" joined
// by ','. The four values start at -1 and keep their last setting from one
// range to the next; a range is kept when its end half was read.
#include <string>
#include <vector>

#include "sdk/Src/PavoRecordsUsers.h"

namespace Pavo {

std::vector<SleepPeriod> CmsReadSleepPeriods(const std::string& list);

} // namespace Pavo
