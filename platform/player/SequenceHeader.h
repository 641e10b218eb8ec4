#pragma once
// The picture size an H.264 or H.265 sequence parameter set announces, read
// from its own bits: no libavcodec parser, whose state costs far more than
// the few fields read here.
#include <cstdint>

namespace Lumo {

// The displayed size (the coded size less its cropping) of the first sequence
// parameter set in an Annex B frame that reads whole; false when the frame
// carries none, or for another codec than H.264 and H.265.
bool SequenceHeaderSize(int codecId, const uint8_t* data, int length, int* width, int* height);

} // namespace Lumo
