// Bad input reaching the classes of the catalogue through the factory (and
// their parse operations directly): truncated, malformed and oversized
// messages give a failure result or are read as far as they go, never a
// crash or an overrun. Run under the sanitizers by scripts/test.sh.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CuTestUtil.h"
#include "protocol/CFLMessageFactory.h"
#include "protocol/messages/CFLCUGetDomainADSById.h"
#include "protocol/messages/CFLCUGetDomainInfo.h"
#include "protocol/messages/CFLCUGetFile.h"
#include "protocol/messages/CFLCUGetServerList.h"
#include "protocol/messages/CFLCUMatrixControl.h"
#include "protocol/messages/CFLCUMatrixStart.h"
#include "protocol/messages/CFLCUUploadMonitor.h"
#include "protocol/messages/CuRecordList.h"
#include "protocol/messages/CuSizedXmlBody.h"

namespace {

const uint32_t kCodes[] = {41,   42,   43,   46,   47,  44, 48, 66,  156, 173, 174, 323, 324, 45,  49,  50,  94,  98,
                           99,   353,  1000, 1001, 89,  90, 95, 147, 51,  52,  53,  84,  97,  114, 157, 340, 342, 348,
                           1002, 1003, 138,  139,  140, 65, 74, 75,  76,  77,  78,  79,  80,  81,  106, 107, 2262};

std::string nameOf(uint32_t code)
{
    CFLMessageResponse* r = CFLCreateResponse(code);
    char name[32] = {0};
    if (r) {
        r->setOperation(code);
        r->getOperationName(name, sizeof name);
        delete r;
    }
    return name;
}

std::vector<std::string> bodies()
{
    std::vector<std::string> out = {
        "",
        "&&&&",
        "===",
        "<body>",
        "<body><useless>",
        "<?xml version=\"1.0\"?><body><a><b></body>",
        "<body><session>99999999999999999999</session><url>" + std::string(9000, 'u') + "</url></body>",
        "{\"params\":{\"QueryPointList\":[{\"Code\":{}}]}}",
        "{\"params\":{\"QueryPointList\":[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}}",
        std::string("id=1\0&x=2", 9),
        std::string(8192, '<'),
        std::string(8192, '&'),
        std::string(9000, '='),
    };
    cutest::addRandomTexts(out, 5, 40, 9000);
    return out;
}

} // namespace

TEST(CuMalformed, EveryOperationThroughTheFactory)
{
    const std::vector<std::string> junk = bodies();
    size_t made = 0, refused = 0;
    for (uint32_t code : kCodes) {
        std::string name = nameOf(code);
        ASSERT_FALSE(name.empty()) << code;
        SCOPED_TRACE(name);
        for (bool response : {false, true}) {
            auto build = [&](const std::string& body, const char* type, long cl) {
                return response ? cutest::response(name.c_str(), body, type, cl)
                                : cutest::request(name.c_str(), body, type, cl);
            };
            // No blank line after the header: nothing is made.
            std::string head = build("", "text/xml", 0);
            int consumed = 12345;
            EXPECT_EQ(nullptr, CFLMessage::createFromBuffer(head.c_str(), (int)head.size() - 2, consumed));
            EXPECT_EQ(12345, consumed);
            // A body shorter than announced.
            std::string shortBody = build("<body>", "text/xml", 4000);
            int rc = 0;
            CFLMessage* m = cutest::receive(shortBody, rc);
            EXPECT_EQ(nullptr, m);
            EXPECT_TRUE(rc == -1 || rc == -2) << rc;
            for (const std::string& b : junk) {
                for (const char* type : {"text/xml", "application/octet-stream", "application/json"}) {
                    std::string bytes = build(b, type, -1);
                    m = cutest::receive(bytes, rc);
                    EXPECT_TRUE(rc == -1 || rc == -2 || rc > 0) << rc;
                    ++(m ? made : refused);
                    if (m) {
                        EXPECT_EQ((int)bytes.size() - (int)(b.size() > 8192 ? b.size() - 8192 : 0), rc);
                        EXPECT_NE(nullptr, m->http().output());
                        m->release();
                    }
                }
            }
            // Announced lengths beyond anything received.
            for (long cl : {8191L, 8192L, 2147483647L}) {
                std::string bytes = build(std::string(100, 'x'), "text/xml", cl);
                m = cutest::receive(bytes, rc);
                if (m)
                    m->release();
                else
                    EXPECT_TRUE(rc == -1 || rc == -2) << cl;
            }
        }
    }
    // Key=value requests and separate bodies take junk; XML answers refuse most of it.
    EXPECT_GT(made, 1000u);
    EXPECT_GT(refused, 1000u);
}

TEST(CuMalformed, ParseOperationsOnJunk)
{
    for (const std::string& b : bodies()) {
        int len = (int)b.size();
        CFLCUGetServerListResponse list;
        int rc = list.parseBody(b.data(), len, 4);
        EXPECT_TRUE(rc == 0 || rc == -1 || rc == -2);
        CFLCUGetDomainADSByIdResponse ads;
        rc = ads.parseBody(b.data(), len, 16);
        EXPECT_TRUE(rc == 0 || rc == -2);
        CFLCUGetDomainInfoResponse info;
        rc = info.parseBody(b.data(), len);
        EXPECT_TRUE(rc == 0 || rc == -2);
        CFLCUGetFileResponse file;
        rc = file.parseBody(b.data(), len, 14);
        EXPECT_TRUE(rc == 0 || rc == -1 || rc == -2);
        CFLCUUploadMonitorRequest up;
        EXPECT_EQ(0, up.parseBody(b.data(), (uint32_t)len));
        EXPECT_LE(up.getXmlLength(), (uint32_t)len);
        CFLCUMatrixStartRequest start;
        EXPECT_EQ(0, start.parseBody(b.data(), (uint32_t)len));
        EXPECT_LE(start.getTaskLength(), (uint32_t)len);
        CFLCUMatrixControlRequest control;
        EXPECT_EQ(0, control.parseBody(b.data(), (uint32_t)len));
        CuSizedXmlBody sized;
        EXPECT_EQ(0, sized.parseBody(b.data(), (uint32_t)len));
        EXPECT_LE(sized.getSize(), (uint32_t)len);
        std::vector<CuRecordEntry> records;
        EXPECT_EQ(b.size() / 264, CuRecordList::read(b.data(), b.size(), true, records));
    }
}
