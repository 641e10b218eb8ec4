// A call server SDP body read by line, then its channels. Oracles: the lines
// joined with CR LF give the text back (up to its first 0 byte, less one
// final CR LF), and a channel read is the line's value cut at its two blanks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "sdk/Module/CallSdp.h"

using namespace Pavo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 65536)
        return 0;
    const char* body = reinterpret_cast<const char*>(data);
    CallSdp::Lines sdp(body, int(size));
    std::string text(body, strnlen(body, size));
    std::string joined;
    for (size_t i = 0; i < sdp.lines.size(); ++i)
        joined += (i ? "\r\n" : "") + sdp.lines[i];
    if (joined != text && joined + "\r\n" != text)
        abort();
    for (const char* prefix : {"a=ReceiveChannel: ", "a=SendChannel: ", "a=VideoChannel: "}) {
        CallSdp::Channel channel;
        std::string value;
        const bool found = sdp.Find(prefix, value);
        if (CallSdp::ParseChannel(sdp, prefix, channel)) {
            if (!found || channel.id.find(' ') != std::string::npos || channel.address.find(' ') != std::string::npos ||
                value.compare(0, channel.id.size() + channel.address.size() + 2,
                              channel.id + " " + channel.address + " ") != 0)
                abort();
        }
    }
    return 0;
}
