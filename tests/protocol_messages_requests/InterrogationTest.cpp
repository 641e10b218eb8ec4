// Interrogation record messages: bodies written out by hand (every pair
// ending with '&', pairs cut to their scratch), the signed one-byte field
// both ways, and the header-only answers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../protocol_messages/CuTestUtil.h"
#include "MessageTestKit.h"
#include "protocol/messages/CFLCUQueryInterrogationCaseInfo.h"
#include "protocol/messages/CFLCUSaveInterrogationCaseInfo.h"
#include "protocol/messages/CFLCUSaveInterrogationInfo.h"
#include "protocol/messages/CFLCUSaveInterrogationPersonInfo.h"

TEST(Interrogation, CaseBody)
{
    CFLCUSaveInterrogationCaseInfoRequest r;
    msgkit::stamp(r);
    r.m_Id = 3;
    r.m_dbOperator = 1;
    strcpy(r.m_CaseID, "C-1");
    strcpy(r.m_CaseName, "Theft");
    strcpy(r.m_CaseReason, std::string(200, 'r').c_str());
    r.m_CaseSeq = 2;
    ASSERT_EQ(0, r.encode());
    // "m_CaseReason=" and 200 characters pass the 128-byte scratch: the pair
    // with its '&' is cut to 127 characters.
    const std::string reason = "m_CaseReason=" + std::string(127 - 13 - 1, 'r');
    EXPECT_EQ(cutest::request("interrogationCase", "m_Id=3&m_dbOperator=1&m_CaseID=C-1&m_CaseName=Theft&" + reason +
                                                       "&m_CaseDep=&m_CaseUnderTaker=&m_CaseRemark=&m_CaseSeq=2&"
                                                       "m_CaseReferPerson=&m_CaseRecordName=&"),
              cutest::wire(r));

    int rc = 0;
    CFLMessage* m = cutest::receive(cutest::request("interrogationCase", "m_Id=8&m_CaseDep=D&m_CaseSeq=4&"), rc);
    ASSERT_NE(nullptr, m);
    CFLCUSaveInterrogationCaseInfoRequest* in = dynamic_cast<CFLCUSaveInterrogationCaseInfoRequest*>(m);
    ASSERT_NE(nullptr, in);
    EXPECT_EQ(8u, in->m_Id);
    EXPECT_STREQ("D", in->m_CaseDep);
    EXPECT_EQ(4u, in->m_CaseSeq);
    m->release();
}

TEST(Interrogation, PersonBodyAndSignedSex)
{
    struct Case {
        int8_t sex;
        const char* wire;
    } cases[] = {{1, "1"}, {0, "0"}, {-1, "4294967295"}};
    for (const Case& c : cases) {
        CFLCUSaveInterrogationPersonInfoRequest r;
        r.m_Id = 5;
        r.m_Age = 40;
        r.m_Sex = c.sex;
        strcpy(r.m_Name, "Li");
        strcpy(r.m_TrialObjTelephone, "555");
        ASSERT_EQ(0, r.encode());
        EXPECT_EQ(std::string("m_Id=5&m_Age=40&m_Sex=") + c.wire +
                      "&m_dbOperator=0&m_CaseID=&m_Name=Li&m_Type=&m_TrialSeq=0&m_TrialObjIDCard=&m_TrialObjNation=&"
                      "m_TrialObjBirthDay=&m_TrialObjAddr=&m_TrialObjWorkUnits=&m_TrialObjTelephone=555&",
                  cutest::bodyOf(cutest::wire(r)));

        std::string bytes = cutest::request("interrogationPerson", std::string("m_Sex=") + c.wire + "&m_Age=41&");
        CFLCUSaveInterrogationPersonInfoRequest in;
        EXPECT_EQ(int(bytes.size()), in.decode(bytes.c_str(), int(bytes.size())));
        EXPECT_EQ(c.sex, in.m_Sex) << c.wire;
        EXPECT_EQ(41u, in.m_Age);
    }
    CFLCUSaveInterrogationPersonInfoRequest low;
    std::string bytes = cutest::request("interrogationPerson", "m_Sex=258&");
    EXPECT_EQ(int(bytes.size()), low.decode(bytes.c_str(), int(bytes.size())));
    EXPECT_EQ(2, low.m_Sex); // the low 8 bits
}

TEST(Interrogation, HeaderOnlyAnswers)
{
    CFLCUSaveInterrogationCaseInfoResponse a;
    ASSERT_EQ(0, a.encode());
    EXPECT_EQ("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n"
              "CFL_Asynch:operation=interrogationCase&session=0&sequence=0&unit=UnKnown&id=0\r\n\r\n",
              cutest::wire(a));
    CFLCUSaveInterrogationPersonInfoResponse b;
    std::string bytes = cutest::response("interrogationPerson", "<body/>", "text/xml", 50);
    EXPECT_EQ(-2, b.decode(bytes.c_str(), int(bytes.size())));
    bytes = cutest::response("interrogationPerson", "<body/>");
    EXPECT_EQ(int(bytes.size()), b.decode(bytes.c_str(), int(bytes.size())));

    CFLCUSaveInterrogationInfoResponse info;
    bytes = cutest::response("interrogationInfo", "<body></body>");
    EXPECT_EQ(-1, info.decode(bytes.c_str(), int(bytes.size())));
    bytes = cutest::response("interrogationInfo", "<body><useless>abcd</useless></body>");
    EXPECT_EQ(int(bytes.size()), info.decode(bytes.c_str(), int(bytes.size())));
    EXPECT_STREQ("abc", info.useless());
}

TEST(Interrogation, CaseQueryIsAGetWithItsPairsInTheBody)
{
    CFLCUQueryInterrogationCaseInfoRequest r;
    msgkit::stamp(r);
    r.m_dbOperator = 3;
    strcpy(r.m_CaseID, "C-1");
    r.m_InterrogateStartTime = 1700000000;
    r.m_channelNum = 0;
    ASSERT_EQ(0, r.encode());
    const std::string body =
        "m_dbOperator=3&m_CaseID=C-1&m_CaseName=&m_CaseReason=&m_CaseDepartment=&m_CaseUnderTaker=&"
        "m_PersonName=&m_InterrogateType=&m_InterrogateAddr=&m_InterrogateName=&m_InterrogateDept=&"
        "m_InterrogatePerson=&m_InterrogateStartTime=1700000000&m_InterrogateEndTime=0&m_CaseSeq=0&"
        "m_CaseReferPerson=&m_CaseRemark=&m_CaseRecordName=&m_CDID=&m_RecordPerson=&m_DevID=&"
        "m_caseChargeCode=&m_trialType=0&m_guid=&m_channelNum=0";
    EXPECT_EQ(
        "GET http://127.0.0.1:9000/queryInterrogationCase? HTTP/1.1\r\nContent-Length: " + std::to_string(body.size()) +
            "\r\nContent-Type: application/octet-stream\r\n"
            "CFL_Asynch:operation=queryInterrogationCase&session=1&sequence=9&unit=OP_CLIENT&id=0\r\n\r\n" +
            body,
        cutest::wire(r));
}

TEST(Interrogation, InterrogationBodyKeepsItsData)
{
    CFLCUSaveInterrogationInfoRequest r;
    r.m_Id = 4;
    r.m_InterrogateSeq = 2;
    r.m_dbOperator = 1;
    strcpy(r.m_CaseID, "C-1");
    strcpy(r.m_CDID, "CD-9");
    r.setData(9, "a&b=c\n d");
    ASSERT_EQ(0, r.buildBody());
    const std::string body =
        "m_Id=4&m_InterrogateSeq=2&m_InterrogateStarttime=0&m_InterrogateEndtime=0&_len=9&"
        "m_InterrogateRoomId=0&m_InterroagionStatus=0&m_dbOperator=1&m_CaseID=C-1&m_InterrogateType=&"
        "m_InterrogateAddress=&m_InterrogateName=&m_InterrogateDep=&m_InterrogatePerson=&"
        "m_NotePerson=&m_RecordPerson=&m_CDID=CD-9&_data=a&b=c\n d";
    EXPECT_EQ(body, std::string(r.getBody(), size_t(r.getBodyLength())));
    // The header is the codec's alone: no URI of its own.
    ASSERT_EQ(0, r.encode());
    EXPECT_EQ(0u, cutest::wire(r).find("POST  HTTP/1.1\r\n"));

    CFLCUSaveInterrogationInfoRequest in;
    ASSERT_EQ(0, in.parseBody(body.c_str(), int(body.size())));
    EXPECT_EQ(4u, in.m_Id);
    EXPECT_STREQ("CD-9", in.m_CDID);
    EXPECT_EQ(9u, in.getDataLength());
    EXPECT_STREQ("a&b=c\n d", in.getData());
    EXPECT_EQ(-1, in.parseBody(nullptr, 3));

    CFLCUSaveInterrogationInfoRequest empty;
    ASSERT_EQ(0, empty.buildBody());
    const std::string e(empty.getBody(), size_t(empty.getBodyLength()));
    EXPECT_NE(std::string::npos, e.find("&_len=0&"));
    EXPECT_EQ(e.size() - 6, e.rfind("_data="));
}
