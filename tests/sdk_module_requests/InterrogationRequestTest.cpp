// Interrogation and disc-burner requests of the central server client: the
// record fields each sends, cut to the wire widths, the status-only answers,
// the general message with its sleep periods, notes and sentences with
// their data, the list answers, trial tags and burner parameters.
#include "RequestFixture.h"
#include "sdk/Module/CmsHandlerTable.h"
#include "sdk/Module/CmsSleepPeriods.h"
#include "sdk/Src/PavoRecordsUsers.h"
#include "sdk/Src/PavoRecordsPrison.h"
#include "sdk/Src/PavoRet.h"
#include <array>
#include <cstring>

using namespace cmstest;
using namespace Pavo;

namespace {

class InterrogationRequests : public RequestFixture {
protected:
    void SetUp() override
    {
        RequestFixture::SetUp();
        Quiet({"interrogationCase", "interrogationPerson", "queryInterrogationCase", "interrogationInfo", "CU_SyncTime",
               "CU_QueryInterrogationPersonInfo", "CU_DownLoadNote", "CU_GeneralMessage", "CU_GetInterrogateLabelInfo",
               "CU_GetInterrogationUserGroups", "CU_GetSingleCaseInfo", "CU_InterrogationSeq", "CU_NoteTemplate",
               "CU_CommonSentence", "CU_NotifyAll", "CU_LoginInterrogation", "CU_GetTemplateList",
               "CU_P_OperateRecordTag", "CU_DiskRecordParam"});
        LogIn();
    }
};

// A large answer body around a "Params" document.
std::string Large(const std::string& params)
{
    return "paramsLen=" + std::to_string(params.size()) + "&paramsData=" + params + "&size=0&data=";
}

} // namespace

TEST_F(InterrogationRequests, SaveCaseAndPerson)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<SaveInterrogationCaseInfoMsg>(
        1407,
        [](SaveInterrogationCaseInfoMsg& m) {
            m.id = 3;
            m.dbOperation = 1;
            strcpy(m.caseId, "C-1");
            strcpy(m.caseName, "Theft");
            strcpy(m.caseDepartment, "East");
            m.caseSequence = 2;
        },
        "interrogationCase", [&](const Request& r) { return Ok(r, ""); }, sent, reply));
    EXPECT_EQ("m_Id=3&m_dbOperator=1&m_CaseID=C-1&m_CaseName=Theft&m_CaseReason=&m_CaseDep=East&m_CaseUnderTaker=&"
              "m_CaseRemark=&m_CaseSeq=2&m_CaseReferPerson=&m_CaseRecordName=&",
              sent.body);
    EXPECT_EQ(0, reply.result);

    ASSERT_TRUE(Exchange<SaveInterrogationPersonInfoMsg>(
        1405,
        [](SaveInterrogationPersonInfoMsg& m) {
            m.personId = 9;
            m.age = 33;
            m.sex = 1;
            strcpy(m.name, "Li");
            strcpy(m.telephone, std::string(60, '5').c_str());
        },
        "interrogationPerson", [&](const Request& r) { return Ok(r, ""); }, sent, reply));
    EXPECT_EQ("9", sent.keys["m_Id"]);
    EXPECT_EQ("1", sent.keys["m_Sex"]);
    EXPECT_EQ(std::string(31, '5'), sent.keys["m_TrialObjTelephone"]);
    EXPECT_EQ(0, reply.result);

    ASSERT_TRUE(Exchange<SaveInterrogationCaseInfoMsg>(
        1407, [](SaveInterrogationCaseInfoMsg&) {}, "interrogationCase",
        [&](const Request& r) { return ScriptedCms::Answer(r, 5600, ""); }, sent, reply));
    EXPECT_EQ(CMSClientMdl::MapStatus(5600, 2005), reply.result);
}

TEST_F(InterrogationRequests, QueryCases)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<InterrogationCaseInfoMsg>(
        1404,
        [](InterrogationCaseInfoMsg& m) {
            m.dbOperation = 2;
            strcpy(m.caseId, "C-7");
            strcpy(m.discId, "CD-3");
            strcpy(m.recordPerson, "Wang");
            m.interrogationEndTime = 1700000900;
        },
        "queryInterrogationCase", [&](const Request& r) { return Ok(r, "<Cases/>"); }, sent, reply));
    EXPECT_EQ(0u, sent.head.find("GET http://127.0.0.1:" + std::to_string(server.Port()) +
                                 "/queryInterrogationCase? HTTP/1.1\r\n"));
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
    struct Case {
        const char* note;
        int length;
        const char* sent;
    } cases[] = {
        {"Q: where? A: here & there", 25, "Q: where? A: here & there"},
        {"Q: where?", 500, "Q: where?"}, // never past the note
        {"Q", 0, ""},
    };
    for (const Case& c : cases) {
        Request sent;
        Seen reply;
        ASSERT_TRUE(Exchange<SaveInterrogationInfoMsg>(
            1406,
            [&](SaveInterrogationInfoMsg& m) {
                m.id = 4;
                strcpy(m.caseId, "C-1");
                m.noteData.assign(c.note, c.note + strlen(c.note));
                m.noteDataLen = c.length;
            },
            "interrogationInfo", [&](const Request& r) { return Ok(r, "<body><useless>a</useless></body>"); }, sent,
            reply))
            << c.length;
        EXPECT_EQ(0u, sent.head.find("POST  HTTP/1.1\r\n"));
        EXPECT_NE(std::string::npos, sent.head.find("Content-Type: application/octet-stream\r\n"));
        EXPECT_EQ(0u, sent.body.find("m_Id=4&"));
        EXPECT_NE(std::string::npos, sent.body.find("&_len=" + std::to_string(strlen(c.sent)) + "&"));
        EXPECT_EQ(std::string("&_data=") + c.sent, sent.body.substr(sent.body.rfind("&_data=")));
        EXPECT_EQ(0, reply.result);
    }

    // A field that would add keys is refused unsent; the note itself travels verbatim.
    int before = server.Count("interrogationInfo");
    Seen reply;
    ASSERT_TRUE(Ask<SaveInterrogationInfoMsg>(
        1406, [](SaveInterrogationInfoMsg& m) { strcpy(m.caseId, "C-1&m_Id=9"); }, reply));
    EXPECT_EQ(PAVO_RET_SERIALIZE_PDU_FAILED, reply.result);
    EXPECT_EQ(before, server.Count("interrogationInfo"));
}

TEST_F(InterrogationRequests, DeviceTimeOfAnUnknownDeviceIsRefusedUnsent)
{
    Seen reply;
    ASSERT_TRUE(Ask<SyncTimeMsg>(
        1402, [](SyncTimeMsg& m) { strcpy(m.deviceId, "D404"); }, reply));
    EXPECT_EQ(PAVO_RET_UNKNOW_CHANNEL, reply.result);
    EXPECT_EQ(0, server.Count("CU_SyncTime"));
}

TEST_F(InterrogationRequests, QueryPersonsSendsEveryField)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<InterrogationPersonInfoMsg>(
        1403,
        [](InterrogationPersonInfoMsg& m) {
            m.dbOperation = 3;
            strcpy(m.personName, "Li");
            strcpy(m.caseId, "C-1");
            m.interrogationStartTime = 100;
            m.interrogationEndTime = 200;
            m.caseSequence = 4;
            strcpy(m.recordPerson, "Wu");
        },
        "CU_QueryInterrogationPersonInfo", [&](const Request& r) { return Ok(r, ""); }, sent, reply));
    EXPECT_EQ("m_dbOperator=3&m_PersonName=Li&m_InterrogateType=&m_InterrogateAddr=&m_InterrogateName=&"
              "m_InterrogateDept=&m_InterrogatePerson=&m_InterrogateStartTime=100&m_InterrogateEndTime=200&"
              "m_CaseID=C-1&m_CaseName=&m_CaseReason=&m_CaseDepartment=&m_CaseUnderTaker=&m_CaseSeq=4&"
              "m_CaseReferPerson=&m_CaseRemark=&m_CaseRecordName=&m_CDID=&m_RecordPerson=Wu&",
              sent.body);
    EXPECT_EQ(0, reply.result);
}

TEST_F(InterrogationRequests, LookupBodies)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<DownLoadNoteMsg>(
        1408,
        [](DownLoadNoteMsg& m) {
            m.dbOperation = 3;
            m.trialSequence = 2;
            strcpy(m.caseId, "C-1");
        },
        "CU_DownLoadNote", [&](const Request& r) { return Ok(r, ""); }, sent, reply));
    EXPECT_EQ("m_dbOperator=3&m_trialSeq=2&m_caseID=C-1&m_CaseDepartment=", sent.body);
    EXPECT_EQ(0, reply.result);

    ASSERT_TRUE(Exchange<GetInterrogateLabelInfoMsg>(
        1410,
        [](GetInterrogateLabelInfoMsg& m) {
            m.param1 = 1;
            m.param2 = -1;
            strcpy(m.message1, "a");
            strcpy(m.message2, "b");
        },
        "CU_GetInterrogateLabelInfo", [&](const Request& r) { return Ok(r, ""); }, sent, reply));
    EXPECT_EQ("m_iParam1=1&m_iParam2=4294967295&m_strMsg1=a&m_strMsg2=b&", sent.body);

    ASSERT_TRUE(Exchange<GetInterrogationUserGroupsMsg>(
        1411, [](GetInterrogationUserGroupsMsg& m) { m.role = 2; }, "CU_GetInterrogationUserGroups",
        [&](const Request& r) { return Ok(r, ""); }, sent, reply));
    EXPECT_EQ("m_userId=4001&m_role=2&", sent.body);

    ASSERT_TRUE(Exchange<GetSingleCaseInfoMsg>(
        1412,
        [](GetSingleCaseInfoMsg& m) {
            m.param1 = 5;
            strcpy(m.message2, std::string(127, 'z').c_str());
        },
        "CU_GetSingleCaseInfo", [&](const Request& r) { return Ok(r, ""); }, sent, reply));
    EXPECT_EQ("m_roomId=0&m_iParam1=5&m_iParam2=0&m_strMsg1=&m_strMsg2=" + std::string(127, 'z') + "&", sent.body);
    EXPECT_EQ(0, reply.result);
}

TEST_F(InterrogationRequests, GeneralMessageAndItsAnswer)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<GeneralMessageMsg>(
        1409,
        [](GeneralMessageMsg& m) {
            m.param1 = 1;
            m.param2 = 2;
            strcpy(m.message1, "hello");
            strcpy(m.message2, "world");
        },
        "CU_GeneralMessage",
        [&](const Request& r) {
            return Ok(r, "<body><_iParam1>7</_iParam1><_iParam2>8</_iParam2><_strMsg1>" + std::string(80, 'a') +
                             "</_strMsg1><_strMsg2>done</_strMsg2></body>");
        },
        sent, reply));
    EXPECT_EQ("_iParam1=1&_iParam2=2&_strMsg1=hello&_strMsg2=world&_subType=0", sent.body);
    EXPECT_EQ(0, reply.result);
    GeneralMessageMsg* r = dynamic_cast<GeneralMessageMsg*>(reply.record.get());
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(7, r->answer.param1);
    EXPECT_EQ(8, r->answer.param2);
    EXPECT_EQ(std::string(63, 'a'), r->answer.message1);
    EXPECT_STREQ("done", r->answer.message2);
    EXPECT_EQ(1, r->param1); // the request's own fields stay
}

TEST(CmsSleepPeriods, RangesKeepTheirLastValues)
{
    struct Case {
        const char* list;
        std::vector<std::array<int, 4>> out;
    } cases[] = {
        {"8:00-12:30,13:00-17:45", {{8, 0, 12, 30}, {13, 0, 17, 45}}},
        {"8:00-12:30,13:00-17:45,8-12:30", {{8, 0, 12, 30}, {13, 0, 17, 45}, {13, 0, 12, 30}}},
        {"9-10", {}},                       // no end clock: nothing kept
        {"-8:00,:5-6:7", {{-1, -1, 6, 7}}}, // '-' or ':' at the start does not count
        {"", {}},
    };
    for (const Case& c : cases) {
        std::vector<SleepPeriod> got = CmsReadSleepPeriods(c.list);
        ASSERT_EQ(c.out.size(), got.size()) << c.list;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(c.out[i][0], got[i].startHour) << c.list;
            EXPECT_EQ(c.out[i][1], got[i].startMinute) << c.list;
            EXPECT_EQ(c.out[i][2], got[i].endHour) << c.list;
            EXPECT_EQ(c.out[i][3], got[i].endMinute) << c.list;
        }
    }
}

TEST_F(InterrogationRequests, SleepPeriodAnswers)
{
    if (!CmsHandlerTable::Instance().FindRequest(38))
        FAIL() << "no handler of the sleep-period requests (38)";
    Request sent;
    Seen reply;
    const std::string answer = "<body><_iParam1>1</_iParam1><_iParam2>2</_iParam2><_strMsg1>-3</_strMsg1>"
                               "<_strMsg2>8:00-12:30,13:00-17:45</_strMsg2></body>";
    ASSERT_TRUE(Exchange<SleepMsg>(
        38, [](SleepMsg&) {}, "CU_GeneralMessage", [&](const Request& r) { return Ok(r, answer); }, sent, reply));
    SleepMsg* r = dynamic_cast<SleepMsg*>(reply.record.get());
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(1, r->ansParam1);
    EXPECT_EQ(2, r->ansParam2);
    EXPECT_EQ(-3, r->ansValue);
    ASSERT_EQ(2u, r->ansList.size());
    EXPECT_EQ(17, r->ansList[1].endHour);
    // The answer of a saved period ends without a reply.
    EXPECT_FALSE(Exchange<SaveSleepMsg>(
        39, [](SaveSleepMsg&) {}, "CU_GeneralMessage", [&](const Request& q) { return Ok(q, answer); }, sent, reply,
        500));
}

TEST_F(InterrogationRequests, SequenceOfACase)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<InterrogationSeqMsg>(
        1413,
        [](InterrogationSeqMsg& m) {
            m.dbOperation = 3;
            strcpy(m.caseId, "C-1");
        },
        "CU_InterrogationSeq",
        [&](const Request& r) {
            return Ok(r, "<body><m_caseId>" + std::string(40, 'c') + "</m_caseId><m_seq>12</m_seq></body>");
        },
        sent, reply));
    EXPECT_EQ("m_dbOperator=3&m_caseId=C-1&", sent.body);
    InterrogationSeqMsg* r = dynamic_cast<InterrogationSeqMsg*>(reply.record.get());
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(std::string(31, 'c'), r->answerCaseId);
    EXPECT_EQ(12, r->sequence);
}

TEST_F(InterrogationRequests, NoteTemplateWithItsNote)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<NoteTemplateMsg>(
        1414,
        [](NoteTemplateMsg& m) {
            m.id = 2;
            m.dbOperation = 1;
            strcpy(m.templateType, "court");
            strcpy(m.templateName, "Short");
            const std::string note = "Q: name?&A: Li=ok"; // the note travels verbatim
            m.note.assign(note.begin(), note.end());
            m.noteLen = 40; // never past what the record holds
        },
        "CU_NoteTemplate",
        [&](const Request& r) {
            return Ok(r,
                      "<body><m_templateType>court</m_templateType><m_templateName>Short v2</m_templateName></body>");
        },
        sent, reply));
    EXPECT_EQ("id=2&dbOperator=1&m_templateType=court&m_templateName=Short&elecNoteLen=17&elecNote=Q: name?&A: Li=ok",
              sent.body);
    EXPECT_EQ(0, reply.result);
    NoteTemplateMsg* r = dynamic_cast<NoteTemplateMsg*>(reply.record.get());
    ASSERT_NE(nullptr, r);
    EXPECT_STREQ("court", r->answerTemplateType);
    EXPECT_STREQ("Short v2", r->answerTemplateName);

    // A template name that would add keys is refused unsent.
    int before = server.Count("CU_NoteTemplate");
    ASSERT_TRUE(Ask<NoteTemplateMsg>(
        1414, [](NoteTemplateMsg& m) { strcpy(m.templateName, "x&id=9"); }, reply));
    EXPECT_EQ(PAVO_RET_SERIALIZE_PDU_FAILED, reply.result);
    EXPECT_EQ(before, server.Count("CU_NoteTemplate"));
}

TEST_F(InterrogationRequests, CommonSentences)
{
    struct Case {
        std::string body;
        int result;
        std::string data;
    } cases[] = {
        {"m_userId=u7&_len=5&_data=a&b=c", 0, "a&b=c"},
        {"m_userId=u7&_len=40&_data=short", 0, "short"}, // never more than came
        {"m_userId=u7&_len=2&_data=okay", 0, "ok"},
        {"m_userId=u7&_len=3", PAVO_RET_DECODE_PDU_FAILED, ""},
        {"", PAVO_RET_DECODE_PDU_FAILED, ""},
    };
    for (const Case& c : cases) {
        Request sent;
        Seen reply;
        ASSERT_TRUE(Exchange<CommonSentenceMsg>(
            1415,
            [](CommonSentenceMsg& m) {
                strcpy(m.userId, "u7");
                m.dbOperation = 3;
                const std::string data = "hello";
                m.data.assign(data.begin(), data.end());
                m.dataLen = 5;
            },
            "CU_CommonSentence", [&](const Request& r) { return Ok(r, c.body, nullptr); }, sent, reply));
        EXPECT_EQ("m_userId=u7&m_dbOperator=3&_len=5&_data=hello", sent.body);
        EXPECT_EQ(c.result, reply.result) << c.body;
        CommonSentenceMsg* r = dynamic_cast<CommonSentenceMsg*>(reply.record.get());
        ASSERT_NE(nullptr, r);
        if (c.result == 0) {
            EXPECT_STREQ("u7", r->answerUserId);
            ASSERT_EQ(c.data.size() + 1, r->body.size());
            EXPECT_EQ(c.data, std::string(r->body.data()));
            EXPECT_EQ(int32_t(c.data.size()), r->dataLen) << c.body; // the answer's length
        }
    }
}

TEST_F(InterrogationRequests, ListAnswers)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<NotifyAllMsg>(
        1416,
        [](NotifyAllMsg& m) {
            strcpy(m.userName, "op1");
            strcpy(m.ip, "10.0.0.5");
            strcpy(m.roomName, "R1");
            strcpy(m.roomId, "1");
            m.firstAsk = 1;
            m.status = 2;
        },
        "CU_NotifyAll",
        [&](const Request& r) {
            return Ok(r,
                      Large("<Params><OnlineUserList><OnlineUserInfo><userName>op1</userName><ip>10.0.0.5</ip>"
                            "<roomName>R1</roomName><roomId>1</roomId><status>2</status></OnlineUserInfo>"
                            "<OnlineUserInfo><userName>op2</userName></OnlineUserInfo></OnlineUserList></Params>"),
                      nullptr);
        },
        sent, reply));
    EXPECT_EQ("m_userName=op1&m_ip=10.0.0.5&m_roomName=R1&m_roomId=1&m_firstTimeAsk=1&m_status=2&", sent.body);
    EXPECT_EQ(0, reply.result);
    NotifyAllMsg* n = dynamic_cast<NotifyAllMsg*>(reply.record.get());
    ASSERT_NE(nullptr, n);
    ASSERT_EQ(2, n->onlineCount);
    EXPECT_STREQ("10.0.0.5", n->onlineUsers[0].ip);
    EXPECT_EQ(2, n->onlineUsers[0].status);
    EXPECT_STREQ("op2", n->onlineUsers[1].userName);
    EXPECT_EQ(0, n->onlineUsers[1].status); // missing: 0

    ASSERT_TRUE(Exchange<LoginInterrogationMsg>(
        1417, [](LoginInterrogationMsg& m) { strcpy(m.loginUserName, "op1"); }, "CU_LoginInterrogation",
        [&](const Request& r) {
            return Ok(r,
                      Large("<Params><InterrogationRoomList><InterrogationRoomInfo><interrogationRoomId>3"
                            "</interrogationRoomId><interrogationRoomName>Room 3</interrogationRoomName>"
                            "<interrogationClientIP>10.0.0.9</interrogationClientIP><deviceId>D1</deviceId>"
                            "<devIP>10.0.1.1</devIP><devPort>8000</devPort><hostLoginName>host</hostLoginName>"
                            "<hostLoginPSW>" +
                            std::string(20, 'p') +
                            "</hostLoginPSW><isOnline>1</isOnline>"
                            "</InterrogationRoomInfo></InterrogationRoomList></Params>"),
                      nullptr);
        },
        sent, reply));
    EXPECT_EQ("m_loginUserName=op1&", sent.body);
    LoginInterrogationMsg* l = dynamic_cast<LoginInterrogationMsg*>(reply.record.get());
    ASSERT_NE(nullptr, l);
    ASSERT_EQ(1, l->roomCount);
    EXPECT_EQ(3, l->rooms[0].roomId);
    EXPECT_STREQ("Room 3", l->rooms[0].roomName);
    EXPECT_STREQ("10.0.1.1", l->rooms[0].deviceIp);
    EXPECT_EQ(8000, l->rooms[0].devicePort);
    EXPECT_EQ(std::string(15, 'p'), l->rooms[0].hostLoginPassword);

    ASSERT_TRUE(Exchange<GetTemplateListMsg>(
        1418, [](GetTemplateListMsg& m) { m.dbOperation = 3; }, "CU_GetTemplateList",
        [&](const Request& r) {
            return Ok(r, Large("<Params><NoteTemplateList></NoteTemplateList></Params>"), nullptr);
        },
        sent, reply));
    EXPECT_EQ("m_dbOperator=3&", sent.body);
    EXPECT_EQ(0, reply.result);
    EXPECT_EQ(0, dynamic_cast<GetTemplateListMsg*>(reply.record.get())->templateCount);

    ASSERT_TRUE(Exchange<GetTemplateListMsg>(
        1418, [](GetTemplateListMsg&) {}, "CU_GetTemplateList",
        [&](const Request& r) {
            return Ok(r,
                      Large("<Params><NoteTemplateList><NoteTemplateInfo><id>4</id><templateType>t</templateType>"
                            "<templateName>n</templateName></NoteTemplateInfo></NoteTemplateList></Params>"),
                      nullptr);
        },
        sent, reply));
    GetTemplateListMsg* t = dynamic_cast<GetTemplateListMsg*>(reply.record.get());
    ASSERT_EQ(1, t->templateCount);
    EXPECT_EQ(4, t->templates[0].id);
    EXPECT_STREQ("n", t->templates[0].templateName);

    // A body that is no list fails with 51.
    for (const std::string& bad : {std::string("paramsLen=4&paramsData=<Par&size=0&data="), Large("<Other/>")}) {
        ASSERT_TRUE(Exchange<GetTemplateListMsg>(
            1418, [](GetTemplateListMsg&) {}, "CU_GetTemplateList",
            [&](const Request& r) { return Ok(r, bad, nullptr); }, sent, reply));
        EXPECT_EQ(PAVO_RET_DECODE_PDU_FAILED, reply.result) << bad;
    }
}

TEST_F(InterrogationRequests, TrialTags)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<QueryTagMsg>(
        1419,
        [](QueryTagMsg& m) {
            m.caseId = std::string(140, 'c');
            m.trialSequence = 2;
            m.depCode = "001002";
        },
        "CU_P_OperateRecordTag", [&](const Request& r) { return Ok(r, "<Tags><Tag t=\"5\"/></Tags>"); }, sent, reply));
    EXPECT_EQ("_operateType=3&_trialseq=2&_tagtime=0&_caseid=" + std::string(127, 'c') + "&_depCode=001002&_content=",
              sent.body);
    EXPECT_EQ(0, reply.result);
    EXPECT_STREQ("<Tags><Tag t=\"5\"/></Tags>", dynamic_cast<QueryTagMsg*>(reply.record.get())->answer.c_str());

    ASSERT_TRUE(Exchange<AddTrialTagMsg>(
        1420,
        [](AddTrialTagMsg& m) {
            m.caseId = "C-1";
            m.trialSequence = 2;
            m.tagTime = 6000000000LL;
            m.content = "pause";
            m.depCode = "001";
        },
        "CU_P_OperateRecordTag", [&](const Request& r) { return Ok(r, ""); }, sent, reply));
    EXPECT_EQ("_operateType=1&_trialseq=2&_tagtime=6000000000&_caseid=C-1&_depCode=001&_content=pause", sent.body);
    EXPECT_EQ(0, reply.result);
    EXPECT_EQ(1, dynamic_cast<AddTrialTagMsg*>(reply.record.get())->done);
}

TEST_F(InterrogationRequests, BurnerParameters)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<SaveBurnParamMsg>(
        1430,
        [](SaveBurnParamMsg& m) {
            strcpy(m.param.deviceId, "B1");
            strcpy(m.param.password, std::string(40, 'k').c_str());
            m.param.expectedTime = 90;
            m.param.dataCheckOsd = 1;
            m.param.multiBurnerDataCheck = 1;
            m.param.multiBurnerDataCheckSpeed = 4;
            m.param.appendFile = 0;
        },
        "CU_DiskRecordParam", [&](const Request& r) { return Ok(r, ""); }, sent, reply));
    EXPECT_EQ("_devId=B1&_password=" + std::string(31, 'k') +
                  "&_expectTime=90&_dataCheckOsdEn=1&_multiBurnerDataCheck=1&_multiBurnerDataCheckSpeed=4&"
                  "_appendFile=0&_dbOper=1",
              sent.body);
    EXPECT_EQ(0, reply.result);

    struct Case {
        const char* body;
        int result;
        uint8_t check, append;
        int speed;
        const char* pwd;
    } cases[] = {
        {"<Root><BurnParam devId=\"B1\" expectTime=\"90\" pwd=\"k1\" dataCheckOsdEn=\"1\" multiBurnerDataCheck=\"2\" "
         "multiBurnerDataCheckSpeed=\"4\" appendFile=\"0\" other=\"x\"/></Root>",
         0, 1, 0, 4, "k1"},
        {"<Root><BurnParam multiBurnerDataCheck=\"0\" appendFile=\"yes\"/></Root>", 0, 0, 1, 0, ""},
        {"<Root><BurnParam", -1, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Exchange<QueryBurnParamMsg>(
            1431, [](QueryBurnParamMsg& m) { strcpy(m.deviceId, "B1"); }, "CU_DiskRecordParam",
            [&](const Request& r) { return Ok(r, c.body); }, sent, reply));
        EXPECT_EQ("_devId=B1&_password=&_expectTime=0&_dataCheckOsdEn=0&_multiBurnerDataCheck=0&"
                  "_multiBurnerDataCheckSpeed=0&_appendFile=0&_dbOper=3",
                  sent.body);
        EXPECT_EQ(c.result, reply.result) << c.body;
        QueryBurnParamMsg* r = dynamic_cast<QueryBurnParamMsg*>(reply.record.get());
        ASSERT_NE(nullptr, r);
        EXPECT_EQ(c.check, r->answer.multiBurnerDataCheck) << c.body;
        EXPECT_EQ(c.append, r->answer.appendFile) << c.body;
        EXPECT_EQ(c.speed, r->answer.multiBurnerDataCheckSpeed) << c.body;
        EXPECT_STREQ(c.pwd, r->answer.password) << c.body;
    }
}
