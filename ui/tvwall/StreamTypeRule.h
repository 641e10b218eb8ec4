#pragma once
// Whether a channel may go to a wall screen with a stream type (1 main,
// 2 assist, 3 third, 5 the decoder's local signal), and which rule refuses it.
#include <string>

namespace Wyn {

class IDeviceInfoComponent;

enum class StreamRule {
    Fits = 0,
    NoStream,      // the device sends no stream to a wall
    NoAssist,      // a single-stream encoder
    NoThird,       // an encoder without a third stream
    NoLocalSignal, // the device has no local signal
    OtherDecoder,  // a local signal of another decoder than the screen's
    Unknown,       // no record, a device kind the wall does not take, or another type
};

// screenDecoder: the decoder that drives the channel's screen.
StreamRule CheckStreamType(IDeviceInfoComponent* info, const std::string& channelId, int type,
                           const std::string& screenDecoder);

// The operator's message of a refusal (untranslated, context QObject); null for
// Fits and Unknown.
const char* StreamRuleText(StreamRule rule);

} // namespace Wyn
