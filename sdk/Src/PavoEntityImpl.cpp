#include "sdk/Src/PavoEntityImpl.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/PavoRegistry.h"
#include <mutex>
#include <set>

namespace Pavo {

namespace {

struct LiveEntities {
    std::mutex mutex;
    std::set<const IPavoEntity*> entities;
};

LiveEntities& Live()
{
    static LiveEntities live;
    return live;
}

} // namespace

PavoEntityImpl::PavoEntityImpl(int mode) : m_sequence(0), m_mode(mode)
{
    for (auto& slot : m_funcModules)
        slot = nullptr;
    {
        LiveEntities& live = Live();
        std::lock_guard<std::mutex> guard(live.mutex);
        live.entities.insert(this);
    }
    m_ftpMdl = CreateServerModule(PAVO_MDL_FTP);
    m_cmsMdl = CreateServerModule(PAVO_MDL_CMS);
    m_pcsMdl = CreateServerModule(PAVO_MDL_PCS);
    m_serverMgrMdl = CreateServerModule(PAVO_MDL_SERVER_MGR);
    m_transitMdl = CreateServerModule(PAVO_MDL_TRANSIT);
    m_callbackMdl = qbx::DRef<MsgCallbackModule>::adopt(new MsgCallbackModule(this));
    m_extraMdl = CreateServerModule(PAVO_MDL_EXTRA);
    m_cmsSnvdMdl = CreateServerModule(PAVO_MDL_CMS_SNVD);
    m_scsMdl = CreateServerModule(PAVO_MDL_SCS);

    m_netEngine = new qbx::DNetEngine();
    m_timerMgr = new qbx::DTimerMgr();

    static const int kCreatedAtStart[] = {1, 2, 3, 4, 5, 6, 7, 9, 16, 10, 11, 12, 13};
    for (int type : kCreatedAtStart)
        GetFuncMdl(type);
}

PavoEntityImpl::~PavoEntityImpl()
{
    {
        LiveEntities& live = Live();
        std::lock_guard<std::mutex> guard(live.mutex);
        live.entities.erase(this);
    }
    UnInit();
    for (auto& slot : m_funcModules) {
        delete slot.load();
        slot = nullptr;
    }
    m_cmsMdl.reset();
    m_pcsMdl.reset();
    m_serverMgrMdl.reset();
    m_transitMdl.reset();
    m_callbackMdl.reset();
    m_ftpMdl.reset();
    m_extraMdl.reset();
    m_cmsSnvdMdl.reset();
    m_scsMdl.reset();
    delete m_netEngine;
    m_netEngine = nullptr;
    delete m_timerMgr;
    m_timerMgr = nullptr;
    if (LiveCount() == 0) {
        if (LastEntityRelease release = FindLastEntityRelease())
            release();
    }
}

int PavoEntityImpl::LiveCount()
{
    LiveEntities& live = Live();
    std::lock_guard<std::mutex> guard(live.mutex);
    return int(live.entities.size());
}

bool PavoEntityImpl::IsLive(const IPavoEntity* entity)
{
    LiveEntities& live = Live();
    std::lock_guard<std::mutex> guard(live.mutex);
    return live.entities.count(entity) != 0;
}

qbx::DRef<PavoModule> PavoEntityImpl::CreateServerModule(int moduleType)
{
    ServerModuleCreator creator = FindServerModule(moduleType);
    if (!creator) {
        QBX_ERROR("sdk", "[PXK] server module type %d is not registered", moduleType);
        return qbx::DRef<PavoModule>();
    }
    PavoModule* module = creator(this);
    if (!module)
        QBX_ERROR("sdk", "[PXK] server module type %d could not be created", moduleType);
    return qbx::DRef<PavoModule>::adopt(module);
}

PavoModule* PavoEntityImpl::GetServerModule(int moduleType) const
{
    switch (moduleType) {
    case PAVO_MDL_CALLBACK: return m_callbackMdl.get();
    case PAVO_MDL_CMS: return m_cmsMdl.get();
    case PAVO_MDL_PCS: return m_pcsMdl.get();
    case PAVO_MDL_TRANSIT: return m_transitMdl.get();
    case PAVO_MDL_FTP: return m_ftpMdl.get();
    case PAVO_MDL_SERVER_MGR: return m_serverMgrMdl.get();
    case PAVO_MDL_EXTRA: return m_extraMdl.get();
    case PAVO_MDL_CMS_SNVD: return m_cmsSnvdMdl.get();
    case PAVO_MDL_SCS: return m_scsMdl.get();
    default: return nullptr;
    }
}

void PavoEntityImpl::StartModule(PavoModule* module, const char* threadName, bool withNetEngine)
{
    if (!module)
        return;
    if (withNetEngine)
        module->SetNetEngine(m_netEngine);
    if (threadName)
        module->SetThreadName(threadName);
    module->Start();
}

int32_t PavoEntityImpl::Init()
{
    QBX_TRACE("sdk", "[PXK] init");
    if (m_netEngine && m_netEngine->StartEngine(2, 2048, 4) != 0)
        QBX_ERROR("sdk", "[PXK] network engine did not start");
    if (m_timerMgr)
        m_timerMgr->Start();
    StartModule(m_callbackMdl.get(), "msgCallBack", false);
    StartModule(m_transitMdl.get(), "transitMdl", false);
    StartModule(m_cmsMdl.get(), "cmsClient", true);
    StartModule(m_ftpMdl.get(), "ftpClientCommMdl", false);
    StartModule(m_pcsMdl.get(), "pcsClient", true);
    StartModule(m_serverMgrMdl.get(), "serverMgr", true);
    StartModule(m_extraMdl.get(), nullptr, false);
    StartModule(m_cmsSnvdMdl.get(), "cmsForSnvd", true);
    StartModule(m_scsMdl.get(), "scsmdl", false);
    return 0;
}

int32_t PavoEntityImpl::UnInit()
{
    QBX_TRACE("sdk", "[PXK] uninit");
    PavoModule* first[] = {m_pcsMdl.get(), m_serverMgrMdl.get(), m_callbackMdl.get(), m_transitMdl.get(),
                           m_cmsMdl.get(), m_ftpMdl.get(),       m_scsMdl.get()};
    for (PavoModule* module : first)
        if (module)
            module->Stop();
    if (m_netEngine)
        m_netEngine->StopEngine();
    for (PavoModule* module : {m_extraMdl.get(), m_cmsSnvdMdl.get()})
        if (module)
            module->Stop();
    // No module timer fires into a stopped module.
    if (m_timerMgr)
        m_timerMgr->Stop();
    return 0;
}

int PavoEntityImpl::FuncSlot(int type)
{
    if (type >= 1 && type <= 20)
        return type - 1;
    if (type == 50)
        return 20;
    return -1;
}

IPavoFuncBase* PavoEntityImpl::GetFuncMdl(int32_t type)
{
    int slot = FuncSlot(type);
    if (slot < 0) {
        QBX_ERROR("sdk", "[PXK] GetFuncMdl: unknown module type %d", type);
        return nullptr;
    }
    IPavoFuncBase* module = m_funcModules[slot].load();
    if (module)
        return module;
    qbx::DMutexGuard guard(m_mutex);
    module = m_funcModules[slot].load();
    if (!module) {
        FuncModuleCreator creator = FindFuncModule(type);
        if (!creator) {
            QBX_ERROR("sdk", "[PXK] GetFuncMdl: module type %d is not registered", type);
            return nullptr;
        }
        module = creator(this);
        if (!module) {
            QBX_ERROR("sdk", "[PXK] GetFuncMdl: module type %d could not be created", type);
            return nullptr;
        }
        m_funcModules[slot] = module;
    }
    return module;
}

int32_t PavoEntityImpl::SetInitOptions(int32_t a, int32_t b, int32_t c, int32_t d)
{
    m_initOptionA = a;
    m_initOptionB = b;
    m_initOptionD = d;
    if (a == 1) {
        m_groupParser1.DisableAlwaysCut();
        m_groupParser2.DisableAlwaysCut();
    }
    if (m_cmsMdl) {
        if (c == 1)
            m_cmsMdl->RemoveServerType(16);
        if (d == 1)
            m_cmsMdl->AppendServerType(4);
    }
    return 0;
}

Zqo::DGroupParser* PavoEntityImpl::GetGroupParser(int n)
{
    switch (n) {
    case 1: return &m_groupParser1;
    case 2: return &m_groupParser2;
    case 3: return &m_groupParser3;
    case 4: return &m_groupParser4;
    default: return nullptr;
    }
}

int PavoEntityImpl::StartModuleTimer(PavoModule* module, int periodMs, PavoEntityImpl* entity)
{
    if (!module || periodMs < 0 || !entity || !entity->m_timerMgr)
        return -1;
    int id = entity->m_timerMgr->CreateTimer(module);
    if (id >= 0)
        entity->m_timerMgr->StartTimer(id, periodMs);
    return id;
}

int PavoEntityImpl::RestartTimer(int timerId, int periodMs)
{
    return m_timerMgr ? m_timerMgr->StartTimer(timerId, periodMs) : 0;
}

int PavoEntityImpl::PauseTimer(int timerId)
{
    return m_timerMgr ? m_timerMgr->PauseTimer(timerId) : 0;
}

int PavoEntityImpl::DestroyTimer(int timerId)
{
    return m_timerMgr ? m_timerMgr->DestroyTimer(timerId) : 0;
}

void PavoEntityImpl::SetLoginIdentity(const PavoLoginIdentity& identity)
{
    std::lock_guard<std::mutex> lock(m_identityMutex);
    m_identity = identity;
}

PavoLoginIdentity PavoEntityImpl::GetLoginIdentity() const
{
    std::lock_guard<std::mutex> lock(m_identityMutex);
    return m_identity;
}

} // namespace Pavo
