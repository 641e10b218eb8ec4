// PTZ and peripheral-device requests of the central server client: the bytes
// each SDK request sends, and how each answer fills the SDK record.
#include "RequestFixture.h"
#include "model/DGroupParser.h"
#include "sdk/Src/PavoRecordsPec.h"
#include "sdk/Src/PavoRecordsPtz.h"
#include "sdk/Src/PavoRet.h"
#include <cstring>

using namespace cmstest;
using namespace Pavo;

namespace {

const char* kOrg = R"XML(<?xml version="1.0" encoding="utf-8"?>
<Organization>
  <Department coding="001" name="HQ" modifytime="1700000000">
    <Device id="D1"/>
  </Department>
  <Devices>
    <Device id="D1" type="65537" name="Gate" status="1">
      <UnitNodes type="1" index="0" channelnum="2">
        <Channel id="D1$1$0$1" name="Gate left" channelType="1" status="1"/>
        <Channel id="D1$1$0$2" name="Gate right" channelType="1" status="1"/>
      </UnitNodes>
    </Device>
  </Devices>
</Organization>
)XML";

class PtzRequests : public RequestFixture {
protected:
    void SetUp() override
    {
        RequestFixture::SetUp();
        Quiet({"cuQueryPoint", "queryPointTime", "cuLoadCruise", "cuSaveCruise", "cuQueryLogPoints", "cuSaveCarInfo",
               "cuQueryCarInfo", "CU_GeneralMessage"});
        LogIn();
        std::string doc = kOrg;
        ASSERT_EQ(0, entity->GetGroupParser(2)->LoadBuffer(&doc[0], int(doc.size()), 0));
    }
};

// One binary entry: number byte, fixed texts padded with zero bytes.
std::string Entry(uint8_t number, const std::string& mark, std::initializer_list<std::string> texts)
{
    std::string e(1, char(number));
    e += mark + std::string(3 - mark.size(), '\0');
    for (const std::string& t : texts)
        e += t + std::string(32 - t.size(), '\0');
    return e;
}

} // namespace

TEST_F(PtzRequests, PresetsOfAChannel)
{
    Request sent;
    Seen reply;
    std::string body = Entry(1, "ab", {"Home"}) + Entry(7, "xyz", {std::string(32, 'N')});
    ASSERT_EQ(72u, body.size());
    ASSERT_TRUE(Exchange<PtzPointQueryMsg>(
        204, [](PtzPointQueryMsg& m) { strcpy(m.szCameraId, "D1$1$0$2"); }, "cuQueryPoint",
        [&](const Request& r) { return Ok(r, body, "application/octet-stream"); }, sent, reply));
    EXPECT_EQ(Addressed("cuQueryPoint"), RequestLine(sent));
    EXPECT_EQ("clientid=0&channelno=2&cameraid=&devid=D1", sent.body);
    EXPECT_EQ(0, reply.result);
    PtzPointQueryMsg* r = dynamic_cast<PtzPointQueryMsg*>(reply.record.get());
    ASSERT_NE(nullptr, r);
    ASSERT_EQ(2, r->nPointCount);
    EXPECT_EQ(1, r->stPoints[0].number);
    EXPECT_EQ(std::string("ab\0", 3), std::string(r->stPoints[0].text, 3));
    EXPECT_STREQ("Home", r->stPoints[0].name);
    EXPECT_EQ(7, r->stPoints[1].number);
    EXPECT_EQ("xyz", std::string(r->stPoints[1].text, 3));
    EXPECT_EQ(std::string(32, 'N'), std::string(r->stPoints[1].name, 32));
}

TEST_F(PtzRequests, UnknownChannelSendsNothing)
{
    int before = server.Count("cuQueryPoint") + server.Count("queryPointTime") + server.Count("cuLoadCruise") +
                 server.Count("cuSaveCruise");
    Seen reply;
    ASSERT_TRUE(Ask<PtzPointQueryMsg>(
        204, [](PtzPointQueryMsg& m) { strcpy(m.szCameraId, "D9$1$0$1"); }, reply));
    EXPECT_EQ(PAVO_RET_UNKNOW_CHANNEL, reply.result);
    ASSERT_TRUE(Ask<TimePtzPointQueryMsg>(
        205, [](TimePtzPointQueryMsg& m) { strcpy(m.szCameraId, "D1$1$0$9"); }, reply));
    EXPECT_EQ(PAVO_RET_UNKNOW_CHANNEL, reply.result);
    ASSERT_TRUE(Ask<PtzCruiseQueryMsg>(
        208, [](PtzCruiseQueryMsg&) {}, reply));
    EXPECT_EQ(PAVO_RET_UNKNOW_CHANNEL, reply.result);
    ASSERT_TRUE(Ask<PtzSaveCruiseMsg>(
        209, [](PtzSaveCruiseMsg& m) { strcpy(m.szCameraId, "X"); }, reply));
    EXPECT_EQ(PAVO_RET_UNKNOW_CHANNEL, reply.result);
    EXPECT_EQ(before, server.Count("cuQueryPoint") + server.Count("queryPointTime") + server.Count("cuLoadCruise") +
                          server.Count("cuSaveCruise"));
}

TEST_F(PtzRequests, TimedPresetsCountWholeEntries)
{
    struct Case {
        int entries;
        int extra;
        int kept;
    } cases[] = {{2, 50, 2}, {0, 99, 0}, {130, 0, 128}};
    for (const Case& c : cases) {
        std::string body;
        for (int i = 0; i < c.entries; ++i)
            body += Entry(uint8_t(i + 1), "p", {"Gate " + std::to_string(i), "08:00:00", "18:30:00"});
        body += std::string(c.extra, 'z');
        Request sent;
        Seen reply;
        ASSERT_TRUE(Exchange<TimePtzPointQueryMsg>(
            205,
            [](TimePtzPointQueryMsg& m) {
                strcpy(m.szCameraId, "D1$1$0$1");
                m.nPointCount = 99;
            },
            "queryPointTime", [&](const Request& r) { return Ok(r, body, "application/octet-stream"); }, sent, reply))
            << c.entries;
        EXPECT_EQ(Addressed("queryPointTime"), RequestLine(sent));
        EXPECT_EQ("clientid=0&channelno=1&cameraid=&devid=D1", sent.body);
        EXPECT_EQ(0, reply.result);
        TimePtzPointQueryMsg* r = dynamic_cast<TimePtzPointQueryMsg*>(reply.record.get());
        ASSERT_NE(nullptr, r);
        ASSERT_EQ(c.kept, r->nPointCount) << c.entries;
        if (c.kept > 0) {
            const PtzTimePointEntry& last = r->stPoints[c.kept - 1];
            EXPECT_EQ(c.kept, last.number);
            EXPECT_EQ("p", std::string(last.text));
            EXPECT_EQ("Gate " + std::to_string(c.kept - 1), std::string(last.name));
            EXPECT_STREQ("08:00:00", last.beginTime);
            EXPECT_STREQ("18:30:00", last.endTime);
        }
    }
}

TEST_F(PtzRequests, CruiseQueryUserAndDocument)
{
    struct Case {
        int32_t user;
        const char* clientid;
    } cases[] = {{-1, "4001"}, {17, "17"}};
    for (const Case& c : cases) {
        Request sent;
        Seen reply;
        ASSERT_TRUE(Exchange<PtzCruiseQueryMsg>(
            208,
            [&](PtzCruiseQueryMsg& m) {
                strcpy(m.szCameraId, "D1$1$0$2");
                m.nUserId = c.user;
            },
            "cuLoadCruise",
            [&](const Request& r) { return Ok(r, "xml=<Cruise id=\"1\"><P n=\"3\"/></Cruise>", nullptr); }, sent,
            reply));
        EXPECT_EQ(Addressed("cuLoadCruise"), RequestLine(sent));
        EXPECT_EQ(std::string("clientid=") + c.clientid + "&channelno=2&devid=D1&cameraid=D1$2&CruiseId=0", sent.body);
        EXPECT_EQ(0, reply.result);
        PtzCruiseQueryMsg* r = dynamic_cast<PtzCruiseQueryMsg*>(reply.record.get());
        ASSERT_NE(nullptr, r);
        EXPECT_STREQ("<Cruise id=\"1\"><P n=\"3\"/></Cruise>", r->szCruiseXml);
    }
}

TEST_F(PtzRequests, CruiseSaveCutsTheDocument)
{
    struct Case {
        std::string xml;
        std::string sent;
    } cases[] = {
        {"<Cruise id=\"2\"/>", "<Cruise id=\"2\"/>"},
        {std::string(8000, 'c'), std::string(7167, 'c')},
    };
    for (const Case& c : cases) {
        Request sent;
        Seen reply;
        ASSERT_TRUE(Exchange<PtzSaveCruiseMsg>(
            209,
            [&](PtzSaveCruiseMsg& m) {
                strcpy(m.szCameraId, "D1$1$0$1");
                m.cruiseXml.Set(c.xml.data(), int32_t(c.xml.size()));
            },
            "cuSaveCruise",
            [&](const Request& r) {
                return Ok(r, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n    <useless></useless>\n</body>\n");
            },
            sent, reply));
        EXPECT_EQ("clientid=4001&channelno=1&devid=D1&xml=" + c.sent + "&cameraid=D1$1&CruiseId=0&isCruiseEmpty=0",
                  sent.body);
        EXPECT_EQ(0, reply.result);
    }
    // A cruise document with '&' cannot be written as a value: refused, not sent.
    int before = server.Count("cuSaveCruise");
    Seen reply;
    ASSERT_TRUE(Ask<PtzSaveCruiseMsg>(
        209,
        [](PtzSaveCruiseMsg& m) {
            strcpy(m.szCameraId, "D1$1$0$1");
            m.cruiseXml.Set("<C a=\"1&2\"/>", 12);
        },
        reply));
    EXPECT_EQ(PAVO_RET_SERIALIZE_PDU_FAILED, reply.result);
    EXPECT_EQ(before, server.Count("cuSaveCruise"));
}

TEST_F(PtzRequests, CarParkPointsCarryTheCallersBody)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<LotPointsQueryMsg>(
        246, [](LotPointsQueryMsg& m) { m.request.Set("{\"lot\":3}", 9); }, "cuQueryLogPoints",
        [&](const Request& r) { return Ok(r, std::string("{\"free\":12}\0tail", 16), "text/plain"); }, sent, reply));
    EXPECT_EQ("POST http://:0/cuQueryLogPoints HTTP/1.1", RequestLine(sent));
    EXPECT_NE(std::string::npos, sent.head.find("Content-Length: 9\r\n"));
    EXPECT_EQ("{\"lot\":3}", sent.body);
    EXPECT_EQ(0, reply.result);
    LotPointsQueryMsg* r = dynamic_cast<LotPointsQueryMsg*>(reply.record.get());
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(11, r->answer.Length());
    EXPECT_STREQ("{\"free\":12}", r->answer.Data());

    // Without a body there is nothing to send.
    int before = server.Count("cuQueryLogPoints");
    ASSERT_TRUE(Ask<LotPointsQueryMsg>(
        246, [](LotPointsQueryMsg&) {}, reply));
    EXPECT_EQ(PAVO_RET_SENDDATA_EMPTY, reply.result);
    EXPECT_EQ(before, server.Count("cuQueryLogPoints"));
}

TEST_F(PtzRequests, DoorAndRoadGateEvents)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<SaveDoorInfoMsg>(
        561,
        [](SaveDoorInfoMsg& m) {
            strcpy(m.door.doorId, "DOOR-7");
            strcpy(m.door.doorName, "North door");
            strcpy(m.door.orgCode, "001002");
            strcpy(m.door.orgName, "East");
            strcpy(m.door.cardId, "C-55");
            strcpy(m.door.swipeName, "Ann");
            m.door.eventTime = 0x100000005LL;
            strcpy(m.door.userName, "guard");
            m.door.open = 1;
            m.door.operation = 0x200000003LL;
            memset(m.door.url1, 'u', 300);
            strcpy(m.door.url2, "ftp://p/2.jpg");
            strcpy(m.door.remark, "late");
        },
        "cuSaveCarInfo",
        [&](const Request& r) {
            return Ok(r, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n    <useless></useless>\n</body>\n");
        },
        sent, reply));
    EXPECT_EQ(Addressed("cuSaveCarInfo"), RequestLine(sent));
    EXPECT_EQ("doorID=DOOR-7&doorName=North door&orgCode=001002&orgName=East&cardID=C-55&swipeName=Ann&time=5"
              "&username=guard&open=1&operation=3&url=" +
                  std::string(255, 'u') +
                  "&url2=ftp://p/2.jpg&url3=&url4=&type=0&tfzId=&carNum=&carColor=&state=&remark=late",
              sent.body);
    EXPECT_EQ(0, reply.result);

    ASSERT_TRUE(Exchange<SaveRoadGateInfoMsg>(
        570,
        [](SaveRoadGateInfoMsg& m) {
            strcpy(m.gate.gateId, "GATE-1");
            strcpy(m.gate.gateName, "Yard gate");
            m.gate.eventTime = 1700000000;
            strcpy(m.gate.userName, "op");
            m.gate.open = 0;
            m.gate.operation = 2;
            strcpy(m.gate.carRemark, "van");
            memset(m.gate.tfzId, 't', 40);
            strcpy(m.gate.carNum, "AB-123");
            strcpy(m.gate.carColor, "blue");
            strcpy(m.gate.carState, "in");
        },
        "cuSaveCarInfo",
        [&](const Request& r) {
            return Ok(r, "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n    <useless></useless>\n</body>\n");
        },
        sent, reply));
    EXPECT_EQ("doorID=GATE-1&doorName=Yard gate&orgCode=&orgName=&cardID=&swipeName=&time=1700000000&username=op"
              "&open=0&operation=2&url=&url2=&url3=&url4=&type=1&tfzId=" +
                  std::string(31, 't') + "&carNum=AB-123&carColor=blue&state=in&remark=van",
              sent.body);
    EXPECT_EQ(0, reply.result);
}

TEST_F(PtzRequests, CardHolder)
{
    Request sent;
    Seen reply;
    const std::string doc =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n    <name>Ann Lee</name>\n"
        "    <gender>2</gender>\n    <department>Stores</department>\n    <mobile>555-01</mobile>\n"
        "    <phone>555-02</phone>\n    <remark>" +
        std::string(300, 'r') +
        "</remark>\n"
        "    <url>http://p/ann.jpg</url>\n    <identification>X1</identification>\n"
        "    <addr>Main St</addr>\n    <position>Clerk</position>\n    <useless></useless>\n</body>\n";
    ASSERT_TRUE(Exchange<QueryCardInfoMsg>(
        562, [](QueryCardInfoMsg& m) { strcpy(m.deviceId, "CARD-9"); }, "cuQueryCarInfo",
        [&](const Request& r) { return Ok(r, doc); }, sent, reply));
    EXPECT_EQ(Addressed("cuQueryCarInfo"), RequestLine(sent));
    EXPECT_EQ("cameraid=CARD-9", sent.body);
    EXPECT_EQ(0, reply.result);
    QueryCardInfoMsg* r = dynamic_cast<QueryCardInfoMsg*>(reply.record.get());
    ASSERT_NE(nullptr, r);
    EXPECT_STREQ("Ann Lee", r->holderName);
    EXPECT_EQ(2, r->gender);
    EXPECT_STREQ("Stores", r->department);
    EXPECT_STREQ("555-01", r->mobile);
    EXPECT_STREQ("555-02", r->phone);
    EXPECT_EQ(std::string(255, 'r'), r->holderRemark);
    EXPECT_STREQ("http://p/ann.jpg", r->photoUrl);
}

TEST_F(PtzRequests, CarQueryThroughTheGeneralMessage)
{
    Request sent;
    Seen reply;
    const std::string doc =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n    <_iParam1>-3</_iParam1>\n"
        "    <_iParam2>0</_iParam2>\n    <_strMsg1></_strMsg1>\n    <_strMsg2></_strMsg2>\n</body>\n";
    ASSERT_TRUE(Exchange<QueryCarInfoMsg>(
        571, [](QueryCarInfoMsg& m) { strcpy(m.queryText, "AB-123"); }, "CU_GeneralMessage",
        [&](const Request& r) { return Ok(r, doc); }, sent, reply));
    EXPECT_EQ(Addressed("CU_GeneralMessage"), RequestLine(sent));
    EXPECT_EQ("_iParam1=0&_iParam2=0&_strMsg1=AB-123&_strMsg2=&_subType=3", sent.body);
    EXPECT_EQ(0, reply.result);
    QueryCarInfoMsg* r = dynamic_cast<QueryCarInfoMsg*>(reply.record.get());
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(-3, r->carResult);

    // A refused query keeps the record and maps the status.
    ASSERT_TRUE(Exchange<QueryCarInfoMsg>(
        571, [](QueryCarInfoMsg& m) { strcpy(m.queryText, "ZZ"); }, "CU_GeneralMessage",
        [&](const Request& q) { return ScriptedCms::Answer(q, 430, ""); }, sent, reply));
    EXPECT_EQ(1000430, reply.result);
}
