#pragma once
// Engine of the plate-monitor component: SDK answers and picture payloads
// are copied onto its queue and handled on its thread.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "components/ANPRMonitor/CCarPicInfoPool.h"
#include "components/Common/ListenerSet.h"
#include "qbx/DMessageQueue.h"
#include "qbx/DMutex.h"
#include "sdk/Src/PavoCBMessage.h"

namespace Pavo {
class IPavoEntity;
class IPavoBay;
class IPavoGeneral;
} // namespace Pavo

namespace Wyn {

class CANPRRtpParser;
class CPicPoolThread;
class IANPRMonitorListener;
class IBayNoticeListener;

// Connection entry of one session (message 5001).
class ANPRConnectInfo : public qbx::DMessage {
public:
    ANPRConnectInfo(int sessionId, const char* channelId)
        : qbx::DMessage(5001), m_sessionId(sessionId), m_channelId(channelId)
    {
    }
    int m_sessionId;
    std::string m_channelId;

protected:
    ~ANPRConnectInfo() override = default;
};

class CANPRMonitor : public qbx::DMessageQueueTpl<CANPRMonitor> {
public:
    static const int kPicData = 5003;

    CANPRMonitor();
    const char* GetObjInfo() const override { return "CANPRMonitor"; }

    int Init(Pavo::IPavoEntity* entity);
    int GetANPRMonitor(const char* channelId, const char* channelName);
    int CloseANPRMonitor(int sessionId);
    int UnInit();
    int AddListener(IANPRMonitorListener* listener, int filter);
    int DelListener(IANPRMonitorListener* listener);
    int AddBayNoticeListener(IBayNoticeListener* listener);
    int DelBayNoticeListener(IBayNoticeListener* listener);
    int SetFlushState(int state);
    int GetEmapIpAddress(char* address, int* port);

    static int SdkMsgCallBack(int reserved, Pavo::PavoCBMessage* msg, void* user);
    static void PicDataCallBack(int32_t sessionId, int32_t sessionKind, const char* channelId, int32_t kind,
                                const unsigned char* data, int32_t length, void* user);

    // For tests: tables and pool.
    size_t ConnectionCount();
    size_t ParserCount();
    int FreeRecords() { return m_pool->FreeCount(); }

protected:
    ~CANPRMonitor() override;

private:
    void OnConfigInfo(qbx::DMessage* msg);
    void OnSdkResult(qbx::DMessage* msg);
    void OnConnectInfo(qbx::DMessage* msg);
    void OnPicData(qbx::DMessage* msg);
    template <class F>
    void NotifyListeners(F call);
    int CreateRtpParser(int sessionId, const char* channelName);
    CANPRRtpParser* FindRtpParser(int sessionId);
    void DeleteRtpParser(int sessionId);
    void ClearRtpParser();
    void StopPoolThread();

    Pavo::IPavoBay* m_bay = nullptr;
    std::unique_ptr<CCarPicInfoPool> m_pool;
    CPicPoolThread* m_poolThread = nullptr;
    Pavo::IPavoGeneral* m_general = nullptr;
    std::map<int, qbx::DRef<ANPRConnectInfo>> m_connections;
    std::map<IANPRMonitorListener*, int> m_listeners;
    ListenerSet<IBayNoticeListener*> m_bayListeners;
    std::map<int, std::unique_ptr<CANPRRtpParser>> m_parsers;
    char m_emapAddress[100];
    int m_emapPort = 0;
    uint8_t m_stopRefresh = 0;
    qbx::DMutex m_parserLock;
    qbx::DMutex m_flushLock;
    qbx::DMutex m_listenerLock;
    qbx::DMutex m_poolLock;
    qbx::DMutex m_threadLock;
    // Held by GetANPRMonitor from its request to its parser; the SDK callbacks queue under it.
    qbx::DMutex m_openLock;
};

} // namespace Wyn
