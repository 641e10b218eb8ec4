#pragma once
// Camera id of a channel outside the organisation, as the central server
// names it: "<device id>$<channel index>".
#include <string>

namespace Pavo {

// The index is the decimal text after the last '$'; the device id what is
// left after cutting the last '$'-part three times (a text without '$' stays whole).
std::string CmsCameraIdOutOfOrg(const char* channelId);

} // namespace Pavo
