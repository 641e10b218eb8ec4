// Burner header document and burn-status report: bodies written out by hand,
// round trips, and bad bodies refused.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../protocol_messages_requests/MessageTestKit.h"
#include "SsRoundTrip.h"
#include "protocol/CFLMessageFactory.h"
#include "protocol/CFLOperationTable.h"
#include "protocol/messages/CFLCUSetBurnRecordStatus.h"
#include "protocol/messages/CFLCUSetDevBurnerInfo.h"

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

void fillHeader(CFLCUSetDevBurnerInfoRequest& m)
{
    m.DeviceId = "dev1";
    m.CaseNo = "C-7";
    m.OfficialMan = "Li & Wang";
    m.CustomCase = 1;
    m.addCustomCase("room", "3");
    m.Password = "pw";
    m.DataCheckOsdEn = 1;
    m.multiBurnerCheckEnable = 1;
    m.multiBurnerCheckSpeed = 4;
    m.channelNum = 2;
}

} // namespace

TEST(BurnerReport, BurnerHeaderDocument)
{
    CFLCUSetDevBurnerInfoRequest m;
    fillHeader(m);
    const std::string doc = msgkit::kXmlDecl + "<BurnerInfo>\n"
                                               "    <DeviceId>dev1</DeviceId>\n"
                                               "    <CaseNo>C-7</CaseNo>\n"
                                               "    <CaseName></CaseName>\n"
                                               "    <OfficialMan>Li &amp; Wang</OfficialMan>\n"
                                               "    <Position></Position>\n"
                                               "    <RelatedMan></RelatedMan>\n"
                                               "    <DiskNo></DiskNo>\n"
                                               "    <CustomCase>1</CustomCase>\n"
                                               "    <CustomCases>\n"
                                               "        <count>1</count>\n"
                                               "        <Case>\n"
                                               "            <CaseTitle>room</CaseTitle>\n"
                                               "            <CaseContent>3</CaseContent>\n"
                                               "        </Case>\n"
                                               "    </CustomCases>\n"
                                               "    <Password>pw</Password>\n"
                                               "    <DataCheckOsdEn>1</DataCheckOsdEn>\n"
                                               "    <AttachFileEn>0</AttachFileEn>\n"
                                               "    <MultiBurnerDataCheck>\n"
                                               "        <enable>1</enable>\n"
                                               "        <speed>4</speed>\n"
                                               "    </MultiBurnerDataCheck>\n"
                                               "    <channelNum>2</channelNum>\n"
                                               "</BurnerInfo>\n";
    EXPECT_EQ(doc, m.builtBody());
    std::string bytes = msgkit::encoded(m);
    EXPECT_EQ(doc, cutest::bodyOf(bytes));
    EXPECT_NE(std::string::npos, bytes.find("Content-Type: text/xml\r\n")) << bytes;

    int rc = 0;
    CFLCUSetDevBurnerInfoRequest* got = decoded<CFLCUSetDevBurnerInfoRequest>(bytes, rc);
    ASSERT_TRUE(got);
    EXPECT_EQ(int(bytes.size()), rc);
    EXPECT_EQ("Li & Wang", got->OfficialMan);
    ASSERT_EQ(1u, got->customCases.size());
    EXPECT_EQ("room", got->customCases[0].first);
    EXPECT_EQ("3", got->customCases[0].second);
    EXPECT_EQ(4u, got->multiBurnerCheckSpeed);
    got->release();
}

TEST(BurnerReport, BurnerHeaderCasesAndLargeDocument)
{
    CFLCUSetDevBurnerInfoRequest m;
    fillHeader(m);
    m.customCases.clear();
    for (int i = 0; i < 10; ++i)
        m.addCustomCase("t" + std::string(1100, char('a' + i)), std::string(1500, char('A' + i)));
    EXPECT_EQ(1023u, m.customCases[3].first.size());
    EXPECT_EQ(1023u, m.customCases[3].second.size());

    // Ten long cases pass 8192 bytes: the header goes alone, the document apart.
    std::string doc = m.builtBody();
    ASSERT_LT(8192u, doc.size());
    std::string head = msgkit::encoded(m);
    EXPECT_EQ("", cutest::bodyOf(head));
    std::string wire = cutest::request("CU_SetDevBurnerInfo", "", "text/xml", long(doc.size()));
    int rc = 0;
    CFLCUSetDevBurnerInfoRequest* got = decoded<CFLCUSetDevBurnerInfoRequest>(wire, rc);
    ASSERT_TRUE(got);
    EXPECT_LE(0, rc);
    ASSERT_EQ(0, got->parseBody(doc.data(), int(doc.size())));
    ASSERT_EQ(10u, got->customCases.size());
    EXPECT_EQ(m.customCases[9], got->customCases[9]);
    EXPECT_EQ("dev1", got->DeviceId);
    got->release();
}

TEST(BurnerReport, BurnRecordStatusPairs)
{
    CFLCUSetBurnRecordStatusRequest m;
    strcpy(m.deviceId, "d9");
    strcpy(m.burnerName, "cd0");
    strcpy(m.status, "burning");
    m.totalSpace = 4700;
    m.remainSpace = -1;
    m.reserved = 3;
    EXPECT_EQ("deviceId=d9&burnerName=cd0&status=burning&totalSpace=4700&remainSpace=-1&reserved=3",
              cutest::bodyOf(msgkit::encoded(m)));

    // From the device: widths kept, numbers read as far as their digits go.
    std::string wire = cutest::request("CU_SET_BurnRecordStatus", "deviceId=" + std::string(40, 'x') +
                                                                      "&status=idle&totalSpace=12ab&remainSpace=-1");
    int rc = 0;
    CFLCUSetBurnRecordStatusRequest* got = decoded<CFLCUSetBurnRecordStatusRequest>(wire, rc);
    ASSERT_TRUE(got);
    EXPECT_EQ(31u, strlen(got->deviceId));
    EXPECT_STREQ("idle", got->status);
    EXPECT_EQ(12, got->totalSpace);
    EXPECT_EQ(-1, got->remainSpace);
    got->release();
}

TEST(BurnerReport, BadBodiesAreRefused)
{
    struct Case {
        const char* what;
        std::string bytes;
        int expect;
    } cases[] = {
        {"header document not xml", cutest::request("CU_SetDevBurnerInfo", "<BurnerInfo><DeviceId>a</Dev", "text/xml"),
         -1},
        {"header document of another root",
         cutest::request("CU_SetDevBurnerInfo", "<body><DeviceId>a</DeviceId></body>"), -1},
        {"header document cut short", cutest::request("CU_SetDevBurnerInfo", "<BurnerInfo>", "text/xml", 300), -2},
        {"burn status cut short",
         cutest::request("CU_SET_BurnRecordStatus", "deviceId=d", "application/octet-stream", 60), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        size_t op = c.bytes.find("operation=") + 10;
        std::string name = c.bytes.substr(op, c.bytes.find('&', op) - op);
        CFLMessageRequest* m = CFLCreateRequest(CFLOperationCodeOf(name.c_str()));
        ASSERT_TRUE(m);
        EXPECT_EQ(c.expect, m->decode(c.bytes.data(), int(c.bytes.size())));
        m->release();
    }
    CFLCUSetDevBurnerInfoRequest header;
    EXPECT_EQ(-1, header.parseBody("", 0));
    EXPECT_EQ(-1, header.parseBody("<BurnerInfo", 11));
}

TEST(BurnerReport, RoundTrips)
{
    {
        CFLCUSetDevBurnerInfoRequest m;
        sstest::roundTrip(m);
    }
    {
        CFLCUSetBurnRecordStatusRequest m;
        sstest::roundTrip(m);
    }
}
