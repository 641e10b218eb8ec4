#pragma once
// The recording files of the simulated cameras, as the record lists name them.
#include <cstdint>
#include <string>

namespace tolvasim {

// The name of camera's recording that covers t (seconds since 1970), or "".
std::string SimRecordFileAt(const std::string& camera, uint32_t t, bool daily);

} // namespace tolvasim
