#pragma once
// Fixture of the function-module tests: an entity whose server modules are
// capture modules registered in place of the real ones. A capture module
// keeps every envelope posted to it, can play a logged-in server client,
// records the session play states written to it, and can refuse messages.
#include "sdk/Src/MsgCallbackModule.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoFuncModules.h"
#include "sdk/Src/PavoLoginState.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRegistry.h"
#include <gtest/gtest.h>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace functest {

class CaptureModule : public Pavo::PavoModule,
                      public Pavo::IPavoLoginState,
                      public Pavo::IPavoSessionPlayState,
                      public Pavo::IPavoAudioSink,
                      public Pavo::IPavoCallAudioSink {
public:
    CaptureModule(int type, Pavo::PavoEntityImpl* entity) : Pavo::PavoModule(type, entity) {}

    int PushMsg(qbx::DMessage* msg) override
    {
        if (refuse)
            return -1;
        Pavo::PavoMessage* m = dynamic_cast<Pavo::PavoMessage*>(msg);
        std::lock_guard<std::mutex> l(m_mutex);
        m_posted.push_back(qbx::DRef<Pavo::PavoMessage>(m));
        return 0;
    }
    bool IsLogined() const override { return logined; }
    int SetSessionPlayState(int sessionId, int state) override
    {
        std::lock_guard<std::mutex> l(m_mutex);
        playStates.push_back(std::make_pair(sessionId, state));
        return 0;
    }
    int SendTalkAudio(const char* data, int length) override
    {
        std::lock_guard<std::mutex> l(m_mutex);
        audio.append(data, size_t(length));
        return 7;
    }
    int SendCallAudio(const char* data, int length) override
    {
        std::lock_guard<std::mutex> l(m_mutex);
        callAudio.append(data, size_t(length));
        return 8;
    }

    size_t Count()
    {
        std::lock_guard<std::mutex> l(m_mutex);
        return m_posted.size();
    }
    qbx::DRef<Pavo::PavoMessage> Last()
    {
        std::lock_guard<std::mutex> l(m_mutex);
        return m_posted.empty() ? qbx::DRef<Pavo::PavoMessage>() : m_posted.back();
    }
    void Clear()
    {
        std::lock_guard<std::mutex> l(m_mutex);
        m_posted.clear();
        playStates.clear();
    }

    bool logined = true;
    bool refuse = false;
    std::vector<std::pair<int, int>> playStates;
    std::string audio;
    std::string callAudio;

protected:
    ~CaptureModule() override = default;

private:
    std::mutex m_mutex;
    std::vector<qbx::DRef<Pavo::PavoMessage>> m_posted;
};

template <int Type>
Pavo::PavoModule* NewCapture(Pavo::PavoEntityImpl* e)
{
    return new CaptureModule(Type, e);
}

inline void RegisterCaptureModules()
{
    Pavo::RegisterServerModule(Pavo::PAVO_MDL_CMS, &NewCapture<Pavo::PAVO_MDL_CMS>);
    Pavo::RegisterServerModule(Pavo::PAVO_MDL_PCS, &NewCapture<Pavo::PAVO_MDL_PCS>);
    Pavo::RegisterServerModule(Pavo::PAVO_MDL_TRANSIT, &NewCapture<Pavo::PAVO_MDL_TRANSIT>);
    Pavo::RegisterServerModule(Pavo::PAVO_MDL_FTP, &NewCapture<Pavo::PAVO_MDL_FTP>);
    Pavo::RegisterServerModule(Pavo::PAVO_MDL_SERVER_MGR, &NewCapture<Pavo::PAVO_MDL_SERVER_MGR>);
    Pavo::RegisterServerModule(Pavo::PAVO_MDL_EXTRA, &NewCapture<Pavo::PAVO_MDL_EXTRA>);
    Pavo::RegisterServerModule(Pavo::PAVO_MDL_CMS_SNVD, &NewCapture<Pavo::PAVO_MDL_CMS_SNVD>);
    Pavo::RegisterServerModule(Pavo::PAVO_MDL_SCS, &NewCapture<Pavo::PAVO_MDL_SCS>);
    Pavo::RegisterFuncModules();
}

// What a callback saw of one record.
struct Seen {
    int cmd;
    int kind;
    int sequence;
    int result;
};

class CallbackSink {
public:
    static int OnRecord(int, Pavo::PavoCBMessage* msg, void* user)
    {
        CallbackSink* self = static_cast<CallbackSink*>(user);
        std::lock_guard<std::mutex> l(self->m_mutex);
        self->m_seen.push_back(Seen{msg->nCmd, msg->nKind, msg->nSequence, msg->nResult});
        if (self->inspect)
            self->inspect(msg);
        self->m_cv.notify_all();
        return 0;
    }
    bool WaitFor(size_t count, int ms = 5000)
    {
        std::unique_lock<std::mutex> l(m_mutex);
        return m_cv.wait_for(l, std::chrono::milliseconds(ms), [&] { return m_seen.size() >= count; });
    }
    std::vector<Seen> Items()
    {
        std::lock_guard<std::mutex> l(m_mutex);
        return m_seen;
    }
    // Called on the callback thread with each record.
    std::function<void(Pavo::PavoCBMessage*)> inspect;

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<Seen> m_seen;
};

class Entity {
public:
    // overrides may register other server modules after the capture modules.
    explicit Entity(int mode = 1, const std::function<void()>& overrides = nullptr)
    {
        RegisterCaptureModules();
        if (overrides)
            overrides();
        entity = new Pavo::PavoEntityImpl(mode);
        entity->GetCallbackModule()->Start();
    }
    ~Entity() { delete entity; }
    CaptureModule* Module(int type) const { return static_cast<CaptureModule*>(entity->GetServerModule(type)); }
    template <class T>
    T* Func(int type) const
    {
        return dynamic_cast<T*>(entity->GetFuncMdl(type));
    }
    // Hands a record to the callback module as the server would: an answer
    // (with result) or a notification.
    void Deliver(const qbx::DRef<Pavo::PavoMessage>& msg, int kind, int result = 0)
    {
        msg->GetInnerMsg()->nKind = kind;
        msg->GetInnerMsg()->nResult = result;
        entity->GetCallbackModule()->PushMsg(msg.get());
    }
    Pavo::PavoEntityImpl* entity;
};

// One row of a request table: the call (returning what the operation
// returned), the command id and the module the envelope must reach, and the
// check of the record's fields.
template <class Api>
struct RequestCase {
    const char* name;
    std::function<int(Api*)> call;
    int cmd;
    int target;
    std::function<void(Pavo::PavoCBMessage*)> check;
};

// Runs every row: the operation returns the sequence number of the one
// envelope that reached the target, which is a request of the command id
// whose fields pass the row's check.
template <class Api>
void RunRequestTable(Entity& e, Api* api, const std::vector<RequestCase<Api>>& rows)
{
    ASSERT_NE(api, nullptr);
    for (const RequestCase<Api>& row : rows) {
        SCOPED_TRACE(row.name);
        CaptureModule* target = e.Module(row.target);
        ASSERT_NE(target, nullptr);
        target->Clear();
        int before = e.entity->GetSequence();
        int seq = row.call(api);
        ASSERT_EQ(seq, before + 1);
        ASSERT_EQ(target->Count(), 1u);
        qbx::DRef<Pavo::PavoMessage> msg = target->Last();
        Pavo::PavoCBMessage* r = msg->GetInnerMsg();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->nCmd, row.cmd);
        EXPECT_EQ(r->nKind, Pavo::PAVO_KIND_REQUEST);
        EXPECT_EQ(r->nSequence, seq);
        EXPECT_EQ(r->nResult, 0);
        EXPECT_EQ(msg->RouteTop(), e.entity->GetCallbackModule());
        if (row.check)
            row.check(r);
    }
}

template <class T>
T* As(Pavo::PavoCBMessage* r)
{
    T* t = dynamic_cast<T*>(r);
    EXPECT_NE(t, nullptr);
    return t;
}

inline std::string Long(char c, size_t n)
{
    return std::string(n, c);
}

} // namespace functest
