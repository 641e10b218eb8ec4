// Interrogation requests of the central server client: the record fields
// each sends, cut to the wire widths, and the status-only answers.
#include "RequestFixture.h"
#include "sdk/Src/PavoRecordsPrison.h"
#include "sdk/Src/PavoRet.h"
#include <cstring>

using namespace cmstest;
using namespace Pavo;

namespace {

class InterrogationRequests : public RequestFixture {
protected:
    void SetUp() override
    {
        RequestFixture::SetUp();
        Quiet({"interrogationCase", "interrogationPerson", "queryInterrogationCase", "interrogationInfo"});
        LogIn();
    }
};

} // namespace

TEST_F(InterrogationRequests, SaveCaseAndPerson)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<SaveInterrogationCaseInfoMsg>(1407, [](SaveInterrogationCaseInfoMsg& m) {
        m.id = 3;
        m.dbOperation = 1;
        strcpy(m.caseId, "C-1");
        strcpy(m.caseName, "Theft");
        strcpy(m.caseDepartment, "East");
        m.caseSequence = 2;
    }, "interrogationCase", [&](const Request& r) { return Ok(r, ""); }, sent, reply));
    EXPECT_EQ("m_Id=3&m_dbOperator=1&m_CaseID=C-1&m_CaseName=Theft&m_CaseReason=&m_CaseDep=East&m_CaseUnderTaker=&"
              "m_CaseRemark=&m_CaseSeq=2&m_CaseReferPerson=&m_CaseRecordName=&",
              sent.body);
    EXPECT_EQ(0, reply.result);

    ASSERT_TRUE(Exchange<SaveInterrogationPersonInfoMsg>(1405, [](SaveInterrogationPersonInfoMsg& m) {
        m.personId = 9;
        m.age = 33;
        m.sex = 1;
        strcpy(m.name, "Li");
        strcpy(m.telephone, std::string(60, '5').c_str());
    }, "interrogationPerson", [&](const Request& r) { return Ok(r, ""); }, sent, reply));
    EXPECT_EQ("9", sent.keys["m_Id"]);
    EXPECT_EQ("1", sent.keys["m_Sex"]);
    EXPECT_EQ(std::string(31, '5'), sent.keys["m_TrialObjTelephone"]);
    EXPECT_EQ(0, reply.result);

    ASSERT_TRUE(Exchange<SaveInterrogationCaseInfoMsg>(1407, [](SaveInterrogationCaseInfoMsg&) {}, "interrogationCase",
                                                       [&](const Request& r) { return ScriptedCms::Answer(r, 5600, ""); },
                                                       sent, reply));
    EXPECT_EQ(CMSClientMdl::MapStatus(5600, 2005), reply.result);
}

TEST_F(InterrogationRequests, QueryCases)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<InterrogationCaseInfoMsg>(1404, [](InterrogationCaseInfoMsg& m) {
        m.dbOperation = 2;
        strcpy(m.caseId, "C-7");
        strcpy(m.discId, "CD-3");
        strcpy(m.recordPerson, "Wang");
        m.interrogationEndTime = 1700000900;
    }, "queryInterrogationCase", [&](const Request& r) { return Ok(r, "<Cases/>"); }, sent, reply));
    EXPECT_EQ(0u, sent.head.find("GET http://127.0.0.1:" + std::to_string(server.Port()) + "/queryInterrogationCase? HTTP/1.1\r\n"));
    // The scripted server splits only POST bodies: split this one here.
    std::map<std::string, std::string> keys;
    size_t pos = 0;
    while (pos <= sent.body.size()) {
        size_t amp = sent.body.find('&', pos);
        std::string pair = sent.body.substr(pos, amp == std::string::npos ? std::string::npos : amp - pos);
        size_t eq = pair.find('=');
        keys[pair.substr(0, eq)] = eq == std::string::npos ? "" : pair.substr(eq + 1);
        if (amp == std::string::npos)
            break;
        pos = amp + 1;
    }
    sent.keys = keys;
    EXPECT_EQ(25u, keys.size());
    EXPECT_EQ("2", sent.keys["m_dbOperator"]);
    EXPECT_EQ("C-7", sent.keys["m_CaseID"]);
    EXPECT_EQ("CD-3", sent.keys["m_CDID"]);
    EXPECT_EQ("Wang", sent.keys["m_RecordPerson"]);
    EXPECT_EQ("1700000900", sent.keys["m_InterrogateEndTime"]);
    EXPECT_EQ("", sent.keys["m_guid"]);
    EXPECT_EQ(0, reply.result);
}

TEST_F(InterrogationRequests, SaveInterrogationWithItsNote)
{
    struct Case { const char* note; int length; const char* sent; } cases[] = {
        {"Q: where? A: here & there", 25, "Q: where? A: here & there"},
        {"Q: where?", 500, "Q: where?"},   // never past the note
        {"Q", 0, ""},
    };
    for (const Case& c : cases) {
        Request sent;
        Seen reply;
        ASSERT_TRUE(Exchange<SaveInterrogationInfoMsg>(1406, [&](SaveInterrogationInfoMsg& m) {
            m.id = 4;
            strcpy(m.caseId, "C-1");
            m.noteData.assign(c.note, c.note + strlen(c.note));
            m.noteDataLen = c.length;
        }, "interrogationInfo", [&](const Request& r) { return Ok(r, "<body><useless>a</useless></body>"); }, sent, reply))
            << c.length;
        EXPECT_EQ(0u, sent.head.find("POST  HTTP/1.1\r\n"));
        EXPECT_NE(std::string::npos, sent.head.find("Content-Type: application/octet-stream\r\n"));
        EXPECT_EQ(0u, sent.body.find("m_Id=4&"));
        EXPECT_NE(std::string::npos, sent.body.find("&_len=" + std::to_string(strlen(c.sent)) + "&"));
        EXPECT_EQ(std::string("&_data=") + c.sent, sent.body.substr(sent.body.rfind("&_data=")));
        EXPECT_EQ(0, reply.result);
    }
}
