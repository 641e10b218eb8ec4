// Function messages ("cuFunMessage") of the scripted server: decoded and
// handed to the handler of their code, unknown codes ignored, never answered;
// the codes that become callback notifications, media exceptions for the
// media transit module, server registrations and organisation changes.
#include "EveryCallback.h"
#include "protocol/messages/CFLCUMessage.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRet.h"
#include <functional>
#include <condition_variable>
#include <cstring>
#include <mutex>

using namespace cmstest;
using namespace Pavo;

namespace {

const int kProbeCode = 32001; // no code of the server's table

struct Probe {
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<CFLCUMessageRequest*> got;
    ~Probe() { Clear(); }
    void Clear()
    {
        std::lock_guard<std::mutex> l(mutex);
        for (CFLCUMessageRequest* m : got)
            delete m;
        got.clear();
    }
    bool Wait(size_t n, int ms = 5000)
    {
        std::unique_lock<std::mutex> l(mutex);
        return cv.wait_for(l, std::chrono::milliseconds(ms), [&] { return got.size() >= n; });
    }
};

Probe& TheProbe()
{
    static Probe p;
    return p;
}

int OnProbe(CMSClientMdl&, const CFLCUMessageRequest& m)
{
    CFLCUMessageRequest* copy = new CFLCUMessageRequest();
    copy->code = m.code;
    copy->fromtype = m.fromtype;
    copy->totype = m.totype;
    copy->param1 = m.param1;
    copy->param2 = m.param2;
    memcpy(copy->msg1, m.msg1, sizeof m.msg1);
    memcpy(copy->msg2, m.msg2, sizeof m.msg2);
    Probe& p = TheProbe();
    std::lock_guard<std::mutex> l(p.mutex);
    p.got.push_back(copy);
    p.cv.notify_all();
    return 5; // a failing handler result is only logged
}

struct Fun {
    Fun(int c, uint64_t p1 = 0, uint64_t p2 = 0, std::string m1 = "", std::string m2 = "")
        : code(c), param1(p1), param2(p2), msg1(std::move(m1)), msg2(std::move(m2))
    {
    }
    int code;
    uint64_t param1;
    uint64_t param2;
    std::string msg1;
    std::string msg2;
};

std::string FunMessage(unsigned sequence, const std::string& body)
{
    return "POST http://127.0.0.1:5060/cuFunMessage HTTP/1.1\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nCFL_Asynch:operation=cuFunMessage&session=77&sequence=" + std::to_string(sequence) +
           "&unit=CMS&id=0\r\n\r\n" + body;
}

std::string FunMessage(unsigned sequence, const Fun& f)
{
    return FunMessage(sequence, "code=" + std::to_string(f.code) +
                                    "&fromtype=3&totype=7&param1=" + std::to_string(f.param1) +
                                    "&param2=" + std::to_string(f.param2) + "&msg2=" + f.msg2 + "&msg1=" + f.msg1);
}

class FunctionMessages : public EveryCallbackFixture {
protected:
    void SetUp() override
    {
        RegisterServerModule(PAVO_MDL_TRANSIT, &NewCollector<PAVO_MDL_TRANSIT>);
        EveryCallbackFixture::SetUp();
        CmsHandlerTable::Instance().AddFunction(kProbeCode, &OnProbe);
        TheProbe().Clear();
        LogIn();
    }
    void Send(const Fun& f) { server.SendRaw(FunMessage(m_seq++, f)); }
    // Once this returns, the messages sent so far are handled and their
    // callbacks delivered: a probe is handled after them, a second probe after
    // what their handlers posted to the module itself, and the callback
    // queue is flushed last.
    void Drain()
    {
        for (int round = 0; round < 2; ++round) {
            size_t n = TheProbe().got.size();
            server.SendRaw(FunMessage(m_seq++, "code=32001"));
            ASSERT_TRUE(TheProbe().Wait(n + 1));
        }
        ASSERT_TRUE(FlushCallbacks());
    }
    // The callback records of cmd (any kind) from index from.
    std::vector<Seen> CallbacksOf(int cmd, size_t from = 0)
    {
        std::lock_guard<std::mutex> l(cbMutex);
        std::vector<Seen> out;
        for (size_t i = from; i < callbacks.size(); ++i)
            if (callbacks[i].cmd == cmd)
                out.push_back(callbacks[i]);
        return out;
    }
    template <class R>
    R* Record(const Seen& s)
    {
        return dynamic_cast<R*>(s.record.get());
    }
    unsigned m_seq = 1000;
};

} // namespace

TEST_F(FunctionMessages, CodeReachesItsHandlerWithEveryField)
{
    server.SendRaw(FunMessage(900, "code=32001&fromtype=3&totype=7&param1=18446744073709551615&param2=4294967296"
                                   "&msg2=second text&msg1=first text"));
    ASSERT_TRUE(TheProbe().Wait(1));
    const CFLCUMessageRequest& m = *TheProbe().got[0];
    EXPECT_EQ(kProbeCode, m.code);
    EXPECT_EQ(3, m.fromtype);
    EXPECT_EQ(7, m.totype);
    EXPECT_EQ(18446744073709551615ull, m.param1);
    EXPECT_EQ(4294967296ull, m.param2);
    EXPECT_STREQ("first text", m.msg1);
    EXPECT_STREQ("second text", m.msg2);
}

TEST_F(FunctionMessages, UnknownCodesAreIgnoredAndNothingIsAnswered)
{
    // An unknown code, then a body without a code (code 0), then the probe:
    // the probe is the only one handled and the module keeps serving.
    server.SendRaw(FunMessage(901, "code=31999&param1=1&msg1=x") + FunMessage(902, "msg1=y") +
                   FunMessage(903, "code=32001&param1=2"));
    ASSERT_TRUE(TheProbe().Wait(1));
    EXPECT_EQ(2u, TheProbe().got[0]->param1);
    // A second probe is handled after everything before it: still only the probes.
    server.SendRaw(FunMessage(904, "code=32001&param1=3"));
    ASSERT_TRUE(TheProbe().Wait(2));
    EXPECT_EQ(2u, TheProbe().got.size());
    EXPECT_EQ(3u, TheProbe().got[1]->param1);
    for (const Request& r : server.Seen())
        EXPECT_NE("cuFunMessage", r.operation);
    Seen reply;
    ASSERT_TRUE(Ask<PavoCBMessage>(
        9, [](PavoCBMessage&) {}, reply));
    EXPECT_EQ(0, reply.result);
}

TEST_F(FunctionMessages, NotificationCodesReachTheCallback)
{
    struct Case {
        Fun fun;
        int cmd;
        std::function<void(PavoCBMessage*)> check;
    } cases[] = {
        {{400, 17},
         25,
         [](PavoCBMessage* r) {
             auto* m = dynamic_cast<UserStateNotifyMsg*>(r);
             ASSERT_NE(nullptr, m);
             EXPECT_EQ(17, m->userId);
             EXPECT_EQ(1, m->userState);
         }},
        {{401, 23},
         25,
         [](PavoCBMessage* r) {
             auto* m = dynamic_cast<UserStateNotifyMsg*>(r);
             EXPECT_EQ(23, m->userId);
             EXPECT_EQ(2, m->userState);
         }},
        {{76, 0, 0x1F02, "DEC-7"},
         238,
         [](PavoCBMessage* r) { // status: the low byte of param2
             auto* m = dynamic_cast<DevStatusNotifyMsg*>(r);
             EXPECT_STREQ("DEC-7", m->szDeviceId);
             EXPECT_EQ(2, m->nStatus);
         }},
        {{79, 5, 6, "from", "to"},
         27,
         [](PavoCBMessage* r) {
             auto* m = dynamic_cast<UserDateChangeMsg*>(r);
             EXPECT_EQ(5, m->dateParam1);
             EXPECT_EQ(6, m->dateParam2);
             EXPECT_STREQ("from", m->dateText1);
             EXPECT_STREQ("to", m->dateText2);
         }},
        {{84}, 1015, nullptr},
        {{85}, 1015, nullptr},
        {{86}, 1016, nullptr},
        {{161, 0, 0, "G1,G2"},
         46,
         [](PavoCBMessage* r) {
             auto* m = dynamic_cast<TolvaTGroupChangedMsg*>(r);
             EXPECT_EQ(5, m->changeKind);
             EXPECT_STREQ("G1,G2", m->changeText);
         }},
        {{164}, 46, [](PavoCBMessage* r) { EXPECT_EQ(9, dynamic_cast<TolvaTGroupChangedMsg*>(r)->changeKind); }},
        {{11301, 0, 0, "L1"},
         568,
         [](PavoCBMessage* r) {
             auto* m = dynamic_cast<LinkResNotifyMsg*>(r);
             EXPECT_EQ(2, m->linkKind);
             EXPECT_STREQ("L1", m->linkText);
         }},
        {{708, 0, 0, "L2"}, 568, [](PavoCBMessage* r) { EXPECT_EQ(3, dynamic_cast<LinkResNotifyMsg*>(r)->linkKind); }},
        {{235, 0, 0, "ignored"},
         568,
         [](PavoCBMessage* r) {
             auto* m = dynamic_cast<LinkResNotifyMsg*>(r);
             EXPECT_EQ(4, m->linkKind);
             EXPECT_STREQ("", m->linkText);
         }},
        {{524, 0, 0, "C-88"},
         1605,
         [](PavoCBMessage* r) { EXPECT_STREQ("C-88", dynamic_cast<CustomerInfoNotifyMsg*>(r)->szText); }},
        {{531, 9, 10, "svc", "due"},
         1611,
         [](PavoCBMessage* r) {
             auto* m = dynamic_cast<ServiceTimeOutNotifyMsg*>(r);
             EXPECT_EQ(9, m->nValue1);
             EXPECT_EQ(10, m->nValue2);
             EXPECT_STREQ("svc", m->szText1);
             EXPECT_STREQ("due", m->szText2);
         }},
        {{533}, 37, nullptr},
        {{537, 0, 0, "45"},
         1613,
         [](PavoCBMessage* r) { EXPECT_EQ(45, dynamic_cast<GetAlarmReDealTimeMsg*>(r)->nReDealTime); }},
        {{539, 16}, 36, [](PavoCBMessage* r) { EXPECT_EQ(16, dynamic_cast<SetMaxPlayWndNumMsg*>(r)->maxPlayWnd); }},
        {{558, 0, 0, "case 12 opened"},
         63,
         [](PavoCBMessage* r) { EXPECT_STREQ("case 12 opened", dynamic_cast<CustomCaseNotifyMsg*>(r)->caseText); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fun.code);
        size_t from = CallbackCount();
        Send(c.fun);
        Seen note;
        ASSERT_TRUE(WaitCallback(c.cmd, PAVO_KIND_NOTIFY, note, 3000, from));
        if (c.check)
            c.check(note.record.get());
    }
}

TEST_F(FunctionMessages, EmptyCustomerCodesAreIgnored)
{
    size_t from = CallbackCount();
    Send({524});
    Send({523});
    Send({525});
    Drain();
    EXPECT_TRUE(CallbacksOf(1605, from).empty());
    EXPECT_TRUE(CallbacksOf(1604, from).empty());
}

TEST_F(FunctionMessages, MediaExceptionsGoToTheTransitModule)
{
    Collector* transit = ManagerSlot(PAVO_MDL_TRANSIT);
    ASSERT_NE(nullptr, transit);
    size_t from = transit->Size();
    Send({72, 0, 0, "rtsp://10.0.0.5:554/ms1"});
    Send({171, 31});
    Send({73, 0, 0, "rtsp://10.0.0.6:554/ss"});
    Send({173, 44});
    Seen s;
    ASSERT_TRUE(transit->WaitFor(106, s, 3000, PAVO_KIND_NOTIFY, from));
    auto* video = dynamic_cast<VideoExpctionMsg*>(s.record.get());
    EXPECT_EQ(0, video->nExceptionType);
    EXPECT_STREQ("rtsp://10.0.0.5:554/ms1", video->szMediaUrl);
    ASSERT_TRUE(transit->WaitFor(316, s, 3000, PAVO_KIND_NOTIFY, from));
    EXPECT_STREQ("rtsp://10.0.0.6:554/ss", dynamic_cast<SSExpctionMsg*>(s.record.get())->szMediaUrl);
    ASSERT_TRUE(transit->WaitFor(406, s, 3000, PAVO_KIND_NOTIFY, from));
    auto* talk = dynamic_cast<TalkExpctionMsg*>(s.record.get());
    EXPECT_EQ(1, talk->nExceptionType);
    EXPECT_EQ(44, talk->nSessionId);
    std::vector<Seen> all = transit->Items();
    std::vector<VideoExpctionMsg*> videos;
    for (size_t i = from; i < all.size(); ++i)
        if (all[i].cmd == 106)
            videos.push_back(dynamic_cast<VideoExpctionMsg*>(all[i].record.get()));
    ASSERT_EQ(2u, videos.size());
    EXPECT_EQ(1, videos[1]->nExceptionType);
    EXPECT_EQ(31, videos[1]->nSessionId);
    EXPECT_TRUE(CallbacksOf(106).empty());
}

TEST_F(FunctionMessages, ServerRegistrationAsksForTheServerList)
{
    Collector* manager = ManagerSlot(PAVO_MDL_SERVER_MGR);
    Collector* calls = ManagerSlot(PAVO_MDL_SCS);
    ASSERT_NE(nullptr, manager);
    ASSERT_NE(nullptr, calls);
    // The login's own lists: types 16, 12, 11, 103, 28 and 105.
    const int before = 6;
    ASSERT_TRUE(server.WaitFor("cuGetServerList", before, 5000));
    // Lists of a type that reached a module, once at least n have.
    auto listsOf = [](Collector* module, int type, size_t n) {
        std::unique_lock<std::mutex> l(module->mutex);
        return module->cv.wait_for(l, std::chrono::seconds(3), [&] {
            size_t count = 0;
            for (const Seen& seen : module->items) {
                auto* list = dynamic_cast<GetServerListMsg*>(seen.record.get());
                if (seen.cmd == 5107 && list && list->nServerType == type)
                    ++count;
            }
            return count >= n;
        });
    };
    ASSERT_TRUE(listsOf(manager, 16, 1)); // the login's own
    ASSERT_TRUE(listsOf(calls, 28, 1));
    Send({90, (uint64_t(1) << 32) | 16}); // a non-zero high half: nothing
    Send({90, 5});                        // a type without a list: nothing
    Send({167, 16});
    Send({90, 28});
    ASSERT_TRUE(server.WaitFor("cuGetServerList", before + 2, 5000));
    EXPECT_TRUE(listsOf(manager, 16, 2));
    EXPECT_TRUE(listsOf(calls, 28, 2));
    Drain();
    std::vector<Request> seen = server.Seen();
    std::vector<std::string> types;
    for (const Request& r : seen)
        if (r.operation == "cuGetServerList")
            types.push_back(r.keys.at("type"));
    ASSERT_EQ(size_t(before + 2), types.size());
    EXPECT_EQ("16", types[size_t(before)]);
    EXPECT_EQ("28", types[size_t(before) + 1]);
}

TEST_F(FunctionMessages, DeviceRegistrationOfAKnownDeviceReportsItsStatus)
{
    server.orgTree = R"(<?xml version="1.0" encoding="utf-8"?>
<Organization><Department coding="001" name="HQ"><Device id="NV1"/></Department></Organization>
)";
    server.devTree = R"(<?xml version="1.0" encoding="utf-8"?>
<Organization><Devices><Device id="NV1" type="65537" name="Recorder" status="1"/></Devices></Organization>
)";
    ASSERT_NO_FATAL_FAILURE(LoadOrganisation());
    size_t from = CallbackCount();
    Send({90, 6, 0x100000002ull, "NV9"}); // not in the organisation: nothing
    Send({90, 6, 0x100000002ull, "NV1"});
    Seen note;
    ASSERT_TRUE(WaitCallback(238, PAVO_KIND_NOTIFY, note, 3000, from));
    auto* status = dynamic_cast<DevStatusNotifyMsg*>(note.record.get());
    EXPECT_STREQ("NV1", status->szDeviceId);
    EXPECT_EQ(2, status->nStatus);
    Drain();
    EXPECT_EQ(1u, CallbacksOf(238, from).size());
}

TEST_F(FunctionMessages, OrganisationCodesBecomeChangesAppliedBeforeTheCallback)
{
    struct Case {
        Fun fun;
        std::vector<std::pair<int, std::string>> changes; // type and text, in order
        bool reloaded;
    } cases[] = {
        {{10, 0, 0, "001009"}, {{6, "001009"}}, false},    // a department removed: no request
        {{6, 0, 0, "", "x"}, {{2, "x"}, {0, "x"}}, false}, // nothing left over: a second change
        {{3, 4, 0, "a", "b"}, {{15, "b"}}, false},         {{3, 0, 0, "a", "b"}, {{7, "ab"}}, true},
        {{233, 0, 0, "001009"}, {{2, "001009"}}, false}, // as code 6
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fun.code);
        size_t from = CallbackCount();
        Send(c.fun);
        Drain();
        std::vector<Seen> got = CallbacksOf(8, from);
        ASSERT_EQ(c.changes.size(), got.size());
        for (size_t i = 0; i < got.size(); ++i) {
            OrgChangeMsg* m = Record<OrgChangeMsg>(got[i]);
            EXPECT_EQ(PAVO_KIND_RESPONSE, got[i].kind);
            EXPECT_EQ(0, got[i].result);
            EXPECT_EQ(c.changes[i].first, m->changeKind);
            EXPECT_EQ(c.changes[i].second, m->changeText);
        }
        EXPECT_EQ(c.reloaded ? 1 : 0, Record<OrgChangeMsg>(got[0])->reloaded);
    }
}

TEST_F(FunctionMessages, DepartmentChangeIsAnsweredAfterItsTreeArrives)
{
    Quiet({"cuGetOrgTree"});
    size_t from = CallbackCount();
    Send({8, 0, 0, "001004"});
    ASSERT_TRUE(server.WaitFor("cuGetOrgTree", 1, 5000));
    Request asked;
    for (const Request& r : server.Seen())
        if (r.operation == "cuGetOrgTree")
            asked = r;
    EXPECT_EQ("001004", asked.keys["code"]);
    EXPECT_EQ("1", asked.keys["subType"]);
    Drain();
    EXPECT_TRUE(CallbacksOf(8, from).empty());
    server.SendRaw(Ok(asked, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Organization><Department coding=\"001004\" "
                             "name=\"Yard\"/></Organization>\n"));
    Seen done;
    ASSERT_TRUE(WaitCallback(8, PAVO_KIND_RESPONSE, done, 3000, from));
    EXPECT_EQ(4, Record<OrgChangeMsg>(done)->changeKind);
    EXPECT_EQ(0, done.result);
}

TEST_F(FunctionMessages, EntriesOf004GoToTheCallbackAsAList)
{
    size_t from = CallbackCount();
    Send({9, 0, 0, "004001$002,004002$003,001007$004", "Depot"});
    Seen note;
    ASSERT_TRUE(WaitCallback(1503, PAVO_KIND_NOTIFY, note, 3000, from));
    NotifyOrgTreeMsg* list = Record<NotifyOrgTreeMsg>(note);
    EXPECT_EQ(3, list->value);
    EXPECT_EQ(2, list->entryCount);
    ASSERT_EQ(512u, list->text.size());
    EXPECT_STREQ("004001$002", &list->text[0]);
    EXPECT_STREQ("004002$003", &list->text[256]);
    Seen dep;
    ASSERT_TRUE(WaitCallback(56, PAVO_KIND_NOTIFY, dep, 3000, from));
    EXPECT_EQ("004001$002,004002$003,001007$004", Record<UserOrgChangedNotifyMsg>(dep)->strText1);
    EXPECT_EQ("Depot", Record<UserOrgChangedNotifyMsg>(dep)->strText2);
    Drain();
    EXPECT_TRUE(CallbacksOf(8, from).empty());
    // An entry of "004" whose text after "$" begins with "001" is an ordinary change.
    Send({8, 0, 0, "004003$001"});
    Drain();
    EXPECT_EQ(1u, CallbacksOf(1503, from).size());
}

TEST_F(FunctionMessages, UserChangeCodeOne)
{
    size_t from = CallbackCount();
    // Nothing left over, no msg2, param1 0: the user's password changed.
    Send({1, 0, 0, "bob,"});
    Seen psw;
    ASSERT_TRUE(WaitCallback(28, PAVO_KIND_NOTIFY, psw, 3000, from));
    EXPECT_STREQ("bob,", Record<UserPswChangeMsg>(psw)->userText);
    Seen leader;
    ASSERT_TRUE(WaitCallback(41, PAVO_KIND_NOTIFY, leader, 3000, from));
    Drain();
    std::vector<Seen> changes = CallbacksOf(8, from);
    ASSERT_EQ(1u, changes.size());
    EXPECT_EQ(0, Record<OrgChangeMsg>(changes[0])->changeKind);
    EXPECT_TRUE(CallbacksOf(55, from).empty()); // another user's instant-messaging link

    // param1 set: a full reload (type 9 sends the tree request of "001"),
    // and param2 naming this user: the instant-messaging notice.
    Quiet({"cuGetOrgTree"});
    from = CallbackCount();
    Send({1, 7, 4001});
    ASSERT_TRUE(server.WaitFor("cuGetOrgTree", 1, 5000));
    Seen im;
    ASSERT_TRUE(WaitCallback(55, PAVO_KIND_NOTIFY, im, 3000, from));
    EXPECT_EQ(4001, Record<IMRefChangeNotifyMsg>(im)->nValue);
    std::vector<Request> seen = server.Seen();
    for (const Request& r : seen)
        if (r.operation == "cuGetOrgTree") {
            EXPECT_EQ("001", r.keys.at("code"));
            EXPECT_EQ("-1", r.keys.at("subType"));
        }
}

TEST_F(FunctionMessages, IgnoredOrganisationChangesLeaveOnlyTheExtras)
{
    entity->SetIgnoreOrgChange(true);
    size_t from = CallbackCount();
    Send({9, 0, 0, "004001$002", "Depot"});
    Send({10, 0, 0, "001009"});
    Drain();
    EXPECT_TRUE(CallbacksOf(1503, from).empty());
    EXPECT_TRUE(CallbacksOf(8, from).empty());
    EXPECT_EQ(1u, CallbacksOf(56, from).size());
}

TEST_F(FunctionMessages, FtpChangeRereadsThatConfiguration)
{
    // The login's own reads: picture types 1, 2, 3, 6 and 47.
    const int before = 5;
    ASSERT_TRUE(server.WaitFor("queryFTPConfig", before, 5000));
    Send({91});
    Send({92});
    ASSERT_TRUE(server.WaitFor("queryFTPConfig", before + 2, 5000));
    std::vector<std::string> types;
    for (const Request& r : server.Seen())
        if (r.operation == "queryFTPConfig")
            types.push_back(r.keys.count("picType") ? r.keys.at("picType") : "");
    ASSERT_EQ(size_t(before + 2), types.size());
    EXPECT_EQ("2", types[size_t(before)]);
    EXPECT_EQ("1", types[size_t(before) + 1]);
}
