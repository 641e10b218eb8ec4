#pragma once
// The recording files of the simulated cameras, as the record lists name them.
#include <cstdint>
#include <string>

namespace tolvasim {

// The name of camera's recording that covers t (seconds since 1970), or "".
std::string SimRecordFileAt(const std::string& camera, uint32_t t, bool daily);

// The record calendar of a month ("yyyyMM"): one value per day of that month,
// "1" for a day with recordings and "0" for one without, joined by ",". A
// month that cannot be read gives 31 values.
std::string SimRecordDayValues(const char* month, bool daily);

} // namespace tolvasim
