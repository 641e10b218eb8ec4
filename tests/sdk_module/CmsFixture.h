#pragma once
// An SDK entity with the real central server client, a scripted or simulated
// server, and collectors for answers, server lists and callbacks.
#include "ScriptedCms.h"
#include "SimProcess.h"
#include "WaitUntil.h"
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/DMSClientMdl.h"
#include "sdk/Module/ServerMgrMdl.h"
#include "sdk/Module/ServerTimerSource.h"
#include "sdk/Src/MsgCallbackModule.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRegistry.h"
#include "qbx/DStr.h"
#include <gtest/gtest.h>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace cmstest {

struct Seen {
    int cmd;
    int kind;
    int result;
    qbx::DRef<Pavo::PavoCBMessage> record;
};

// Every envelope that reaches it (answers and notifications) is kept.
class Collector : public Pavo::PavoModule {
public:
    Collector(int type, Pavo::PavoEntityImpl* entity) : Pavo::PavoModule(type, entity) {}
    void Keep(Pavo::PavoMessage* m)
    {
        Pavo::PavoCBMessage* r = m->GetInnerMsg();
        std::lock_guard<std::mutex> l(mutex);
        items.push_back({r->nCmd, r->nKind, r->nResult, qbx::DRef<Pavo::PavoCBMessage>(r)});
        cv.notify_all();
    }
    // The first kept record of cmd (kind, when not -1) after index from; waits up to ms.
    bool WaitFor(int cmd, Seen& out, int ms = 10000, int kind = -1, size_t from = 0)
    {
        std::unique_lock<std::mutex> l(mutex);
        return cv.wait_for(l, std::chrono::milliseconds(ms), [&] {
            for (size_t i = from; i < items.size(); ++i)
                if (items[i].cmd == cmd && (kind < 0 || items[i].kind == kind)) {
                    out = items[i];
                    return true;
                }
            return false;
        });
    }
    // The kept envelope of record after index from; waits up to ms.
    bool WaitForRecord(const Pavo::PavoCBMessage* record, Seen& out, int ms, size_t from)
    {
        std::unique_lock<std::mutex> l(mutex);
        return cv.wait_for(l, std::chrono::milliseconds(ms), [&] {
            for (size_t i = from; i < items.size(); ++i)
                if (items[i].record.get() == record) {
                    out = items[i];
                    return true;
                }
            return false;
        });
    }
    size_t Size()
    {
        std::lock_guard<std::mutex> l(mutex);
        return items.size();
    }
    std::vector<Seen> Items()
    {
        std::lock_guard<std::mutex> l(mutex);
        return items;
    }
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<Seen> items;

protected:
    ~Collector() override { Stop(); }
    int DealWithOneRequest(Pavo::PavoMessage* m) override
    {
        Keep(m);
        return 0;
    }
    int DealWithOneResponse(Pavo::PavoMessage* m) override
    {
        Keep(m);
        return 0;
    }
    int DealWithOneNotify(Pavo::PavoMessage* m) override
    {
        Keep(m);
        return 0;
    }
};

// Server manager, picture-server and call-server stand-ins: they collect
// what the central server client hands them.
inline Collector*& ManagerSlot(int type)
{
    static Collector* slots[16] = {};
    return slots[type];
}

template <int Type>
Pavo::PavoModule* NewCollector(Pavo::PavoEntityImpl* e)
{
    Collector* c = new Collector(Type, e);
    ManagerSlot(Type) = c;
    return c;
}

class CmsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Pavo::RegisterCmsModule();
        Pavo::RegisterServerModule(Pavo::PAVO_MDL_SERVER_MGR, &NewCollector<Pavo::PAVO_MDL_SERVER_MGR>);
        Pavo::RegisterServerModule(Pavo::PAVO_MDL_PCS, &NewCollector<Pavo::PAVO_MDL_PCS>);
        Pavo::RegisterServerModule(Pavo::PAVO_MDL_SCS, &NewCollector<Pavo::PAVO_MDL_SCS>);
        RegisterMore();
        entity = static_cast<Pavo::PavoEntityImpl*>(Pavo::PavoFactory::CreateSDKEntity(1));
        ASSERT_NE(nullptr, entity);
        entity->Init();
        // These tests speak the plain login as well (the local setting on);
        // its refusal by default has tests of its own.
        entity->SetPlainLoginAllowed(true);
        cms = dynamic_cast<Pavo::CMSClientMdl*>(entity->GetServerModule(Pavo::PAVO_MDL_CMS));
        ASSERT_NE(nullptr, cms);
        replies = qbx::DRef<Collector>::adopt(new Collector(Pavo::PAVO_MDL_EXTRA, entity));
        replies->Start();
        entity->GetCallbackModule()->AddCallbackInfo(1, &OnCallback, this);
    }
    void TearDown() override
    {
        if (entity) {
            for (int type : heardTypes)
                entity->GetCallbackModule()->DelCallbackInfo(type, &OnCallback, this);
            entity->GetCallbackModule()->DelCallbackInfo(1, &OnCallback, this);
            Pavo::PavoFactory::ReleaseSDKEntity(entity);
        }
        if (replies.get())
            replies->Stop();
        server.Kill();
    }

    // Creators that replace the stand-ins, before the entity is made.
    virtual void RegisterMore() {}

    static int OnCallback(int, Pavo::PavoCBMessage* msg, void* user)
    {
        CmsFixture* self = static_cast<CmsFixture*>(user);
        std::lock_guard<std::mutex> l(self->cbMutex);
        self->callbacks.push_back({msg->nCmd, msg->nKind, msg->nResult, qbx::DRef<Pavo::PavoCBMessage>(msg)});
        self->cbCv.notify_all();
        return 0;
    }
    // The first callback record of cmd and kind at or after index from.
    bool WaitCallback(int cmd, int kind, Seen& out, int ms = 10000, size_t from = 0)
    {
        std::unique_lock<std::mutex> l(cbMutex);
        return cbCv.wait_for(l, std::chrono::milliseconds(ms), [&] {
            for (size_t i = from; i < callbacks.size(); ++i)
                if (callbacks[i].cmd == cmd && callbacks[i].kind == kind) {
                    out = callbacks[i];
                    return true;
                }
            return false;
        });
    }
    // The record of the notification of cmd at or after index from, kept in
    // keep; null when none comes within ms or it is of another type.
    template <class R>
    R* Note(int cmd, size_t from, Seen& keep, int ms = 5000)
    {
        if (!WaitCallback(cmd, Pavo::PAVO_KIND_NOTIFY, keep, ms, from))
            return nullptr;
        return dynamic_cast<R*>(keep.record.get());
    }
    size_t CallbackCount()
    {
        std::lock_guard<std::mutex> l(cbMutex);
        return callbacks.size();
    }
    // Every callback posted before this call has been delivered when it
    // returns true: a marker record (command 65, type 1) posted now to the
    // callback queue comes out after them.
    bool FlushCallbacks(int ms = 5000)
    {
        size_t from = CallbackCount();
        qbx::DRef<Pavo::PavoMessage> marker = Pavo::PavoMessage::Create(65);
        if (!marker || !marker->GetInnerMsg())
            return false;
        marker->GetInnerMsg()->nKind = Pavo::PAVO_KIND_NOTIFY;
        if (marker->SendTo(nullptr, entity->GetCallbackModule(), true) != 0)
            return false;
        Seen seen;
        return WaitCallback(65, Pavo::PAVO_KIND_NOTIFY, seen, ms, from);
    }
    // OnCallback also hears the callback type that delivers records like
    // probe (type 1 it hears from the start); that type, or -1 when none does.
    int ListenToCategoryOf(const Pavo::PavoCBMessage& probe)
    {
        int category = Pavo::MsgCallbackModule::CategoryOfRecord(&probe);
        for (int type = 1; category >= 0 && type < 256; ++type)
            if (Pavo::MsgCallbackModule::CategoryOfType(type) == category) {
                if (type != 1)
                    Listen(type);
                return type;
            }
        return -1;
    }
    // OnCallback also hears callback type type, until the test ends.
    void Listen(int type)
    {
        entity->GetCallbackModule()->AddCallbackInfo(type, &OnCallback, this);
        heardTypes.push_back(type);
    }

    // Posts a request of cmd, filled by fill, to the module; the answer's record.
    template <class R>
    bool Ask(int cmd, const std::function<void(R&)>& fill, Seen& answer, int ms = 10000)
    {
        qbx::DRef<Pavo::PavoMessage> msg = Pavo::PavoMessage::Create(cmd);
        R* record = msg ? dynamic_cast<R*>(msg->GetInnerMsg()) : nullptr;
        if (!record)
            return false;
        record->nCmd = cmd;
        record->nSequence = entity->GetSequence();
        fill(*record);
        size_t from = replies->Size();
        if (msg->SendTo(replies.get(), cms, false) != 0)
            return false;
        return replies->WaitForRecord(record, answer, ms, from);
    }

    // The result of the answer of the request that got sequence seq
    // (-2: not posted, -1: no answer within ms).
    int ResultOf(int seq, int ms = 20000)
    {
        if (seq <= 0)
            return -2;
        int result = -1;
        WaitUntil(
            [&] {
                std::lock_guard<std::mutex> l(cbMutex);
                for (const Seen& c : callbacks)
                    if (c.kind == Pavo::PAVO_KIND_RESPONSE && c.record->nSequence == seq) {
                        result = c.result;
                        return true;
                    }
                return false;
            },
            ms);
        return result;
    }

    // Posts msg to module; its answer's result, by callback or reply
    // (-998: not posted, -999: no answer within ms).
    int AnswerOf(Pavo::PavoModule* module, const qbx::DRef<Pavo::PavoMessage>& msg, int ms = 10000)
    {
        Pavo::PavoCBMessage* record = msg->GetInnerMsg();
        size_t from = CallbackCount();
        size_t repliesFrom = replies->Size();
        if (msg->SendTo(replies.get(), module, false) != 0)
            return -998;
        Seen out;
        bool got = WaitUntil(
            [&] {
                {
                    std::lock_guard<std::mutex> l(cbMutex);
                    for (size_t i = from; i < callbacks.size(); ++i)
                        if (callbacks[i].record.get() == record && callbacks[i].kind == Pavo::PAVO_KIND_RESPONSE) {
                            out = callbacks[i];
                            return true;
                        }
                }
                std::vector<Seen> items = replies->Items();
                for (size_t i = repliesFrom; i < items.size(); ++i)
                    if (items[i].record.get() == record) {
                        out = items[i];
                        return true;
                    }
                return false;
            },
            ms);
        return got ? out.result : -999;
    }

    // The whole organisation of the server into the stores the lookups read.
    void LoadOrganisation(int ms = 20000)
    {
        Seen a;
        ASSERT_TRUE(Ask<Pavo::GetGroupMsg>(
            7,
            [](Pavo::GetGroupMsg& r) {
                qbx::DStr::strcpy_x(r.orgCode, sizeof r.orgCode, "001");
                r.subType = -1;
            },
            a, ms));
        ASSERT_EQ(0, a.result);
    }

    bool Login(int cmd, const char* password, Seen& answer)
    {
        return Ask<Pavo::LoginMsg>(
            cmd,
            [&](Pavo::LoginMsg& r) {
                qbx::DStr::strcpy_x(r.serverIp, sizeof r.serverIp, loginIp.c_str());
                r.serverPort = loginPort ? loginPort : server.Port();
                qbx::DStr::strcpy_x(r.userName, sizeof r.userName, "admin");
                qbx::DStr::strcpy_x(r.password, sizeof r.password, password);
                r.loginType = 1;
            },
            answer);
    }

    // Starts the simulator (common arguments, then more) and logs in to it,
    // with the second kind when the first is answered 1000443.
    void StartSimAndLogin(SimProcess& sim, const std::vector<std::string>& more = {})
    {
        std::vector<std::string> args = {"--port", "0", "--password", "demo123", "--quiet"};
        args.insert(args.end(), more.begin(), more.end());
        loginPort = sim.Start(args);
        ASSERT_GT(loginPort, 0);
        Seen a;
        ASSERT_TRUE(Login(3, "demo123", a));
        if (a.result == 1000443) {
            ASSERT_TRUE(Login(5, "demo123", a));
        }
        ASSERT_EQ(0, a.result);
    }

    // Starts the simulator and logs in with the server manager on timers, loads the
    // organisation, and waits until the device management server "dms-01" is logged in too.
    void StartSimWithDms(SimProcess& sim, Pavo::ServerTimerSource& timers)
    {
        auto* mgr = dynamic_cast<Pavo::ServerMgrMdl*>(entity->GetServerModule(Pavo::PAVO_MDL_SERVER_MGR));
        ASSERT_NE(nullptr, mgr);
        mgr->SetTimerSource(&timers);
        ASSERT_NO_FATAL_FAILURE(StartSimAndLogin(sim));
        LoadOrganisation();
        ASSERT_TRUE(WaitUntil([&] {
            qbx::DRef<Pavo::ServerClientMdl> m = mgr->DmsModuleOf("dms-01");
            auto* dms = dynamic_cast<Pavo::DMSClientMdl*>(m.get());
            return dms && dms->IsLoggedIn("dms-01");
        }));
    }

public:
    // A request of cmd under a new sequence, filled by fill.
    template <class R>
    qbx::DRef<Pavo::PavoMessage> Make(int cmd, const std::function<void(R&)>& fill)
    {
        qbx::DRef<Pavo::PavoMessage> msg = Pavo::PavoMessage::Create(cmd);
        R* r = dynamic_cast<R*>(msg->GetInnerMsg());
        if (r) {
            r->nSequence = entity->GetSequence();
            fill(*r);
        }
        return msg;
    }

protected:
    ScriptedCms server;
    int loginPort = 0; // another server than the scripted one (the simulator)
    std::string loginIp = "127.0.0.1"; // the central server's address
    Pavo::PavoEntityImpl* entity = nullptr;
    Pavo::CMSClientMdl* cms = nullptr;
    qbx::DRef<Collector> replies;
    std::mutex cbMutex;
    std::condition_variable cbCv;
    std::vector<Seen> callbacks;
    std::vector<int> heardTypes; // added by Listen
};

} // namespace cmstest
