// Received client-to-client, RTSP-share, talk-log and talk-record messages:
// the input is the body of a request and of an answer of each operation,
// decoded through the factory; what decodes is encoded again, and the
// talk-record document reader takes the input as it stands. A read
// client-to-client request is encoded back with the same name and pairs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "protocol/CFLMessage.h"
#include "protocol/messages/CFLCUTalkRecord.h"
#include "protocol/messages/CFLCUToCU.h"
#include "protocol/messages/CFLShareRtspUrl.h"

namespace {

std::string message(const char* op, const std::string& body, bool answer)
{
    std::string head =
        answer ? std::string("HTTP/1.1 200 OK\r\n") : std::string("POST http://127.0.0.1:9000/") + op + " HTTP/1.1\r\n";
    return head + "Content-Length: " + std::to_string(body.size()) + "\r\nCFL_Asynch:operation=" + op +
           "&session=1&sequence=9&unit=CMS&id=0\r\n\r\n" + body;
}

// A named set is written and read back whole (a set without a name sends no body).
void toCURoundTrip(CFLCUToCURequest& in)
{
    if (in.encode() != 0 || in.getName()[0] == '\0')
        return;
    int length = 0;
    const char* out = in.http().output(length);
    int rc = 0;
    CFLMessage* back = CFLMessage::createFromBuffer(out, length, rc);
    CFLCUToCURequest* again = dynamic_cast<CFLCUToCURequest*>(back);
    if (!again)
        abort();
    back->addRef();
    std::map<std::string, std::string> a, b;
    in.getAll(a);
    again->getAll(b);
    if (a.size() != b.size() || std::string(in.getName()) != again->getName())
        abort();
    back->release();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string body(reinterpret_cast<const char*>(data), size);
    for (const char* op : {"CU_CUToCU", "ShareRtspUrl", "CU_TalkLog", "cuQueryTalkRecord", "cuSaveTalkeRecord"}) {
        for (bool answer : {false, true}) {
            std::string bytes = message(op, body, answer);
            int rc = 0;
            CFLMessage* m = CFLMessage::createFromBuffer(bytes.data(), int(bytes.size()), rc);
            if (!m)
                continue;
            m->addRef();
            if (auto* cu = dynamic_cast<CFLCUToCURequest*>(m))
                toCURoundTrip(*cu);
            else
                m->encode();
            m->release();
        }
    }
    CFLCUQueryTalkRecordResponse records;
    if (records.parseBody(body.data(), int(body.size())) != 0 && !records.records.empty())
        abort();
    return 0;
}
