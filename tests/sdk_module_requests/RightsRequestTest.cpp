// Rights requests of the central server client: menu and function rights,
// video limits and database type, leaders, information entries by type and
// their change notices, and the PTZ lock; the bytes each sends and what each
// answer puts into the record.
#include "EveryCallback.h"
#include "sdk/Src/PavoRecordsConfig.h"
#include "sdk/Src/PavoRecordsGeneral.h"
#include "sdk/Src/PavoRecordsPtz.h"
#include "sdk/Src/PavoRecordsUsers.h"
#include "sdk/Src/PavoRet.h"
#include <cstring>

using namespace cmstest;
using namespace Pavo;

namespace {

class RightsRequests : public EveryCallbackFixture {
protected:
    void SetUp() override
    {
        EveryCallbackFixture::SetUp();
        Quiet({"getMenuRightEx", "cuGetFunRight", "GetUserAuthority", "cuGetLeadIds", "TolvaTCUQueryInformation",
               "cuPtzArrange"});
        LogIn();
    }
};

// An entry of size bytes whose texts (widths from offset 0) are filled to
// their last byte with letters, then the given integers at their offsets.
std::string Entry(size_t size, std::initializer_list<size_t> widths, char letter)
{
    std::string e(size, '\0');
    size_t at = 0;
    for (size_t w : widths) {
        for (size_t i = 0; i < w; ++i)
            e[at + i] = letter;
        at += w;
    }
    return e;
}

} // namespace

TEST_F(RightsRequests, MenuRights)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<GetMenuRightMsg>(
        16, [](GetMenuRightMsg&) {}, "getMenuRightEx",
        [&](const Request& r) {
            return Ok(r, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><body><type>video</type><type>ptz</type>"
                         "<type></type><useless></useless></body>");
        },
        sent, reply));
    EXPECT_EQ(Addressed("getMenuRightEx"), RequestLine(sent));
    EXPECT_EQ("userId=4001", sent.body);
    EXPECT_EQ(0, reply.result);
    GetMenuRightMsg* r = dynamic_cast<GetMenuRightMsg*>(reply.record.get());
    ASSERT_NE(nullptr, r);
    ASSERT_EQ(3, r->menuRightCount);
    EXPECT_EQ((std::vector<std::string>{"video", "ptz", ""}), r->menuRights);
}

TEST_F(RightsRequests, FunctionRight)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<GetFunRightMsg>(
        17,
        [](GetFunRightMsg& m) {
            strcpy(m.userName, "op1");
            memset(m.password, 'p', sizeof m.password); // no terminator: 64 bytes at most
            m.right = 12;
        },
        "cuGetFunRight", [&](const Request& r) { return Ok(r, "<body><right>12</right><enable>1</enable></body>"); },
        sent, reply));
    EXPECT_EQ("userName=op1&password=" + std::string(63, 'p') + "&right=12", sent.body);
    EXPECT_EQ(0, reply.result);
    GetFunRightMsg* r = dynamic_cast<GetFunRightMsg*>(reply.record.get());
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(12, r->right);
    EXPECT_EQ(1, r->enable);

    // A name that would add a key is refused before anything is sent.
    int before = server.Count("cuGetFunRight");
    ASSERT_TRUE(Ask<GetFunRightMsg>(
        17, [](GetFunRightMsg& m) { strcpy(m.userName, "op1&right=99"); }, reply));
    EXPECT_EQ(PAVO_RET_SERIALIZE_PDU_FAILED, reply.result);
    EXPECT_EQ(before, server.Count("cuGetFunRight"));
}

TEST_F(RightsRequests, AuthorityAnswers)
{
    // An answer without the keys it needs is answered 51.
    struct Case {
        int cmd;
        const char* type;
        const char* answer;
        int result;
        int32_t a, b, c; // video limits and user type, or the database type in a
    } cases[] = {
        {29, "1",
         "<CU_GET_AUTHORITY><VideoLenLimit>3600</VideoLenLimit><VideoLimit>4</VideoLimit><userType>2</userType>"
         "</CU_GET_AUTHORITY>",
         0, 4, 3600, 2},
        {29, "1", "<CU_GET_AUTHORITY><VideoLimit>4</VideoLimit><VideoLenLimit>60</VideoLenLimit></CU_GET_AUTHORITY>", 0,
         4, 60, 0},
        {29, "1", "<CU_GET_AUTHORITY><VideoLimit>4</VideoLimit></CU_GET_AUTHORITY>", PAVO_RET_DECODE_PDU_FAILED, 0, 0,
         0},
        {30, "2", "<CU_GET_DB_TYPE><DB_TYPE>2</DB_TYPE></CU_GET_DB_TYPE>", 0, 2, 0, 0},
        {30, "2", "<CU_GET_DB_TYPE><OTHER>2</OTHER></CU_GET_DB_TYPE>", PAVO_RET_DECODE_PDU_FAILED, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Request sent;
        Seen reply;
        bool got = Exchange<PavoCBMessage>(
            c.cmd, [](PavoCBMessage&) {}, "GetUserAuthority", [&](const Request& r) { return Ok(r, c.answer); }, sent,
            reply, 3000);
        EXPECT_EQ(std::string("id=4001&type=") + c.type, sent.body);
        ASSERT_TRUE(got) << c.answer;
        EXPECT_EQ(c.result, reply.result) << c.answer;
        if (c.result != 0)
            continue;
        if (c.cmd == 29) {
            AskForUserAuthorityMsg* r = dynamic_cast<AskForUserAuthorityMsg*>(reply.record.get());
            ASSERT_NE(nullptr, r);
            EXPECT_EQ(c.a, r->videoLimit);
            EXPECT_EQ(c.b, r->videoLenLimit);
            EXPECT_EQ(c.c, r->userType);
        } else {
            AskForSystemTimeMsg* r = dynamic_cast<AskForSystemTimeMsg*>(reply.record.get());
            ASSERT_NE(nullptr, r);
            EXPECT_EQ(c.a, r->dbType);
        }
    }
}

TEST_F(RightsRequests, LeadersAndMembers)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<GetMemberBelogToLeaderMsg>(
        40, [](GetMemberBelogToLeaderMsg&) {}, "cuGetLeadIds",
        [&](const Request& r) {
            return Ok(r, "<body><isLeader>1</isLeader><leader>7:Ann</leader><leader>12:Bob Li:2</leader></body>");
        },
        sent, reply));
    EXPECT_EQ("userId=4001", sent.body);
    EXPECT_EQ(0, reply.result);
    GetMemberBelogToLeaderMsg* r = dynamic_cast<GetMemberBelogToLeaderMsg*>(reply.record.get());
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(1, r->isLeader);
    EXPECT_EQ((std::vector<int32_t>{7, 12}), r->memberIds);
    EXPECT_EQ((std::vector<std::string>{"Ann", "Bob Li:2"}), r->memberNames);

    ASSERT_TRUE(Exchange<GetMemberBelogToLeaderMsg>(
        40, [](GetMemberBelogToLeaderMsg&) {}, "cuGetLeadIds",
        [&](const Request& q) { return Ok(q, "<body><isLeader>2</isLeader></body>"); }, sent, reply));
    r = dynamic_cast<GetMemberBelogToLeaderMsg*>(reply.record.get());
    EXPECT_EQ(0, r->isLeader);
    EXPECT_TRUE(r->memberIds.empty());
}

TEST_F(RightsRequests, InformationEntriesByType)
{
    const std::string info = Entry(1880, {32, 128, 256, 256, 16, 64, 64, 1024}, 'i');
    const std::string group = Entry(1344, {32, 256, 256, 128, 256, 16, 256, 64, 64, 16}, 'g');
    const std::string pair = std::string(128, 'a') + std::string(128, 'b');
    struct Case {
        int type;
        std::string body;
        int count;
    } cases[] = {
        {0, info + info + std::string(100, 'x'), 2}, // whole entries only
        {4, info, 1},
        {5, group, 1},
        {7, pair + pair + pair, 3},
        {9, info, 0},
    };
    for (const Case& c : cases) {
        Request sent;
        Seen reply;
        ASSERT_TRUE(Exchange<GetGroupByTypeMsg>(
            44,
            [&](GetGroupByTypeMsg& m) {
                m.type = c.type;
                m.subType = 3;
                strcpy(m.orgCode, "001002");
            },
            "TolvaTCUQueryInformation", [&](const Request& r) { return Ok(r, c.body, "application/octet-stream"); },
            sent, reply))
            << c.type;
        EXPECT_EQ("id=4001&type=" + std::to_string(c.type) + "&subType=3&orgCode=001002", sent.body);
        EXPECT_EQ(0, reply.result);
        GetGroupByTypeMsg* r = dynamic_cast<GetGroupByTypeMsg*>(reply.record.get());
        ASSERT_NE(nullptr, r);
        EXPECT_EQ(c.count, r->resultCount) << c.type;
        if (c.type <= 4) {
            ASSERT_EQ(size_t(c.count) * 1880, r->infoEntries.size());
            if (c.count) {
                const char* e = reinterpret_cast<const char*>(r->infoEntries.data());
                EXPECT_EQ(std::string(31, 'i'), std::string(e));         // first text ends within 32 bytes
                EXPECT_EQ(std::string(1023, 'i'), std::string(e + 816)); // the last within 1024
            }
        } else if (c.type == 5) {
            ASSERT_EQ(1344u, r->groupEntries.size());
            EXPECT_EQ(std::string(255, 'g'), std::string(reinterpret_cast<const char*>(r->groupEntries.data()) + 32));
        } else if (c.type == 7) {
            ASSERT_EQ(3u, r->pairEntries.size());
            EXPECT_EQ(std::string(127, 'a'), r->pairEntries[2].first);
            EXPECT_EQ(std::string(127, 'b'), r->pairEntries[2].second);
        } else {
            EXPECT_TRUE(r->infoEntries.empty());
        }
    }
}

TEST_F(RightsRequests, InformationChangeNotices)
{
    const std::string info = Entry(1880, {32, 128, 256, 256, 16, 64, 64, 1024}, 'n');
    const std::string group = Entry(1344, {32, 256, 256, 128, 256, 16, 256, 64, 64, 16}, 'm');
    struct Case {
        int type;
        std::string count;
        std::string data;
        int kind;
        int entries;
    } cases[] = {
        {156, "3760", info + info, 1, 2},
        {157, "1880", info, 2, 1},
        {159, "1344", group, 4, 1},
        {160, "9999", group, 5, 1}, // a count past the data: what arrived
    };
    for (const Case& c : cases) {
        size_t from = CallbackCount();
        server.Notify("CUNotifyInformation",
                      "type=" + std::to_string(c.type) + "&count=" + c.count + "&data=" + c.data);
        Seen note;
        ASSERT_TRUE(WaitCallback(46, PAVO_KIND_NOTIFY, note, 5000, from)) << c.type;
        TolvaTGroupChangedMsg* r = dynamic_cast<TolvaTGroupChangedMsg*>(note.record.get());
        ASSERT_NE(nullptr, r);
        EXPECT_EQ(c.kind, r->changeKind);
        EXPECT_EQ(c.entries, r->entryCount);
        const std::vector<unsigned char>& got = c.kind <= 2 ? r->infoEntries : r->groupEntries;
        EXPECT_EQ(c.data.size(), got.size());
    }
    // Unknown function types, no whole entry, or no body: nothing.
    size_t from = CallbackCount();
    server.Notify("CUNotifyInformation", "type=158&count=1880&data=" + info);
    server.Notify("CUNotifyInformation", "type=156&count=100&data=" + info.substr(0, 100));
    server.Notify("CUNotifyInformation", "type=156");
    server.Notify("CUNotifyInformation", "type=156&count=1880&data=" + info);
    Seen note;
    ASSERT_TRUE(WaitCallback(46, PAVO_KIND_NOTIFY, note, 5000, from));
    EXPECT_EQ(1, dynamic_cast<TolvaTGroupChangedMsg*>(note.record.get())->changeKind);
    EXPECT_EQ(from + 1, CallbackCount());
}

TEST_F(RightsRequests, PtzLock)
{
    Request sent;
    Seen reply;
    ASSERT_TRUE(Exchange<PtzLockCameraMsg>(
        213,
        [](PtzLockCameraMsg& m) {
            strcpy(m.szCameraId, "all");
            m.nLockCommand = 2;
        },
        "cuPtzArrange", [&](const Request& r) { return Ok(r, "<body><level>0</level></body>"); }, sent, reply));
    EXPECT_EQ("clientid=0&channelno=0&command=2&timelen=0&extend=1&level=0&id=&sn=&clientname=", sent.body);
    EXPECT_EQ(0, reply.result);

    int before = server.Count("cuPtzArrange");
    ASSERT_TRUE(Ask<PtzLockCameraMsg>(
        213, [](PtzLockCameraMsg& m) { strcpy(m.szCameraId, "9999$1$0$1"); }, reply));
    EXPECT_EQ(PAVO_RET_UNKNOW_CHANNEL, reply.result);
    EXPECT_EQ(before, server.Count("cuPtzArrange"));
}
