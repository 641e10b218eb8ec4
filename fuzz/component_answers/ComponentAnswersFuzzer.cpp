// Any text as the JSON answer of the central server, delivered through the
// SDK's callback module to the query component (the answer to its
// record-lock query) and to the playback component (the answer to its
// record-lock operation). Oracle: each answer ends its request: the query's
// subscriber and the playback's listener hear of it, and every lock taken
// has its texts within their fields.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <string>

#include <json/json.h>

#include "components/Playback/CPlaybackEngine.h"
#include "components/Playback/IPlaybackListener.h"
#include "components/Query/CQueryImp.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/MsgCallbackModule.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoFuncModules.h"
#include "sdk/Src/PavoGeneral.h"
#include "sdk/Src/PavoMessage.h"
#include "sdk/Src/PavoRecordsBase.h"

namespace {

// The general module, its JSON requests answered with the next sequence and
// not sent.
class General : public Pavo::PavoGeneral {
public:
    using Pavo::PavoGeneral::PavoGeneral;
    int GeneralJsonTransport(Json::Value&, int, int) override { return ++m_sequence; }
    int Last() const { return m_sequence; }

private:
    int m_sequence = 100;
};

class Heard : public Wyn::IQuerySubsscriber, public Wyn::IPlaybackListener {
public:
    int QueryInfoNotify(Wyn::QueryRecFileSet_t*) override { return 0; }
    int QueryHasRecordDate(const char*, const char*, int, int, int) override { return 0; }
    int QueryRecordTagNotify(Wyn::QueryRecTagSet_t*) override { return 0; }
    int QueryRecordLockNotify(Wyn::QueryRecLockSet_t* set) override
    {
        for (const Wyn::RecordLockList& list : set->lists)
            for (const Wyn::RecordLockInfo& l : list.locks)
                if (!memchr(l.szChannelId, 0, sizeof l.szChannelId) ||
                    !memchr(l.szBeginTime, 0, sizeof l.szBeginTime) || !memchr(l.szEndTime, 0, sizeof l.szEndTime) ||
                    !memchr(l.szReason, 0, sizeof l.szReason) || !memchr(l.szLockTime, 0, sizeof l.szLockTime))
                    abort();
        Mark(m_locks);
        return 0;
    }
    int OnStreamRunState(int, int, uint32_t, uint32_t, IPlaybackListener*) override { return 0; }
    int OnCenterNextFilePlay(uint32_t, uint32_t, uint64_t, IPlaybackListener*) override { return 0; }
    int OnRecordTagNotify(int, int, int, const char*, const char*, int, IPlaybackListener*) override { return 0; }
    int OnGeneralJsonNotify(int, int, IPlaybackListener*) override
    {
        Mark(m_operations);
        return 0;
    }
    // Waits until count reaches want; false after 5 s.
    bool Wait(int Heard::*count, int want)
    {
        std::unique_lock<std::mutex> l(m_mutex);
        return m_cv.wait_for(l, std::chrono::seconds(5), [&] { return this->*count >= want; });
    }
    int m_locks = 0;
    int m_operations = 0;

private:
    void Mark(int& count)
    {
        std::lock_guard<std::mutex> l(m_mutex);
        ++count;
        m_cv.notify_all();
    }
    std::mutex m_mutex;
    std::condition_variable m_cv;
};

struct Setup {
    Pavo::PavoEntityImpl* entity = nullptr;
    General* general = nullptr;
    Wyn::CQueryImp* query = nullptr;
    Wyn::CPlaybackEngine* playback = nullptr;
    Heard heard;
};

Setup& Get()
{
    static Setup s;
    static const bool ready = [] {
        Setup& x = s;
        qbx::DPrintLog::instance()->SetLevel(qbx::LOG_ERROR + 1);
        Pavo::RegisterFuncModules();
        x.entity = static_cast<Pavo::PavoEntityImpl*>(Pavo::PavoFactory::CreateSDKEntity(1));
        x.entity->Init();
        auto* sdk = dynamic_cast<Pavo::IPavoPlayback*>(x.entity->GetFuncMdl(Pavo::PAVO_FUNC_PLAYBACK));
        x.general = new General(x.entity);
        x.query = new Wyn::CQueryImp(sdk, x.general);
        x.query->Start();
        x.playback = new Wyn::CPlaybackEngine(sdk, x.general);
        x.playback->Start();
        x.playback->AddListen(&x.heard, 1);
        return true;
    }();
    (void)ready;
    return s;
}

void Answer(Setup& s, int sequence, const Json::Value& value, int result)
{
    qbx::DRef<Pavo::PavoMessage> msg = Pavo::PavoMessage::Create(Pavo::PAVO_CMD_GENERAL_JSON_TRANSPORT);
    auto* r = dynamic_cast<Pavo::GeneralJsonTransportMsg*>(msg->GetInnerMsg());
    if (!r)
        abort();
    r->nKind = Pavo::PAVO_KIND_RESPONSE;
    r->nSequence = sequence;
    r->nResult = result;
    r->responseJson = value;
    s.entity->GetCallbackModule()->DealWithOneMsg(msg.get());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 65536)
        return 0;
    Setup& s = Get();
    if (!s.entity)
        return 0;
    Json::Value value;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    const char* text = reinterpret_cast<const char*>(data);
    try {
        if (!reader->parse(text, text + size, &value, &errors))
            return 0;
    } catch (const std::exception&) {
        return 0; // nested deeper than the reader takes
    }
    const int result = size > 0 && data[0] == ' ' ? 5 : 0; // a leading blank: the SDK reports a failure

    Wyn::RecordLockQuery q;
    q.channelIds.push_back("10$1$0$1");
    q.strBeginTime = "2026-12-30 00:00:00";
    q.strEndTime = "2026-12-30 23:59:59";
    q.pSubscriber = &s.heard;
    const int locks = s.heard.m_locks;
    if (s.query->QueryRecordLock(&q) != 0)
        abort();
    Answer(s, s.general->Last(), value, result);
    if (!s.heard.Wait(&Heard::m_locks, locks + 1))
        abort();

    Wyn::LockRecordParam p;
    p.files.push_back({"a.zav", "10$1$0$1", "2026-12-30 00:00:00", "2026-12-30 01:00:00"});
    const int operations = s.heard.m_operations;
    const int sequence = s.playback->OperatorLock(p);
    Answer(s, sequence, value, result);
    if (!s.heard.Wait(&Heard::m_operations, operations + 1))
        abort();
    return 0;
}
