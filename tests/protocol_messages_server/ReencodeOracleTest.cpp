// Every operation's request and answer classes, fed the seed bodies of the
// catalogue fuzzer through the factory: what decodes encodes again into a
// message of the same class whose own encoding has the same body.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "protocol/CFLGenericRequest.h"
#include "protocol/CFLGenericResponse.h"
#include "protocol/CFLMessage.h"
#include "protocol/CFLMessageRequest.h"
#include "protocol/CFLOperationTable.h"
#include "protocol/HTTPCommon.h"

namespace {

std::string message(const char* op, const std::string& body, bool answer, const char* type)
{
    std::string head =
        answer ? std::string("HTTP/1.1 200 OK\r\n") : std::string("POST http://127.0.0.1:9000/") + op + " HTTP/1.1\r\n";
    head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    if (type)
        head += std::string("Content-Type: ") + type + "\r\n";
    return head + "CFL_Asynch:operation=" + op + "&session=1&sequence=9&unit=CMS&id=0\r\n\r\n" + body;
}

std::string encoded(CFLMessage& m)
{
    if (auto* r = dynamic_cast<CFLMessageRequest*>(&m))
        r->setServer("127.0.0.1", 9000);
    if (m.encode() != 0 || m.http().contentLength() >= (int)HTTPCommon::kBodySize)
        return std::string();
    int length = 0;
    const char* out = m.http().output(length);
    return out && length > 0 ? std::string(out, (size_t)length) : std::string();
}

std::string bodyOf(const std::string& w)
{
    size_t p = w.find("\r\n\r\n");
    return p == std::string::npos ? std::string() : w.substr(p + 4);
}

CFLMessage* decoded(const std::string& bytes)
{
    int rc = 0;
    CFLMessage* m = CFLMessage::createFromBuffer(bytes.data(), int(bytes.size()), rc);
    if (m && rc <= 0) {
        m->release();
        return nullptr;
    }
    if (m)
        m->addRef();
    return m;
}

// The bodies the seeds of fuzz/catalogue_bodies/corpus carry; here the first byte picks the content type.
const std::string kSeeds[] = {
    std::string("\x01id=1&cameraid=c&session=2&useless=u"),
    std::string(1, '\0') + "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n    <session>1</session>\n"
                           "    <url>u</url>\n    <useless></useless>\n</body>\n",
    std::string("\x02<ISCSI count=\"1\"><ISCSIList devid=\"d\" channelno=\"1\" streamtype=\"0\" streamid=\"7\" "
                "begintime=\"0\" endtime=\"0\" diskuuid=\"\" filename=\"f\" totalsize=\"-1\"/></ISCSI>"),
    std::string("\x01msgtype=5&size=3&data=xyz"),
    std::string("\x01") + "AlarmID=a&AlarmID=&AlarmID=b&recordDBID=-3&alarmTime=4",
};

} // namespace

TEST(ReencodeOracle, SeedBodiesSurviveTheTripInEveryClass)
{
    int count = 0;
    const CFLOperationEntry* table = CFLGetOperationTable(count);
    int seed = 0;
    for (const std::string& input : kSeeds) {
        ++seed;
        static const char* const kTypes[] = {"text/xml", "application/octet-stream", nullptr};
        const char* type = kTypes[(unsigned char)input[0] % 3];
        std::string body = input.substr(1);
        for (int i = 1; i < count; ++i) {
            for (bool answer : {false, true}) {
                SCOPED_TRACE(std::to_string(seed) + " " + table[i].name + (answer ? " answer" : " request"));
                CFLMessage* m = decoded(message(table[i].name, body, answer, type));
                if (!m)
                    continue;
                if (!dynamic_cast<CFLGenericRequest*>(m) && !dynamic_cast<CFLGenericResponse*>(m)) {
                    std::string once = encoded(*m);
                    if (!once.empty()) {
                        CFLMessage* again = decoded(once);
                        ASSERT_TRUE(again) << once;
                        EXPECT_EQ(typeid(*m).name(), typeid(*again).name());
                        std::string twice = encoded(*again);
                        EXPECT_EQ(bodyOf(once), bodyOf(twice));
                        again->release();
                    }
                }
                m->release();
            }
        }
    }
}
