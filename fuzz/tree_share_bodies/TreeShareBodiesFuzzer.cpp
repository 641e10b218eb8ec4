// Received device-tree request bodies and video-share documents through
// their readers; what was read is written again and, when its texts are
// UTF-8, read back with the same numbers and entries (the XML parser does not
// keep other bytes as they were).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "protocol/messages/CFLCUGetDeviceTree.h"
#include "protocol/messages/CFLCUShareVideo.h"
#include "qbx/DPrintLog.h"

namespace {

bool isUtf8(const char* t)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(t);
    while (*p) {
        int len = *p < 0x80 ? 1 : (*p >> 5) == 6 ? 2 : (*p >> 4) == 14 ? 3 : (*p >> 3) == 30 ? 4 : 0;
        if (len == 0)
            return false;
        for (int i = 1; i < len; ++i)
            if ((p[i] & 0xC0) != 0x80)
                return false;
        p += len;
    }
    return true;
}

template <class M>
bool textsAreUtf8(const M& m)
{
    for (const CFLShareVideoEntry& v : m.videos)
        if (!isUtf8(v.id))
            return false;
    return isUtf8(m.Message) && isUtf8(m.Name);
}

template <class M>
void shareRoundTrip(const std::string& text)
{
    M in;
    if (in.parseBody(text.c_str(), int(text.size())) != 0)
        return;
    if (in.buildBody() != 0 || !textsAreUtf8(in))
        return;
    M back;
    if (back.parseBody(in.getBody(), in.getBodyLength()) != 0 || back.videos.size() != in.videos.size())
        abort();
    for (size_t i = 0; i < in.videos.size(); ++i)
        if (back.videos[i].type != in.videos[i].type || back.videos[i].planID != in.videos[i].planID ||
            back.videos[i].playbackTime != in.videos[i].playbackTime)
            abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool quiet = (qbx::DPrintLog::instance()->SetLevel(100), true);
    (void)quiet;
    std::string text(reinterpret_cast<const char*>(data), size);

    CFLCUGetDeviceTreeRequest tree;
    tree.parseBody(text.c_str(), int(text.size()));
    if (tree.buildBody() == 0) {
        CFLCUGetDeviceTreeRequest back;
        back.parseBody(tree.getBody(), tree.getBodyLength());
        if (back.count != tree.count || back.id != tree.id)
            abort();
    }
    tree.setServer("127.0.0.1", 9000);
    tree.encode();

    shareRoundTrip<CFLCUShareVideoRequest>(text);
    shareRoundTrip<CFLFunShareVideoRequest>(text);
    return 0;
}
