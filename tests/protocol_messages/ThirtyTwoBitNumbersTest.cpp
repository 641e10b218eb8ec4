// Unsigned 32-bit numbers of received bodies, read as strtoul of a 32-bit
// unsigned long reads them: past 4294967295, of either sign, they stop there;
// a smaller negative one wraps. Bytes written by hand, one message of each
// reader kind.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CuTestUtil.h"
#include "protocol/ProtocolText.h"
#include "protocol/messages/CFLAddClient.h"
#include "protocol/messages/CFLCUPoint.h"
#include "protocol/messages/CFLCUPtz.h"
#include "protocol/messages/CFLDeleteRecord.h"
#include "protocol/messages/CFLGrantClient.h"

namespace {

struct Text {
    const char* text;
    uint32_t value;
};

const Text kTexts[] = {
    {"0", 0u},
    {"4294967295", 4294967295u},
    {"4294967296", 4294967295u},
    {"99999999999", 4294967295u},
    {"18446744073709551617", 4294967295u},
    {"-1", 4294967295u},
    {"-4294967295", 1u},
    {"-4294967296", 4294967295u},
    {"-99999999999", 4294967295u},
    {" +12abc", 12u},
    {"", 0u},
    {"x", 0u},
};

// A received message and where it keeps the number read.
struct Reader {
    const char* name;
    std::function<std::string(const std::string&)> bytes;
    std::function<uint32_t(CFLMessage*)> value;
};

template <class M>
uint32_t Of(CFLMessage* m, uint32_t M::*field)
{
    M* typed = dynamic_cast<M*>(m);
    return typed ? typed->*field : 0xDEADu;
}

const Reader kReaders[] = {
    {"cuPtz (key=value)", [](const std::string& n) { return cutest::request("cuPtz", "channelno=" + n + "&cmd=1"); },
     [](CFLMessage* m) { return Of(m, &CFLCUPtzRequest::channelno); }},
    {"cuPrePoint (key=value)",
     [](const std::string& n) { return cutest::request("cuPrePoint", "channelno=" + n + "&type=1"); },
     [](CFLMessage* m) { return Of(m, &CFLCUPointRequest::channelno); }},
    {"dmsGrantClient (grant)",
     [](const std::string& n) { return cutest::request("dmsGrantClient", "id=1&clientid=" + n + "&level=2"); },
     [](CFLMessage* m) { return Of(m, &CFLGrantClientRequest::clientid); }},
    {"addClient (key=value)",
     [](const std::string& n) { return cutest::request("addClient", "clientport=1&token=" + n + "&clientname=c"); },
     [](CFLMessage* m) { return Of(m, &CFLAddClientRequest::token); }},
    {"deleteRecord (key=value)",
     [](const std::string& n) { return cutest::request("deleteRecord", "id=1&dbId=" + n + "&filename=f"); },
     [](CFLMessage* m) { return Of(m, &CFLDeleteRecordRequest::dbId); }},
    {"addClient answer (XML)",
     [](const std::string& n) {
         return cutest::response("addClient",
                                 "<body><clientSessionId>" + n + "</clientSessionId><token>1</token></body>");
     },
     [](CFLMessage* m) { return Of(m, &CFLAddClientResponse::clientSessionId); }},
};

} // namespace

TEST(ThirtyTwoBitNumbers, EveryReaderStopsAtTheLargestNumber)
{
    for (const Reader& r : kReaders) {
        for (const Text& t : kTexts) {
            // An XML element without text leaves its number unchanged.
            if (!*t.text && std::string(r.name).find("XML") != std::string::npos)
                continue;
            int rc = 0;
            CFLMessage* m = cutest::receive(r.bytes(t.text), rc);
            ASSERT_NE(nullptr, m) << r.name << " " << t.text;
            EXPECT_EQ(t.value, r.value(m)) << r.name << " \"" << t.text << "\"";
            m->release();
        }
    }
}

TEST(ThirtyTwoBitNumbers, TheConversionAsTheCLibraryOfThePlatformReadsIt)
{
    for (const Text& t : kTexts)
        EXPECT_EQ(t.value, protocol_text::strtoul32(t.text)) << t.text;
    EXPECT_EQ(0u, protocol_text::strtoul32(nullptr));
    EXPECT_EQ(7u, protocol_text::strtoul32("\t\n 7 8"));
}
