#pragma once
// The SDK entity: owns the server modules with their queue threads, the
// callback module, the module timer manager, the request sequence counter and
// the function modules.
#include "qbx/DAtomic.h"
#include "qbx/DMutex.h"
#include "qbx/DNetEngine.h"
#include "qbx/DTimerMgr.h"
#include "model/DGroupParser.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/MsgCallbackModule.h"
#include "sdk/Src/PavoModule.h"
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

namespace Pavo {

// What a central login hands to the server manager and the call-server client.
struct PavoLoginIdentity {
    uint32_t userId = 0;
    std::string userName;
    std::string localAddress;  // the session's end of the route to the server
    std::string serverAddress; // the central server's address
};

class PavoEntityImpl : public IPavoEntity {
public:
    explicit PavoEntityImpl(int mode);
    ~PavoEntityImpl() override;

    int32_t Init() override;
    int32_t UnInit() override;
    IPavoFuncBase* GetFuncMdl(int32_t type) override;
    int32_t SetInitOptions(int32_t a, int32_t b, int32_t c, int32_t d) override;
    void SetIgnoreOrgChange(bool ignore) override { m_ignoreOrgChange = ignore; }
    int32_t SetDevInfoCompress(int32_t compress) override
    {
        m_devInfoCompress = compress;
        return 0;
    }
    void SetPlainLoginAllowed(bool allowed) override { m_plainLoginAllowed = allowed; }
    int32_t GetSequence() override { return m_sequence.Inc(); }

    // Number of entities alive in the process.
    static int LiveCount();
    // True when entity is a live entity of this process.
    static bool IsLive(const IPavoEntity* entity);

    int GetMode() const { return m_mode; }
    int GetInitOptionA() const { return m_initOptionA; }
    int GetInitOptionB() const { return m_initOptionB; }
    int GetInitOptionD() const { return m_initOptionD; }
    bool GetIgnoreOrgChange() const { return m_ignoreOrgChange; }
    int GetDevInfoCompress() const { return m_devInfoCompress; }
    bool GetPlainLoginAllowed() const { return m_plainLoginAllowed; }

    MsgCallbackModule* GetCallbackModule() const { return m_callbackMdl.get(); }
    // Server module of a module type (1, 2, 5, 7, 9, 10, 11, 12), null when
    // its creator was not registered.
    PavoModule* GetServerModule(int moduleType) const;
    qbx::DTimerMgr* GetTimerMgr() const { return m_timerMgr; }
    qbx::DNetEngine* GetNetEngine() const { return m_netEngine; }

    // Organisation store 1 to 4 (null for another number). The second is the
    // one the SDK core reads and updates.
    Zqo::DGroupParser* GetGroupParser(int n);

    // 0 when the channel is in the second store, the right mask (-1: any)
    // meets its rights and, when asked, its device is online; else
    // PAVO_RET_CHANNEL_EMPTY, PAVO_RET_UNKNOW_CHANNEL, PAVO_RET_NODE_NO_RIGHT
    // or PAVO_RET_DEVICE_OFFLINE (and -1 for a null entity).
    static int CheckChannelRight(const char* channelId, PavoEntityImpl* entity, int rightMask, bool checkOnline);

    // Module timers on the entity's timer manager.
    static int StartModuleTimer(PavoModule* module, int periodMs, PavoEntityImpl* entity);
    int RestartTimer(int timerId, int periodMs);
    int PauseTimer(int timerId);
    int DestroyTimer(int timerId);

    // State value: 0 at creation, kStateLoggedIn after a central login.
    static const int kStateLoggedIn = 5;
    int GetState() const { return m_state.load(); }
    void SetState(int state) { m_state.store(state); }

    // The identity of the last central login, for the modules that work
    // under it; any thread.
    void SetLoginIdentity(const PavoLoginIdentity& identity);
    PavoLoginIdentity GetLoginIdentity() const;

private:
    PavoEntityImpl(const PavoEntityImpl&) = delete;
    PavoEntityImpl& operator=(const PavoEntityImpl&) = delete;

    static const int kFuncSlots = 21;
    static int FuncSlot(int type);
    qbx::DRef<PavoModule> CreateServerModule(int moduleType);
    void StartModule(PavoModule* module, const char* threadName, bool withNetEngine);

    Zqo::DGroupParser m_groupParser1;
    qbx::DRef<PavoModule> m_cmsMdl;
    qbx::DRef<PavoModule> m_serverMgrMdl;
    qbx::DRef<PavoModule> m_transitMdl;
    qbx::DRef<MsgCallbackModule> m_callbackMdl;
    qbx::DRef<PavoModule> m_ftpMdl;
    qbx::DRef<PavoModule> m_pcsMdl;
    qbx::DRef<PavoModule> m_extraMdl;
    qbx::DRef<PavoModule> m_cmsSnvdMdl;
    qbx::DRef<PavoModule> m_scsMdl;

    std::atomic<IPavoFuncBase*> m_funcModules[kFuncSlots];
    qbx::DMutex m_mutex;
    qbx::DAtomic m_sequence;
    qbx::DNetEngine* m_netEngine = nullptr;
    qbx::DTimerMgr* m_timerMgr = nullptr;

    Zqo::DGroupParser m_groupParser2;
    Zqo::DGroupParser m_groupParser3;
    Zqo::DGroupParser m_groupParser4;
    int m_mode;
    int m_initOptionA = 0;
    int m_initOptionB = 0;
    int m_initOptionD = 0;
    bool m_ignoreOrgChange = false;
    int m_devInfoCompress = 0;
    std::atomic<bool> m_plainLoginAllowed{false};
    std::atomic<int> m_state{0};
    mutable std::mutex m_identityMutex;
    PavoLoginIdentity m_identity;
};

} // namespace Pavo
