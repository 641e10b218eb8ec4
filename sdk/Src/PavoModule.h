#pragma once
// Base of every SDK module: a message queue with its own thread, a timer
// handler for the entity's timer manager, an admission filter, and the table
// of requests that wait for their answer.
#include "qbx/DMessageQueue.h"
#include "qbx/DNetEngine.h"
#include "qbx/DTimerMgr.h"
#include "sdk/Src/MsgFiltStrategy.h"
#include "sdk/Src/PavoMessage.h"
#include "qbx/DJson.h"
#include <atomic>
#include <cstdint>
#include <map>
#include <utility>

namespace Pavo {

class PavoEntityImpl;

enum PavoModuleType {
    PAVO_MDL_CALLBACK = 0,
    PAVO_MDL_CMS = 1,
    PAVO_MDL_PCS = 2,
    PAVO_MDL_DMS = 3,
    PAVO_MDL_ADS = 4,
    PAVO_MDL_TRANSIT = 5,
    PAVO_MDL_RTSP = 6,
    PAVO_MDL_FTP = 7,
    PAVO_MDL_PES = 8,
    PAVO_MDL_SERVER_MGR = 9,
    PAVO_MDL_EXTRA = 10,
    PAVO_MDL_CMS_SNVD = 11,
    PAVO_MDL_SCS = 12,
};

class PavoModule : public qbx::DMessageQueue, public qbx::DTimerHandler, public MsgFiltStrategy {
public:
    // Window after which a parked request expires unless set otherwise.
    static const int64_t kDefaultWaitWindowMs = 60000;

    PavoModule(int type, PavoEntityImpl* entity, int value = 0);

    const char* GetObjInfo() const override { return "PavoModule"; }
    int GetModuleType() const { return m_moduleType; }
    int GetValue() const { return m_value; }
    PavoEntityImpl* GetEntity() const { return m_entity; }
    // The entity's network engine, given before Start to the modules that talk TCP.
    void SetNetEngine(qbx::DNetEngine* engine) { m_netEngine = engine; }
    qbx::DNetEngine* GetNetEngine() const { return m_netEngine; }

    // Start registers the module with the request clean-up service (when its
    // window is positive); Stop unregisters it and ends the queue thread.
    int Start() override;
    void Stop() override;
    size_t QueueSize() const override;

    // Window of parked requests in ms; 0 or less keeps them until answered.
    void SetWaitWindowMs(int64_t ms) { m_waitWindowMs = ms; }
    int64_t GetWaitWindowMs() const { return m_waitWindowMs; }

    // Park msg under (session, key); an entry with the same key is replaced.
    // -1 for a null message. Module thread only.
    int PushWaitingMsg(int key, PavoMessage* msg, int session = 0);
    // Hand the parked message of (session, key) to out and erase it; -1 (and a
    // log line: the answer is dropped) when nothing is parked under it.
    int PopWaitingMsg(int key, qbx::DRef<PavoMessage>& out, int session = 0);
    size_t WaitingCount() const { return m_waitingMsgs.size(); }
    // Expire the parked requests older than windowMs on the monotonic clock;
    // each gets PAVO_RET_REQUEST_TIMEOUT through Reply. Returns how many expired.
    int ExpireWaitingMsgs(int64_t windowMs);

    void OnTimer(int timerId) override;

    // A general JSON transport answer (isResponse) or server notification,
    // decoded from the received protocol message by the module's session.
    // Answer: the parked request of sequence gets the value and Reply(0); -1
    // when none is parked. Notification: a new envelope for command 2 goes to
    // the entity's callback module. Module thread only.
    virtual int DealWithJsonPdu(bool isResponse, int sequence, const Json::Value& value, int session = 0);

    // Server-type list of a central-server client (the entity's init options
    // edit it); other modules keep none and ignore both.
    virtual void RemoveServerType(int serverType) { (void)serverType; }
    virtual void AppendServerType(int serverType) { (void)serverType; }

protected:
    ~PavoModule() override;

    void OnMessage(qbx::DMessage* msg) override;
    virtual int DealWithOneRequest(PavoMessage* msg);
    virtual int DealWithOneResponse(PavoMessage* msg);
    virtual int DealWithOneNotify(PavoMessage* msg);
    virtual int DealWithSendJson(PavoMessage* msg);

    int m_value;
    int m_moduleType;
    PavoEntityImpl* m_entity;
    qbx::DNetEngine* m_netEngine = nullptr;

private:
    void DispatchJsonRequest(PavoMessage* msg);
    std::map<std::pair<int, int>, qbx::DRef<PavoMessage>> m_waitingMsgs;
    std::atomic<int64_t> m_waitWindowMs{kDefaultWaitWindowMs};
    std::atomic<bool> m_cleanupRegistered{false};
};

typedef qbx::DRef<PavoModule> PavoModulePtr;

} // namespace Pavo
