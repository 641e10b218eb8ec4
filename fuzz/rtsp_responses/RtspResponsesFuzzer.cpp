// RTSP answers and server requests from arbitrary bytes through the RTSP
// client connection (plain and interleaved) to an owner that reads every
// header the RTSP module reads. Oracle: the messages delivered are the same
// whether the bytes arrive whole, in two pieces or a few bytes at a time.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "transport/RTSP/CRTSPClient.h"

namespace {

struct Owner : IRTSPListener {
    // Each message delivered: callback, kind, method, uri, the headers read and the body.
    std::vector<std::string> messages;
    int Read(const char* callback, CRTSPPdu* pdu)
    {
        HTTPCommon* m = pdu->GetMessage();
        std::string record = std::string(callback) + " " + std::to_string(pdu->GetKind()) + " " +
                             std::to_string(m->methodCode()) + " " + m->uri();
        for (int id : {HTTP_HDR_CSEQ, HTTP_HDR_SESSION, HTTP_HDR_TRANSPORT, HTTP_HDR_RANGE})
            if (const char* t = m->headerText(id))
                record += std::string("\n") + std::to_string(id) + ":" + t;
        int length = 0;
        const char* body = m->body(length);
        if (length < 0 || length > HTTPCommon::kBodySize || (length > 0 && !body))
            abort();
        record += "\n\n" + std::string(body ? body : "", size_t(length));
        messages.push_back(record);
        return 0;
    }
    int OnConnect(int, int, const char*, int) override { return 0; }
    int OnClose(int, int) override { return 0; }
    int OnSetup(int, int, CRTSPPdu* p) override { return Read("setup", p); }
    int OnAnnounce(int, int, CRTSPPdu* p) override { return Read("announce", p); }
    int OnTeardown(int, int, CRTSPPdu* p) override { return Read("teardown", p); }
    int OnOptions(int, int, CRTSPPdu* p) override { return Read("options", p); }
    int OnDescribe(int, int, CRTSPPdu* p) override { return Read("describe", p); }
    int OnPlay(int, int, CRTSPPdu* p) override { return Read("play", p); }
    int OnPause(int, int, CRTSPPdu* p) override { return Read("pause", p); }
    int OnRecord(int, int, CRTSPPdu* p) override { return Read("record", p); }
    int OnGetParameter(int, int, CRTSPPdu* p) override { return Read("get", p); }
    int OnSetParameter(int, int, CRTSPPdu* p) override { return Read("set", p); }
    int OnResponse(int, int, CRTSPPdu* p) override { return Read("response", p); }
};

// The messages of d fed to a connection in pieces of the given sizes (the last size repeats).
template <class Connection>
std::vector<std::string> Messages(const char* d, int n, const std::vector<int>& pieces)
{
    Owner owner;
    Connection c(&owner);
    int at = 0;
    for (size_t k = 0; at < n; ++k) {
        const int piece = std::min(n - at, std::max(1, pieces[std::min(k, pieces.size() - 1)]));
        c.OnData(0, 1, d + at, piece);
        at += piece;
    }
    return owner.messages;
}

template <class Connection>
void Check(const char* d, int n, int cut, int small)
{
    const std::vector<std::string> whole = Messages<Connection>(d, n, {n});
    if (Messages<Connection>(d, n, {cut, n}) != whole)
        abort();
    if (n <= 8192 && Messages<Connection>(d, n, {small}) != whole)
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 600000)
        return 0;
    const char* d = reinterpret_cast<const char*>(data + 1);
    const int n = static_cast<int>(size - 1);
    const int cut = n > 0 ? data[0] * 37 % (n + 1) : 0;
    const int small = 1 + data[0] % 13;
    Check<CRTSPClient>(d, n, cut, small);
    Check<CRTSPStdClient>(d, n, cut, small);
    return 0;
}
