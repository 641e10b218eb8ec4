#include "sdk/Module/CmsSleepPeriods.h"

#include <cstdlib>

namespace Pavo {

namespace {

// Reads "h:m" when the text holds ':' after its first character.
bool ReadClock(const std::string& half, int32_t& hour, int32_t& minute)
{
    size_t colon = half.find(':', 1);
    if (half.empty() || colon == std::string::npos)
        return false;
    hour = int32_t(atoi(half.substr(0, colon).c_str()));
    minute = int32_t(atoi(half.c_str() + colon + 1));
    return true;
}

} // namespace

std::vector<SleepPeriod> CmsReadSleepPeriods(const std::string& list)
{
    std::vector<SleepPeriod> out;
    SleepPeriod p{-1, -1, -1, -1};
    size_t at = 0;
    while (at <= list.size()) {
        size_t comma = list.find(',', at);
        std::string range = list.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        size_t dash = range.find('-', 1);
        if (!range.empty() && dash != std::string::npos) {
            ReadClock(range.substr(0, dash), p.startHour, p.startMinute);
            if (ReadClock(range.substr(dash + 1), p.endHour, p.endMinute))
                out.push_back(p);
        }
        if (comma == std::string::npos)
            break;
        at = comma + 1;
    }
    return out;
}

} // namespace Pavo
