#pragma once
// Rewrites a recorded stream (MPEG-TS or another container libavformat
// reads) into an AVI file, packets copied as they are.
#include <string>

namespace FrameEncoder {

enum { REMUX_OK = 0, REMUX_ERR_INPUT = -1, REMUX_ERR_OUTPUT = -2, REMUX_ERR_NO_STREAM = -3, REMUX_ERR_WRITE = -4 };

// REMUX_OK, or an error code; a failed target is removed.
int RemuxToAvi(const std::string& source, const std::string& target);

} // namespace FrameEncoder
