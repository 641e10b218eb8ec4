// Alarm-scheme requests of the central server client: list, fetch, save and
// delete, the time templates, with the bytes each sends and what each answer
// leaves in the record; and the scheme events of the function messages.
#include "RequestFixture.h"
#include "sdk/Src/PavoRecordsAlarm.h"
#include "sdk/Src/PavoRet.h"
#include <cstring>

using namespace cmstest;
using namespace Pavo;

namespace {

class SchemeRequests : public RequestFixture {
protected:
    void SetUp() override
    {
        RequestFixture::SetUp();
        Quiet({"cuGetSchemeList", "cuGetSchemeInfo", "saveSchemeFile", "deleteSchemeInfo", "datetimeTempQuery"});
        LogIn();
    }
};

} // namespace

TEST_F(SchemeRequests, ListAndItsFailures)
{
    Request sent;
    Seen reply;
    const std::string doc =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?><Scheme>"
        "<SchemeList dbid=\"5\" schemename=\"Gate\" templateid=\"2\" desc=\"Night\" status=\"1\"/>"
        "<SchemeList dbid=\"6\" schemename=\"Yard\" templateid=\"3\" desc=\"All day\" status=\"0\"/>"
        "</Scheme>";
    ASSERT_TRUE(Exchange<GetSchemeListMsg>(
        452, [](GetSchemeListMsg& m) { m.nParam = 1; }, "cuGetSchemeList", [&](const Request& r) { return Ok(r, doc); },
        sent, reply));
    EXPECT_EQ("Param=1", sent.body);
    EXPECT_EQ(0, reply.result);
    GetSchemeListMsg* r = dynamic_cast<GetSchemeListMsg*>(reply.record.get());
    ASSERT_NE(nullptr, r);
    ASSERT_EQ(2, r->nCount);
    EXPECT_EQ(1, r->pSchemes[0].nStatus);
    EXPECT_EQ(5, r->pSchemes[0].nDBId);
    EXPECT_STREQ("Gate", r->pSchemes[0].szSchemeName);
    EXPECT_EQ(3, r->pSchemes[1].nTemplateId);
    EXPECT_STREQ("All day", r->pSchemes[1].szDesc);

    for (const char* bad : {"", "<Scheme><SchemeList dbid=\"1\"/></Scheme>", "not xml"}) {
        ASSERT_TRUE(Exchange<GetSchemeListMsg>(
            452, [](GetSchemeListMsg&) {}, "cuGetSchemeList", [&](const Request& q) { return Ok(q, bad); }, sent,
            reply));
        EXPECT_EQ(PAVO_RET_DECODE_PDU_FAILED, reply.result) << bad;
    }
}

TEST_F(SchemeRequests, FetchTakesSizeBytesOfTheFile)
{
    struct Case {
        const char* body;
        const char* text;
        int length;
    } cases[] = {
        {"id=9&templateid=2&schemename=Gate&desc=Night&status=1&size=4&xml=<S/>", "<S/>", 4},
        {"id=9&templateid=2&schemename=Gate&desc=Night&status=1&size=8&xml=<S/>", "<S/>", 8}, // zero tail
        {"id=9&templateid=2&schemename=Gate&desc=Night&status=1&size=0&xml=<S/>", nullptr, 0},
        {"size=900&xml=<S/>", "<S/>", 17},                                     // never past the body
        {"status=1&size=16&xml=<S n=\"a&amp;b\"/>", "<S n=\"a&amp;b\"/>", 16}, // '&' in the file
    };
    for (const Case& c : cases) {
        Request sent;
        Seen reply;
        ASSERT_TRUE(Exchange<GetSchemeFileMsg>(
            453, [](GetSchemeFileMsg& m) { m.nSchemeId = 9; }, "cuGetSchemeInfo",
            [&](const Request& r) { return Ok(r, c.body, "application/octet-stream"); }, sent, reply))
            << c.body;
        EXPECT_EQ("id=9", sent.body);
        EXPECT_EQ(0, reply.result);
        GetSchemeFileMsg* r = dynamic_cast<GetSchemeFileMsg*>(reply.record.get());
        ASSERT_NE(nullptr, r);
        EXPECT_EQ(c.length, r->data.Length()) << c.body;
        if (c.text)
            EXPECT_STREQ(c.text, r->data.Data()) << c.body;
        else
            EXPECT_EQ(nullptr, r->data.Data()) << c.body;
        if (c.length == 4) {
            EXPECT_EQ(2, r->nTemplateId);
            EXPECT_EQ(1, r->nDBId); // the status
            EXPECT_STREQ("Gate", r->szSchemeName);
            EXPECT_STREQ("Night", r->szDesc);
        }
    }
}

TEST_F(SchemeRequests, SaveSendsTheFileAfterThePairs)
{
    Request sent;
    Seen reply;
    const std::string file = "<Scheme a=\"&amp;\">\n</Scheme>";
    ASSERT_TRUE(Exchange<SaveSchemeFileMsg>(
        454,
        [&](SaveSchemeFileMsg& m) {
            m.nStatus = 1;
            m.nDBId = 0;
            strcpy(m.szSchemeName, "Perimeter");
            m.nTemplateId = 8;
            strcpy(m.szDesc, "Fence");
            m.nParam = 1;
            m.data.Set(file.c_str(), int32_t(file.size()));
        },
        "saveSchemeFile", [&](const Request& r) { return Ok(r, "<body><id>31</id></body>"); }, sent, reply));
    EXPECT_EQ("id=0&templateid=8&schemename=Perimeter&desc=Fence&status=1&Param=1&count=" +
                  std::to_string(file.size()) + "&data=" + file,
              sent.body);
    EXPECT_NE(std::string::npos, sent.head.find("Content-Type: application/octet-stream\r\n"));
    EXPECT_EQ(0, reply.result);
    SaveSchemeFileMsg* r = dynamic_cast<SaveSchemeFileMsg*>(reply.record.get());
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(31, r->nDBId);

    ASSERT_TRUE(Exchange<SaveSchemeFileMsg>(
        454, [](SaveSchemeFileMsg&) {}, "saveSchemeFile",
        [&](const Request& q) { return Ok(q, "<body><id>32</id></body>"); }, sent, reply));
    EXPECT_EQ("id=0&templateid=0&schemename=&desc=&status=0&Param=0&count=0&data=", sent.body);

    // A length whose text is missing is refused with 2; no empty scheme is sent over the stored one.
    const int saves = server.Count("saveSchemeFile");
    Seen refused;
    EXPECT_TRUE(Ask<SaveSchemeFileMsg>(
        454,
        [](SaveSchemeFileMsg& m) {
            m.nDBId = 31;
            strcpy(m.szSchemeName, "Perimeter");
            m.nDataLen = 28;
        },
        refused, 3000));
    EXPECT_EQ(PAVO_RET_SENDDATA_FAILED, refused.result);
    EXPECT_EQ(saves, server.Count("saveSchemeFile"));
}

TEST_F(SchemeRequests, Delete)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<DelSchemeFileMsg>(
        455, [](DelSchemeFileMsg& m) { m.nSchemeId = 7; }, "deleteSchemeInfo",
        [&](const Request& r) { return Ok(r, "<body><useless>a</useless></body>"); }, sent, reply));
    EXPECT_EQ("id=7&Param=0", sent.body);
    EXPECT_EQ(0, reply.result);
}

TEST_F(SchemeRequests, TimeTemplates)
{
    Request sent;
    Seen reply;
    const std::string params = "<Params><DTTList><DTT><DTIId>4</DTIId><DTIName>Work days</DTIName><DTIRemark>office"
                               "</DTIRemark><DTIFlag>0111110</DTIFlag></DTT><DTT><DTIId>5</DTIId><DTIName>" +
                               std::string(80, 'n') +
                               "</DTIName><DTIRemark></DTIRemark><DTIFlag>1</DTIFlag></DTT>"
                               "</DTTList></Params>";
    const std::string body = "paramsLen=" + std::to_string(params.size()) + "&paramsData=" + params + "&size=0&data=";
    ASSERT_TRUE(Exchange<TimeTemplateMsg>(
        456, [](TimeTemplateMsg& m) { m.nTemplateId = 9; }, "datetimeTempQuery",
        [&](const Request& r) { return Ok(r, body, nullptr); }, sent, reply));
    EXPECT_EQ("id=9", sent.body);
    EXPECT_EQ(0, reply.result);
    TimeTemplateMsg* r = dynamic_cast<TimeTemplateMsg*>(reply.record.get());
    ASSERT_NE(nullptr, r);
    ASSERT_EQ(2, r->nCount);
    ASSERT_EQ(2u, r->pTemplates.size());
    EXPECT_EQ(4, r->pTemplates[0].nId);
    EXPECT_STREQ("Work days", r->pTemplates[0].szName);
    EXPECT_STREQ("office", r->pTemplates[0].szRemark);
    EXPECT_STREQ("0111110", r->pTemplates[0].szFlag);
    EXPECT_EQ(std::string(63, 'n'), r->pTemplates[1].szName);

    // Markup the reader cannot follow fails the request with 51.
    ASSERT_TRUE(Exchange<TimeTemplateMsg>(
        456, [](TimeTemplateMsg&) {}, "datetimeTempQuery",
        [&](const Request& q) { return Ok(q, "paramsLen=3&paramsData=<P&size=0&data=", nullptr); }, sent, reply));
    EXPECT_EQ(PAVO_RET_DECODE_PDU_FAILED, reply.result);
}

TEST_F(SchemeRequests, SchemeEventsOfFunctionMessages)
{
    // Scheme notifications reach the callbacks of the alarm range.
    Listen(7);
    struct Case {
        int code;
        int kind;
        int64_t scheme;
        int32_t param1;
        int32_t param2;
        int64_t value;
        const char* text;
    } cases[] = {
        {184, 1, 0, 0, 0, 0, "-5"},
        {185, 2, 0, 0, 0, 0, "-5"},
        {186, 3, 0, 0, 0, 0, "-5"},
        {87, 4, 4294967307LL, 0, 0, 0, ""},
        // param2 8589934595 = 2 << 32 | 3: the low half, then the high half.
        {88, 5, 4294967307LL, 3, 2, -5, "3,4,5"},
        {89, 6, 4294967307LL, 0, 0, 0, "3,4,5"},
    };
    for (const Case& c : cases) {
        size_t from = CallbackCount();
        server.Notify("cuFunMessage", "code=" + std::to_string(c.code) +
                                          "&fromtype=0&totype=0&param1=4294967307&param2=8589934595&msg2=3,4,5&msg1=-5");
        Seen note;
        ASSERT_TRUE(WaitCallback(465, PAVO_KIND_NOTIFY, note, 5000, from)) << c.code;
        CMSAlarmNotifyMsg* r = dynamic_cast<CMSAlarmNotifyMsg*>(note.record.get());
        ASSERT_NE(nullptr, r);
        EXPECT_EQ(c.kind, r->nNotifyType) << c.code;
        EXPECT_EQ(c.scheme, r->nSchemeId) << c.code;
        EXPECT_EQ(c.param1, r->nParam1) << c.code;
        EXPECT_EQ(c.param2, r->nParam2) << c.code;
        EXPECT_EQ(c.value, r->nValue) << c.code;
        EXPECT_STREQ(c.text, r->szText) << c.code;
    }
}
