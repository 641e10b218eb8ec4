#pragma once
// One JPEG picture decoded by libavcodec, for comparison with the bridge's decoder.
#include <string>

namespace platebench {

// The decoded width, 0 when the picture does not decode.
int FfmpegDecode(const std::string& jpeg);

} // namespace platebench
