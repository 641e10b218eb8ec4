// RTSP answers and server requests from arbitrary bytes, in two arrivals,
// through the RTSP client connection to an owner that reads every
// header the RTSP module reads.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "transport/RTSP/CRTSPClient.h"

namespace {

volatile size_t g_sink;

struct Owner : IRTSPListener {
    int Read(CRTSPPdu* pdu)
    {
        HTTPCommon* m = pdu->GetMessage();
        for (int id : {HTTP_HDR_CSEQ, HTTP_HDR_SESSION, HTTP_HDR_TRANSPORT, HTTP_HDR_RANGE})
            if (const char* t = m->headerText(id))
                g_sink += strlen(t);
        g_sink += strlen(m->uri());
        int length = 0;
        g_sink += static_cast<size_t>(m->bodyLength());
        (void)length;
        return 0;
    }
    int OnConnect(int, int, const char*, int) override { return 0; }
    int OnClose(int, int) override { return 0; }
    int OnSetup(int, int, CRTSPPdu* p) override { return Read(p); }
    int OnAnnounce(int, int, CRTSPPdu* p) override { return Read(p); }
    int OnTeardown(int, int, CRTSPPdu* p) override { return Read(p); }
    int OnOptions(int, int, CRTSPPdu* p) override { return Read(p); }
    int OnDescribe(int, int, CRTSPPdu* p) override { return Read(p); }
    int OnPlay(int, int, CRTSPPdu* p) override { return Read(p); }
    int OnPause(int, int, CRTSPPdu* p) override { return Read(p); }
    int OnRecord(int, int, CRTSPPdu* p) override { return Read(p); }
    int OnGetParameter(int, int, CRTSPPdu* p) override { return Read(p); }
    int OnSetParameter(int, int, CRTSPPdu* p) override { return Read(p); }
    int OnResponse(int, int, CRTSPPdu* p) override { return Read(p); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 600000)
        return 0;
    Owner owner;
    const char* d = reinterpret_cast<const char*>(data + 1);
    const int n = static_cast<int>(size - 1);
    int cut = n > 0 ? data[0] * 37 % (n + 1) : 0;
    CRTSPClient plain(&owner);
    plain.OnData(0, 1, d, cut);
    plain.OnData(0, 1, d + cut, n - cut);
    CRTSPStdClient interleaved(&owner);
    interleaved.OnData(0, 1, d, cut);
    interleaved.OnData(0, 1, d + cut, n - cut);
    return 0;
}
