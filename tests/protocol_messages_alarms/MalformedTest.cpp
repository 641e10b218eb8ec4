// Bad input reaching the classes of the alarm, area, device, door and
// diagnosis groups through the factory, and their parse operations directly
// on exact-size copies of junk (no terminating zero behind them): a failure
// result or a reading as far as the bytes go, never a crash or an overrun.
// Run under the sanitizers by scripts/test.sh.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../protocol_messages/CuTestUtil.h"
#include "protocol/CFLOperationTable.h"
#include "protocol/messages/CFLCUAlarmTypeQuery.h"
#include "protocol/messages/CFLCUDatetimeTemplateQuery.h"
#include "protocol/messages/CFLCUDownLoadPicFile.h"
#include "protocol/messages/CFLCUEnvQuery.h"
#include "protocol/messages/CFLCUGetDoorAuth.h"
#include "protocol/messages/CFLCUGetPicInfo.h"
#include "protocol/messages/CFLCUModifyDevAreaRelation.h"
#include "protocol/messages/CFLCUQueryAlarmEx.h"
#include "protocol/messages/CFLCUQueryDiagnosisCount.h"
#include "protocol/messages/CFLCUQueryDiagnosisId.h"
#include "protocol/messages/CFLCUQueryDiagnosisInfo.h"
#include "protocol/messages/CFLCUQueryPersonCount.h"
#include "protocol/messages/CFLCURealVideoDiagnosisAlarm.h"
#include "protocol/messages/CFLCUSaveAreaInfo.h"
#include "protocol/messages/CFLCUSaveData.h"
#include "protocol/messages/CFLCUSetElectricNet.h"
#include "protocol/messages/CFLGetIvsAlarmPic.h"
#include "protocol/messages/CFLIvsAlarm.h"
#include "protocol/messages/CFLIvsAlarmPic.h"

namespace {

const uint32_t kCodes[] = {329,  330,  331,  62,   108,  109,  145,  171,  1005, 2192, 115,  134,  168,  169,
                           2210, 2227, 1007, 1010, 1011, 1012, 1013, 1014, 1015, 1016, 1020, 1022, 1023, 132,
                           133,  148,  149,  151,  152,  63,   64,   67,   88,   1009, 1025, 86,   87,   333,
                           1004, 135,  155,  160,  161,  162,  164,  165,  166,  325,  326,  327,  328,  332};

std::vector<std::string> bodies()
{
    std::vector<std::string> out = {
        "",
        "&",
        "&&&&",
        "===",
        "#",
        ":::#",
        "count=99999999999&data=",
        "count=5&data",
        "size=4294967295&xml=",
        "paramsLen=9&paramsData=<Params>&size=99&data=x",
        "paramsLen=1&paramsData=<?xml version=\"1.0\"?><Params><DTTList><DTT/></DTTList></Params>&size=0&data=",
        "<?xml version=\"1.0\"?><PersonInfo count=\"99\"><Person/></PersonInfo>",
        "<DiagnosisInfo count=\"1\"><Diagnosis count=\"5\"><VideoDetection/></Diagnosis></DiagnosisInfo>",
        "<result count=\"1\"><plan/></result>",
        "<body><session>1</session>",
        "99999999",
        "-0000001",
        std::string("\xff\xff\xff\x7f\x10\x00\x00\x00", 8),
        std::string("\x10\x00\x00\x00\xff\xff\xff\xff", 8),
        std::string(9000, '&'),
        std::string(9000, '='),
        std::string(9000, '<'),
        "data=" + std::string(9000, 'd'),
    };
    cutest::addRandomTexts(out, 11, 40, 9000);
    return out;
}

// An exact-size copy: nothing readable behind its last byte.
std::unique_ptr<char[]> exact(const std::string& b)
{
    std::unique_ptr<char[]> p(new char[b.size() ? b.size() : 1]);
    memcpy(p.get(), b.data(), b.size());
    return p;
}

} // namespace

TEST(CuMalformed2, EveryOperationThroughTheFactory)
{
    const std::vector<std::string> junk = bodies();
    for (uint32_t code : kCodes) {
        const char* name = CFLOperationNameOf(code);
        SCOPED_TRACE(name);
        for (bool response : {false, true}) {
            auto build = [&](const std::string& body, const char* type, long cl) {
                return response ? cutest::response(name, body, type, cl) : cutest::request(name, body, type, cl);
            };
            int rc = 0;
            CFLMessage* m = cutest::receive(build("<body>", "text/xml", 4000), rc);
            EXPECT_EQ(nullptr, m);
            EXPECT_TRUE(rc == -1 || rc == -2) << rc;
            for (const std::string& b : junk) {
                for (const char* type : {"text/xml", "application/octet-stream"}) {
                    std::string bytes = build(b, type, -1);
                    m = cutest::receive(bytes, rc);
                    EXPECT_TRUE(rc == -1 || rc == -2 || rc > 0) << rc;
                    if (m)
                        m->release();
                }
            }
            for (long cl : {8191L, 8192L, 2147483647L}) {
                m = cutest::receive(build(std::string(100, 'x'), "text/xml", cl), rc);
                if (m)
                    m->release();
                else
                    EXPECT_TRUE(rc == -1 || rc == -2) << cl;
            }
        }
    }
}

TEST(CuMalformed2, ParseOperationsOnJunk)
{
    for (const std::string& b : bodies()) {
        int len = (int)b.size();
        auto p = exact(b);
        auto in = [](int rc, std::initializer_list<int> allowed) {
            for (int a : allowed)
                if (rc == a)
                    return true;
            return false;
        };
        CFLCUQueryPersonCountResponse persons;
        EXPECT_TRUE(in(persons.parseBody(p.get(), len), {0, -1, -2, -3}));
        CFLCUQueryDiagnosisIdResponse ids;
        EXPECT_TRUE(in(ids.parseBody(p.get(), len), {0, -1, -2, -3}));
        CFLCUQueryDiagnosisCountResponse counts;
        EXPECT_TRUE(in(counts.parseBody(p.get(), len), {0, -1, -2, -3}));
        CFLCUQueryDiagnosisInfoResponse infos;
        EXPECT_TRUE(in(infos.parseBody(p.get(), len), {0, -1, -2, -3}));
        CFLCURealVideoDiagnosisAlarmRequest alarm;
        EXPECT_TRUE(in(alarm.parseBody(p.get(), len), {0, -1, -2, -3}));
        CFLCUQueryAlarmExResponse ex;
        EXPECT_TRUE(in(ex.unpackRecords(p.get(), len), {0, -1}));
        size_t total = 0;
        for (const std::string& r : ex.records)
            total += r.size() + 4;
        EXPECT_LE(total, b.size());
        CFLIvsAlarmRequest ivs;
        EXPECT_EQ(0, ivs.parseBody(p.get(), len));
        EXPECT_LE(ivs.getCount(), (uint32_t)len);
        CFLIvsAlarmPicRequest pic;
        EXPECT_EQ(0, pic.parseBody(p.get(), len));
        EXPECT_LE(pic.pictureLen, len);
        CFLGetIvsAlarmPicResponse got;
        EXPECT_TRUE(in(got.parseBody(p.get(), len), {0, -1, -2}));
        EXPECT_LE(got.pictureLen + got.extraLen, len);
        CFLCUGetPicInfoResponse copying;
        EXPECT_EQ(0, copying.parseBody((const char*)p.get(), len));
        CFLCUDownLoadPicFileResponse file;
        EXPECT_EQ(0, file.parseBody((const char*)p.get(), len));
        {
            auto q = exact(b);
            CFLCUModifyDevAreaRelationRequest inPlace;
            EXPECT_EQ(0, inPlace.parseBody(q.get(), len));
        }
        {
            auto q = exact(b);
            CFLCUSaveAreaInfoRequest area;
            EXPECT_EQ(0, area.parseBody(q.get(), len));
        }
        {
            auto q = exact(b);
            CFLCUSaveDataRequest data;
            EXPECT_EQ(0, data.parseBody(q.get(), len));
        }
        CFLCUDatetimeTemplateQueryResponse dtt;
        EXPECT_LE(dtt.parseBody(p.get(), len), 0);
        CFLCUAlarmTypeQueryResponse types;
        EXPECT_LE(types.parseBody(p.get(), len), 0);
        CFLCUEnvQueryResponse env;
        EXPECT_LE(env.parseBody(p.get(), len), 0);
        CFLCUGetDoorAuthResponse auth;
        EXPECT_LE(auth.parseBody(p.get(), len), 0);
        CFLCUSetElectricNetRequest net;
        EXPECT_LE(net.parseBody(p.get(), len), 0);
    }
}
