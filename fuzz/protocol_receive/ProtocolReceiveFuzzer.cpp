// Received bytes through the receive assembler (in pieces whose sizes come
// from the input), the decoder and factories, and the body readers of the
// messages that come out. The same bytes cut in pieces and given whole must
// bring out the same messages.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "protocol/CFLLargeMessageResponse.h"
#include "protocol/CFLMessageRequest.h"
#include "protocol/CFLMessageResponse.h"
#include "protocol/messages/CFLQueryAlarm.h"
#include "protocol/messages/CFLReportAlarm.h"
#include "protocol/messages/CFLSetAlarmEnable.h"
#include "protocol/CFLStreamAssembler.h"
#include "protocol/CFLStreamOwner.h"
#include "protocol/HTTPCommon.h"
#include "protocol/UrlHelper.h"
#include "protocol/XmlHelper.h"
#include "qbx/DPrintLog.h"

namespace {

// Reads every message the way a session would.
struct Session : CFLStreamOwner {
    void use(CFLMessage* m, const char* body, int length)
    {
        HTTPCommon& h = m->http();
        if (auto* r = dynamic_cast<CFLReportAlarmRequest*>(m))
            r->parseBody(body, length);
        if (auto* q = dynamic_cast<CFLQueryAlarmResponse*>(m))
            q->parseBody(body, length);
        if (auto* s = dynamic_cast<CFLSetAlarmEnableRequest*>(m))
            s->parseBody(body, length);
        if (auto* l = dynamic_cast<CFLLargeMessageResponse*>(m))
            l->parseBody(body, length);
        UrlHelper u;
        u.parse(body, static_cast<size_t>(length));
        u.getInt("id");
        XmlHelper x;
        x.parse(body, static_cast<size_t>(length));
        if (m->messageType() == CFL_MESSAGE_REQUEST) {
            CFLMessageResponse* resp = CFLMessageRequest::createResponse(static_cast<CFLMessageRequest*>(m), 200, "OK");
            if (resp) {
                resp->encode();
                resp->release();
            }
        }
        m->encode();
        (void)h;
    }
    // What came out: kind, operation, sequence and body of each message.
    void note(CFLMessage* m, const char* body, int length)
    {
        std::string entry = std::to_string(m->messageType()) + " " + std::to_string(m->operation()) + " " +
                            std::to_string(m->sequence()) + " ";
        if (body && length > 0)
            entry.append(body, static_cast<size_t>(length));
        seen.push_back(entry);
    }
    int onMessage(intptr_t, intptr_t, CFLMessage* m) override
    {
        note(m, m->http().body(), m->http().bodyLength());
        use(m, m->http().body(), m->http().bodyLength());
        return 0;
    }
    int onLargeMessage(intptr_t, intptr_t, CFLMessage* m, const char* body) override
    {
        note(m, body, m->contentLength());
        use(m, body, m->contentLength());
        return 0;
    }
    int onError(intptr_t, intptr_t, int) override { return 0; }
    std::vector<std::string> seen;
};

// The messages of bytes fed in pieces of the given size. owned: each piece
// is a read of its own with a writable byte behind it, all of which must
// come back unchanged.
std::vector<std::string> Received(const char* bytes, size_t n, size_t piece, bool owned = false)
{
    Session session;
    CFLStreamAssembler a(&session);
    for (size_t at = 0; at < n; at += piece) {
        size_t len = n - at < piece ? n - at : piece;
        if (!owned) {
            a.onData(bytes + at, static_cast<int>(len));
            continue;
        }
        std::vector<char> read(bytes + at, bytes + at + len);
        read.push_back('#');
        a.onOwnedData(read.data(), static_cast<int>(len));
        if (memcmp(read.data(), bytes + at, len) != 0 || read[len] != '#') {
            fprintf(stderr, "a read of %zu bytes came back changed\n", len);
            abort();
        }
    }
    return session.seen;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool quiet = [] {
        qbx::DPrintLog::instance()->SetLevel(100);
        return true;
    }();
    (void)quiet;
    if (size < 2)
        return 0;
    // First byte: piece size; second: where the connection is made again.
    size_t piece = 1 + data[0] % 64 * 37;
    size_t resetAt = (size - 2) * data[1] / 255;
    const char* bytes = reinterpret_cast<const char*>(data + 2);
    size_t n = size - 2;

    Session session;
    CFLStreamAssembler a(&session);
    for (size_t at = 0; at < n; at += piece) {
        if (at <= resetAt && resetAt < at + piece)
            a.reset();
        size_t len = n - at < piece ? n - at : piece;
        a.onData(bytes + at, static_cast<int>(len));
    }

    // Without a reset, the cut does not depend on the piece sizes.
    const std::vector<std::string> whole = Received(bytes, n, n ? n : 1);
    if (Received(bytes, n, piece) != whole) {
        fprintf(stderr, "pieces of %zu bytes bring out other messages than the whole input\n", piece);
        abort();
    }
    if (Received(bytes, n, piece, true) != whole) {
        fprintf(stderr, "owned reads of %zu bytes bring out other messages than the whole input\n", piece);
        abort();
    }

    std::string copy(bytes, n);
    int consumed = 0;
    if (CFLMessage* m = CFLMessage::createFromBuffer(copy.data(), static_cast<int>(copy.size()), consumed))
        m->release();
    if (HTTPCommon* h = HTTPCommon::createFromStream(copy.data(), static_cast<int>(copy.size()), consumed))
        h->release();
    if (HTTPCommon* t = HTTPCommon::createFromText(copy.c_str()))
        t->release();
    return 0;
}
