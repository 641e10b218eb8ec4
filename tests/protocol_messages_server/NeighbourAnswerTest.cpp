// Answers of the burner, encode plan, face, intelligent-video and focus
// queries and the meter data report: bodies written out by hand, round trips
// with distinct values, and malformed or cut bodies refused.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <typeinfo>

#include "../protocol_messages_requests/MessageTestKit.h"
#include "SsRoundTrip.h"
#include "protocol/CFLMessageFactory.h"
#include "protocol/CFLOperationTable.h"
#include "protocol/messages/CFLAllDeviceStatus.h"
#include "protocol/messages/CFLCUDetectFace.h"
#include "protocol/messages/CFLCUDoFindFace.h"
#include "protocol/messages/CFLCUDoFindIvsfAlarm.h"
#include "protocol/messages/CFLCUFaceData.h"
#include "protocol/messages/CFLCUGetDevBurnerCDState.h"
#include "protocol/messages/CFLCUGetDevBurnerInfo.h"
#include "protocol/messages/CFLCUGetEncodePlan.h"
#include "protocol/messages/CFLCUGetFocuseControlValue.h"
#include "protocol/messages/CFLCUSetBurnRecordStatus.h"
#include "protocol/messages/CFLCUStartFindIvsfAlarm.h"
#include "protocol/messages/CFLMCDReportDevData.h"

namespace {

template <class M>
M* decoded(const std::string& bytes, int& rc)
{
    CFLMessage* m = cutest::receive(bytes, rc);
    M* got = dynamic_cast<M*>(m);
    if (!got && m)
        m->release();
    return got;
}

// A received answer with another status line.
std::string withStatus(std::string bytes, const char* statusLine)
{
    return std::string(statusLine) + bytes.substr(bytes.find("\r\n"));
}

const std::string kOctet = "Content-Type: application/octet-stream\r\n";

} // namespace

TEST(NeighbourAnswer, EachOperationDecodesIntoItsOwnClass)
{
    struct Case {
        const char* op;
        bool answer;
        const std::type_info& type;
    } cases[] = {
        {"CU_GetDevBurnerInfo", true, typeid(CFLCUGetDevBurnerInfoResponse)},
        {"CU_GetDevBurnerCDState", true, typeid(CFLCUGetDevBurnerCDStateResponse)},
        {"CU_GetEncodePlan", true, typeid(CFLCUGetEncodePlanResponse)},
        {"CU_SET_BurnRecordStatus", true, typeid(CFLCUSetBurnRecordStatusResponse)},
        {"CU_DoFindFace", true, typeid(CFLCUDoFindFaceResponse)},
        {"CU_DetectFace", true, typeid(CFLCUDetectFaceResponse)},
        {"CU_DoFindIvsfAlarm", true, typeid(CFLCUDoFindIvsfAlarmResponse)},
        {"CU_GetIvsfAlarmPic", true, typeid(CFLCUGetIvsfAlarmPicResponse)},
        {"CU_StartFindFace", true, typeid(CFLCUStartFindFaceReponese)},
        {"CU_StartFindIvsfAlarm", true, typeid(CFLCUStartFindIvsfAlarmResponse)},
        {"getFocuseControlValue", true, typeid(CFLCUGetFocuseControlValueResponse)},
        {"mcdReportDevData", false, typeid(CFLMCDReportDevDataRequest)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        const uint32_t code = CFLOperationCodeOf(c.op);
        ASSERT_NE(0u, code);
        CFLMessage* m = c.answer ? static_cast<CFLMessage*>(CFLCreateResponse(code))
                                 : static_cast<CFLMessage*>(CFLCreateRequest(code));
        ASSERT_TRUE(m);
        EXPECT_EQ(c.type, typeid(*m));
        EXPECT_EQ(code, m->operation());
        m->release();
    }
}

TEST(NeighbourAnswer, BurnerListPairs)
{
    CFLCUGetDevBurnerInfoResponse m;
    m.entries.resize(2);
    m.entries[0].burnerId = 1;
    m.entries[0].param1 = 2;
    m.entries[0].param2 = -3;
    m.entries[0].param3 = 4;
    strcpy(m.entries[0].burnerName, "cd left");
    m.entries[1].burnerId = 7;
    strcpy(m.entries[1].burnerName, "cd right");
    const std::string body = "count=2&burnerId_1=1&param1_1=2&param2_1=-3&param3_1=4&burnerName_1=cd left"
                             "&burnerId_2=7&param1_2=0&param2_2=0&param3_2=0&burnerName_2=cd right";
    const std::string bytes = msgkit::encoded(m);
    EXPECT_EQ(body, cutest::bodyOf(bytes));
    EXPECT_NE(std::string::npos, bytes.find(kOctet)) << bytes;

    // From the device: pairs in any order, unknown keys ignored.
    int rc = 0;
    const std::string wire = cutest::response(
        "CU_GetDevBurnerInfo", "burnerName_1=dvd&x=1&burnerId_1=9&param3_1=5&count=1", "application/octet-stream");
    CFLCUGetDevBurnerInfoResponse* got = decoded<CFLCUGetDevBurnerInfoResponse>(wire, rc);
    ASSERT_TRUE(got);
    EXPECT_EQ(int(wire.size()), rc);
    ASSERT_EQ(1u, got->entries.size());
    EXPECT_EQ(9, got->entries[0].burnerId);
    EXPECT_EQ(5, got->entries[0].param3);
    EXPECT_STREQ("dvd", got->entries[0].burnerName);
    got->release();
}

TEST(NeighbourAnswer, DiscStateAndEncodePlanBodies)
{
    CFLCUGetDevBurnerCDStateResponse s;
    CuFieldSet fs;
    s.bind(fs);
    for (size_t i = 0; i < fs.size(); ++i)
        CuFieldSet::assign(fs[i], std::to_string(i + 1).c_str());
    EXPECT_EQ("_burnerId=1&_burnerState=2&_romType=3&_operationType=4&_processState=5&_startTime=6&_elapsedTime=7"
              "&_totalSpace=8&_remainSpace=9&_burned=10&_channelMask=11&_emMode=12&_emPack=13",
              cutest::bodyOf(msgkit::encoded(s)));

    CFLCUGetEncodePlanResponse p;
    p._encodeType = "H.264";
    p._bitRate = 2048;
    p.encodeTypes = {"H.264", "H.265 & more"};
    const std::string doc = msgkit::kXmlDecl + "<body>\n"
                                               "  <_encodeType>H.264</_encodeType>\n"
                                               "  <_bitRate>2048</_bitRate>\n"
                                               "  <EncodeTypes>\n"
                                               "    <encodeType>H.264</encodeType>\n"
                                               "    <encodeType>H.265 &amp; more</encodeType>\n"
                                               "  </EncodeTypes>\n"
                                               "</body>\n";
    const std::string bytes = msgkit::encoded(p);
    EXPECT_EQ(doc, cutest::bodyOf(bytes));
    int rc = 0;
    CFLCUGetEncodePlanResponse* got =
        decoded<CFLCUGetEncodePlanResponse>(cutest::response("CU_GetEncodePlan", doc), rc);
    ASSERT_TRUE(got);
    EXPECT_LT(0, rc);
    EXPECT_EQ("H.264", got->_encodeType);
    EXPECT_EQ(2048, got->_bitRate);
    EXPECT_EQ(p.encodeTypes, got->encodeTypes);
    got->release();

    // An empty list is kept as one.
    const std::string none = "<body><_encodeType>x</_encodeType><_bitRate>1</_bitRate><EncodeTypes/></body>";
    got = decoded<CFLCUGetEncodePlanResponse>(cutest::response("CU_GetEncodePlan", none), rc);
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->encodeTypes.empty());
    got->release();
}

TEST(NeighbourAnswer, SmallKeyValueAnswers)
{
    CFLCUGetFocuseControlValueResponse f;
    f.focus = 1.5f;
    f.zoom = 2.25f;
    f.statue = 1;
    EXPECT_EQ("focus=1.500000&zoom=2.250000&statue=1", cutest::bodyOf(msgkit::encoded(f)));

    CFLCUStartFindIvsfAlarmResponse a;
    a._querySequence = 12;
    a._totalCount = 300;
    EXPECT_EQ("_querySequence=12&_totalCount=300", cutest::bodyOf(msgkit::encoded(a)));

    CFLCUSetBurnRecordStatusResponse b;
    strcpy(b.deviceId, "d9");
    strcpy(b.status, "done");
    b.remainSpace = -1;
    EXPECT_EQ("deviceId=d9&burnerName=&status=done&totalSpace=0&remainSpace=-1&reserved=0",
              cutest::bodyOf(msgkit::encoded(b)));

    int rc = 0;
    CFLCUStartFindFaceReponese* got = decoded<CFLCUStartFindFaceReponese>(
        cutest::response("CU_StartFindFace", "_totalCount=5&_querySequence=-1", "application/octet-stream"), rc);
    ASSERT_TRUE(got);
    EXPECT_EQ(-1, got->_querySequence);
    EXPECT_EQ(5, got->_totalCount);
    got->release();
}

TEST(NeighbourAnswer, DataAnswersCarryTheirBlock)
{
    CFLCUDoFindFaceResponse m;
    m.setData("a&b=c");
    ASSERT_EQ(0, m.buildBody());
    EXPECT_EQ("count=5&data=a&b=c", m.builtBody());
    const std::string head = msgkit::encoded(m);
    EXPECT_EQ("", cutest::bodyOf(head));
    EXPECT_NE(std::string::npos, head.find(kOctet)) << head;

    struct Case {
        const char* body;
        int expect;
        const char* data;
    } cases[] = {
        {"count=5&data=a&b=c", 5, "a&b=c"},
        {"count=0&data=", 0, ""},
        {"count=3&data=abcdef", 3, "abc"}, // past the count: dropped
        {" count = 2 &data=xy", 2, "xy"},  // key and count trimmed
        {"count=6&data=abc", -1, ""},      // fewer bytes than said
        {"data=abc", -1, ""},              // no count
        {"count=&data=abc", -1, ""},       // empty count
        {"count=3x&data=abc", -1, ""},     // no whole number
        {"count=-1&data=abc", -1, ""},     // negative
        {"", -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        CFLCUGetIvsfAlarmPicResponse r;
        EXPECT_EQ(c.expect, r.parseBody(c.body, int(strlen(c.body))));
        EXPECT_EQ(c.data, r.data());
    }
    CFLCUDetectFaceResponse r;
    EXPECT_EQ(-1, r.parseBody(nullptr, 4));
}

TEST(NeighbourAnswer, MeterReportPairs)
{
    CFLMCDReportDevDataRequest m;
    strcpy(m.id, "mcd1");
    m.items.resize(1);
    CFLMCDReportDevDataRequest::Item& it = m.items[0];
    strcpy(it.text1, "m1");
    strcpy(it.text2, "kWh");
    it.value = 5000000000LL;
    it.number1 = 3;
    it.number2 = -4;
    strcpy(it.data, "12.5");
    strcpy(it.text3, "ok");
    const std::string body =
        "id=mcd1&count=1&text1_1=m1&text2_1=kWh&value_1=5000000000&number1_1=3&number2_1=-4&data_1=12.5&text3_1=ok";
    const std::string bytes = msgkit::encoded(m);
    EXPECT_EQ(body, cutest::bodyOf(bytes));

    int rc = 0;
    CFLMCDReportDevDataRequest* got = decoded<CFLMCDReportDevDataRequest>(
        cutest::request("mcdReportDevData",
                        "count=2&id=m&data_2=" + std::string(2000, 'x') + "&text1_2=b&text1_1=a&value_1=-2"),
        rc);
    ASSERT_TRUE(got);
    ASSERT_EQ(2u, got->items.size());
    EXPECT_STREQ("a", got->items[0].text1);
    EXPECT_EQ(-2, got->items[0].value);
    EXPECT_STREQ("b", got->items[1].text1);
    EXPECT_EQ(1023u, strlen(got->items[1].data));
    got->release();
}

TEST(NeighbourAnswer, MalformedAndCutBodiesAreRefused)
{
    struct Case {
        const char* what;
        std::string bytes;
        bool answer;
    } cases[] = {
        {"burner list cut short",
         cutest::response("CU_GetDevBurnerInfo", "count=1&burnerId_1=1", "application/octet-stream", 90), true},
        {"disc state without burner", cutest::response("CU_GetDevBurnerCDState", "_burnerState=1", nullptr), true},
        {"disc state cut short", cutest::response("CU_GetDevBurnerCDState", "_burnerId=1", nullptr, 40), true},
        {"encode plan not xml", cutest::response("CU_GetEncodePlan", "<body><_encodeType>a</_enc"), true},
        {"encode plan without list",
         cutest::response("CU_GetEncodePlan", "<body><_encodeType>a</_encodeType><_bitRate>1</_bitRate></body>"), true},
        {"encode plan without bit rate",
         cutest::response("CU_GetEncodePlan", "<body><_encodeType>a</_encodeType><EncodeTypes/></body>"), true},
        {"focus without zoom", cutest::response("getFocuseControlValue", "focus=1.0&statue=0", nullptr), true},
        {"focus empty", cutest::response("getFocuseControlValue", "", nullptr), true},
        {"query start without count", cutest::response("CU_StartFindIvsfAlarm", "_querySequence=1", nullptr), true},
        {"query start cut short", cutest::response("CU_StartFindFace", "_querySequence=1&_totalCount=2", nullptr, 99),
         true},
        {"burn status answer without device", cutest::response("CU_SET_BurnRecordStatus", "status=x", nullptr), true},
        {"data answer cut short", cutest::response("CU_DoFindFace", "count=4&da", nullptr, 200), true},
        {"meter report without id", cutest::request("mcdReportDevData", "count=0"), false},
        {"meter report shorter than its count", cutest::request("mcdReportDevData", "id=a&count=3&text1_1=x&text1_2=y"),
         false},
        {"meter report cut short", cutest::request("mcdReportDevData", "id=a&count=0", nullptr, 64), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        size_t op = c.bytes.find("operation=") + 10;
        const std::string name = c.bytes.substr(op, c.bytes.find('&', op) - op);
        const uint32_t code = CFLOperationCodeOf(name.c_str());
        CFLMessage* m = c.answer ? static_cast<CFLMessage*>(CFLCreateResponse(code))
                                 : static_cast<CFLMessage*>(CFLCreateRequest(code));
        ASSERT_TRUE(m);
        const int rc = m->decode(c.bytes.data(), int(c.bytes.size()));
        // A data answer's body is read apart: its header waits for the rest.
        EXPECT_TRUE(rc == -1 || (rc == -2 && name == "CU_DoFindFace")) << rc;
        m->release();
    }
}

// A whole burner answer whose entries do not read is still an answer (so
// its request can be told), with no entries and a negative body result.
TEST(NeighbourAnswer, BurnerListsThatDoNotReadAreToldApart)
{
    struct Case {
        const char* what;
        const char* body;
    } cases[] = {
        {"without count", "burnerId_1=1"},
        {"shorter than its count", "count=2&burnerId_1=1&burnerName_2=x"},
        {"no pairs at all", "no entries here"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int rc = 0;
        const std::string wire = cutest::response("CU_GetDevBurnerInfo", c.body, "application/octet-stream");
        CFLCUGetDevBurnerInfoResponse* got = decoded<CFLCUGetDevBurnerInfoResponse>(wire, rc);
        ASSERT_TRUE(got);
        EXPECT_EQ(int(wire.size()), rc);
        EXPECT_EQ(-1, got->bodyResult);
        EXPECT_TRUE(got->entries.empty());
        EXPECT_EQ(0u, got->count);
        got->release();
    }
    int rc = 0;
    const std::string good =
        cutest::response("CU_GetDevBurnerInfo", "count=1&burnerId_1=4", "application/octet-stream");
    CFLCUGetDevBurnerInfoResponse* got = decoded<CFLCUGetDevBurnerInfoResponse>(good, rc);
    ASSERT_TRUE(got);
    EXPECT_EQ(1, got->bodyResult);
    got->release();
}

TEST(NeighbourAnswer, RefusalsReachTheCallerWhateverTheirBody)
{
    const char* ops[] = {"CU_GetDevBurnerInfo", "CU_GetDevBurnerCDState", "getFocuseControlValue",
                         "CU_StartFindIvsfAlarm", "CU_GetEncodePlan"};
    for (const char* op : ops) {
        SCOPED_TRACE(op);
        const std::string bytes = withStatus(cutest::response(op, "", nullptr), "HTTP/1.1 421 Not Here");
        int rc = 0;
        CFLMessage* m = cutest::receive(bytes, rc);
        ASSERT_TRUE(m);
        EXPECT_EQ(int(bytes.size()), rc);
        EXPECT_EQ(421, static_cast<CFLMessageResponse*>(m)->statusCode());
        m->release();
    }
}

TEST(NeighbourAnswer, RoundTrips)
{
    {
        CFLCUGetDevBurnerCDStateResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLCUGetFocuseControlValueResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLCUStartFindFaceReponese m;
        sstest::roundTrip(m);
    }
    {
        CFLCUStartFindIvsfAlarmResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLCUSetBurnRecordStatusResponse m;
        sstest::roundTrip(m);
    }
    {
        CFLCUGetEncodePlanResponse m;
        sstest::roundTrip(m);
    }
}

TEST(NeighbourAnswer, ListRoundTripsKeepEveryEntry)
{
    // Far more entries than one field set holds.
    CFLAllDeviceStatusRequest all;
    CFLCUGetDevBurnerInfoResponse burners;
    CFLMCDReportDevDataRequest meters;
    for (int i = 0; i < 60; ++i) {
        CFLAllDeviceStatusRequest::Entry e;
        snprintf(e.devId, sizeof e.devId, "dev%d", i);
        e.status = uint32_t(i % 3);
        all.entries.push_back(e);
        CFLCUGetDevBurnerInfoResponse::Entry b;
        b.burnerId = i;
        b.param1 = i + 100;
        b.param2 = -i;
        b.param3 = i * 7;
        snprintf(b.burnerName, sizeof b.burnerName, "b%d", i);
        burners.entries.push_back(b);
        if (i < 20) {
            CFLMCDReportDevDataRequest::Item t;
            snprintf(t.text1, sizeof t.text1, "t%d", i);
            t.value = int64_t(i) << 33;
            t.number2 = -i;
            snprintf(t.data, sizeof t.data, "d%d", i);
            meters.items.push_back(t);
        }
    }
    all.count = uint32_t(all.entries.size());
    strcpy(meters.id, "m");

    int rc = 0;
    CFLAllDeviceStatusRequest* a = decoded<CFLAllDeviceStatusRequest>(msgkit::encoded(all), rc);
    ASSERT_TRUE(a);
    ASSERT_EQ(60u, a->entries.size());
    for (int i = 0; i < 60; ++i) {
        EXPECT_STREQ(all.entries[i].devId, a->entries[i].devId);
        EXPECT_EQ(all.entries[i].status, a->entries[i].status);
    }
    a->release();

    CFLCUGetDevBurnerInfoResponse* b = decoded<CFLCUGetDevBurnerInfoResponse>(msgkit::encoded(burners), rc);
    ASSERT_TRUE(b);
    ASSERT_EQ(60u, b->entries.size());
    for (int i = 0; i < 60; ++i) {
        EXPECT_EQ(i, b->entries[i].burnerId);
        EXPECT_EQ(i + 100, b->entries[i].param1);
        EXPECT_EQ(-i, b->entries[i].param2);
        EXPECT_EQ(i * 7, b->entries[i].param3);
        EXPECT_STREQ(burners.entries[i].burnerName, b->entries[i].burnerName);
    }
    b->release();

    CFLMCDReportDevDataRequest* t = decoded<CFLMCDReportDevDataRequest>(msgkit::encoded(meters), rc);
    ASSERT_TRUE(t);
    ASSERT_EQ(20u, t->items.size());
    for (int i = 0; i < 20; ++i) {
        EXPECT_STREQ(meters.items[i].text1, t->items[i].text1);
        EXPECT_EQ(meters.items[i].value, t->items[i].value);
        EXPECT_EQ(-i, t->items[i].number2);
        EXPECT_STREQ(meters.items[i].data, t->items[i].data);
    }
    t->release();

    // A list that does not fit the body is refused, not cut.
    meters.items.assign(10, CFLMCDReportDevDataRequest::Item());
    for (auto& item : meters.items)
        memset(item.data, 'x', sizeof item.data - 1);
    msgkit::encoded(meters, -1);

    // Data answers keep a block of any size.
    CFLCUDoFindIvsfAlarmResponse d;
    d.setData(std::string(20000, 'q') + "&=\r\n");
    ASSERT_EQ(0, d.buildBody());
    CFLCUDoFindIvsfAlarmResponse back;
    EXPECT_EQ(20004, back.parseBody(d.builtBody().data(), int(d.builtBody().size())));
    EXPECT_EQ(d.data(), back.data());
}

TEST(NeighbourAnswer, ATextCutToItsFieldKeepsNoBlankAtItsEnd)
{
    // "_deviceId" holds 63 characters: the cut falls on the blank.
    int rc = 0;
    const std::string wire =
        cutest::request("CU_GetDevBurnerCDState", "_deviceId=" + std::string(62, 'd') + " \tnext&_burnerId=2");
    CFLCUGetDevBurnerCDStateRequest* got = decoded<CFLCUGetDevBurnerCDStateRequest>(wire, rc);
    ASSERT_TRUE(got);
    EXPECT_EQ(std::string(62, 'd'), got->_deviceId);
    EXPECT_EQ(2u, got->_burnerId);
    got->release();
}
