#include "components/TreeDataManager/CTreeDataManager.h"

#include <chrono>
#include <cstring>

#include "components/TreeDataManager/TreeSharedState.h"
#include "hub/ClientInfo.h"
#include "hub/ComponentResult.h"
#include "model/DGroupParser.h"
#include "model/DeviceInfo.h"
#include "model/XMLHistoryDoc.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/IPavoGeneral.h"
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/PavoRecordsConfig.h"
#include "sdk/Src/PavoRecordsUsers.h"

namespace Wyn {

namespace {

const char* kLog = "CTreeDataManager";
const char* kFavouritesFile = "favorite.xml";

enum TreeMsgKind {
    TREE_MSG_STATUS = 0,
    TREE_MSG_GROUP = 1,
    TREE_MSG_DEVICE = 2,
    TREE_MSG_GRANT = 3,
    TREE_MSG_FAV_RELOAD = 5,
    TREE_MSG_BAY_BATCH = 8,
    TREE_MSG_FAV_CHANGE = 9,
    TREE_MSG_FAV_REPLACE = 10,
};

const int kCmdGetOwnerFile = Pavo::PAVO_CMD_GET_OWNER_FILE;
const int kCmdSaveOwnerFile = Pavo::PAVO_CMD_SAVE_OWNER_FILE;
const int kCmdUserDataChange = Pavo::PAVO_CMD_USER_DATE_CHANGE;

std::string Field(const char* text, size_t size)
{
    return std::string(text, strnlen(text, size));
}

std::string ContentOf(const std::vector<char>& data, int length)
{
    size_t n = std::min(data.size(), size_t(length > 0 ? length : 0));
    return std::string(data.data(), strnlen(data.data(), n));
}

} // namespace

CTreeDataManager::CTreeDataManager() : m_favDoc(new XMLHistoryDoc())
{
    TreeShared::AddManager();
    const std::string text = TreeShared::OwnerFileText();
    if (!text.empty() && m_favDoc->ParseString(text.c_str()) != 0)
        QBX_ERROR(kLog, "favourites text not readable: %s", m_favDoc->GetLastErrorText());
}

CTreeDataManager::~CTreeDataManager()
{
    UnInit();
    m_pTreeData.reset();
    TreeShared::RemoveManager();
}

int CTreeDataManager::Attach(const HubComponents& hub)
{
    if (auto* dev = hub.get<IDeviceInfoComponent>(HUB_DEVICE_INFO))
        SetDataMgrModule(dev);
    // The login names the server and user of the history file.
    if (auto* login = hub.get<IClientInfoSource>(HUB_LOGIN))
        SetClientInfo(login);
    return 0;
}

void CTreeDataManager::Detach()
{
    UnInit();
}

int CTreeDataManager::SetDataMgrModule(IDeviceInfoComponent* component)
{
    if (!component) {
        QBX_ERROR(kLog, "SetDataMgrModule:: pDataMgrModule is NULL");
        return COMP_BAD_ARGUMENT;
    }
    m_pDataMgrModule = component;
    component->AddListen(this);
    return 0;
}

int CTreeDataManager::SetListener(ITreeDataMgrListener* listener)
{
    if (!listener) {
        QBX_ERROR(kLog, "SetListener:: pTreeCtrl is NULL");
        return COMP_BAD_ARGUMENT;
    }
    m_pTreeCtrl = listener;
    return 0;
}

int CTreeDataManager::SetPXK(Pavo::IPavoEntity* entity)
{
    if (!entity)
        return COMP_BAD_ARGUMENT;
    auto* general = dynamic_cast<Pavo::IPavoGeneral*>(entity->GetFuncMdl(Pavo::PAVO_FUNC_GENERAL));
    if (!general)
        return COMP_NO_SDK_MODULE;
    TreeShared::SetEntity(entity, general);
    m_pEntity = entity;
    if (!m_registered) {
        general->AddCallbackInfo(&CTreeDataManager::PavoCallback, this);
        m_registered = true;
    }
    if (!m_queue.IsRunning())
        m_queue.Start();
    return 0;
}

int CTreeDataManager::UnInit()
{
    m_queue.Stop();
    if (m_pDataMgrModule) {
        m_pDataMgrModule->DeleteListen(this);
        if (m_registered && TreeShared::General())
            TreeShared::General()->DelCallbackInfo(&CTreeDataManager::PavoCallback, this);
        m_registered = false;
    }
    if (m_registered && TreeShared::General())
        TreeShared::General()->DelCallbackInfo(&CTreeDataManager::PavoCallback, this);
    m_registered = false;
    m_pTreeCtrl = nullptr;
    m_pDataMgrModule = nullptr;
    m_pClientInit = nullptr;
    m_pEntity = nullptr;
    return 0;
}

ITreeDataMgrComponent* CTreeDataManager::CreateTreeManager()
{
    auto* made = new CTreeDataManager();
    made->m_favRootName = m_favRootName;
    made->m_historyTag = m_historyTag;
    made->m_favChangeNotify = m_favChangeNotify;
    made->m_historyLimit = m_historyLimit;
    if (m_pDataMgrModule)
        made->SetDataMgrModule(m_pDataMgrModule);
    if (m_pClientInit)
        made->SetClientInfo(m_pClientInit);
    if (m_pEntity)
        made->SetPXK(m_pEntity);
    return made;
}

void CTreeDataManager::ClearAll()
{
    ClearTree();
}

void CTreeDataManager::ClearTree()
{
    qbx::DMutexGuard guard(m_treeLock);
    m_pTreeData.reset();
    m_mapNodeToId.clear();
    m_mapIdToNode.clear();
    m_history.clear();
    m_historyLoaded = false;
}

void CTreeDataManager::LockTree()
{
    m_treeLock.Lock();
}
void CTreeDataManager::UnlockTree()
{
    m_treeLock.Unlock();
}

int CTreeDataManager::GetFavFromSvr()
{
    Pavo::IPavoGeneral* general = TreeShared::General();
    if (!general)
        return COMP_NO_SDK_MODULE;
    return general->GetOwnerFile(kFavouritesFile, -1);
}

void CTreeDataManager::SetDevSortMode(int mode)
{
    qbx::DMutexGuard guard(m_treeLock);
    if (m_pTreeData) {
        m_pTreeData->m_nDevSortMode = mode;
        if (m_pTreeData->m_nSortType > 0 && m_pTreeData->m_nSortOrder > 0)
            m_pTreeData->SortAll();
    }
    if (m_pTreeCtrl)
        m_pTreeCtrl->OnTreeReset(0, 0);
}

void CTreeDataManager::SetSortType(int type, int order, int mode)
{
    if (order == 3) {
        if (m_pTreeCtrl)
            m_pTreeCtrl->OnTreeReload();
    } else {
        qbx::DMutexGuard guard(m_treeLock);
        if (m_pTreeData) {
            m_pTreeData->m_nSortType = type;
            m_pTreeData->m_nSortOrder = order;
            m_pTreeData->SortAll();
        }
    }
    SetDevSortMode(mode);
}

int CTreeDataManager::PavoCallback(int, Pavo::PavoCBMessage* msg, void* user)
{
    auto* self = static_cast<CTreeDataManager*>(user);
    if (!self || !msg || msg->nResult != 0)
        return 0;
    // Held for the whole run: text and message go together.
    std::lock_guard<std::mutex> g(self->m_ownerTextLock);
    TreeDataMsg m;
    if (msg->nCmd == kCmdGetOwnerFile) {
        auto* r = dynamic_cast<Pavo::GetOwnerFileMsg*>(msg);
        if (!r || r->dataLen <= 0 || Field(r->fileName, sizeof r->fileName) != kFavouritesFile)
            return 0;
        TreeShared::SetOwnerFileText(ContentOf(r->data, r->dataLen));
        m.kind = TREE_MSG_FAV_RELOAD;
    } else if (msg->nCmd == kCmdSaveOwnerFile) {
        auto* r = dynamic_cast<Pavo::SaveOwnerFileMsg*>(msg);
        if (!r || r->dataLen <= 0 || Field(r->fileName, sizeof r->fileName) != kFavouritesFile)
            return 0;
        TreeShared::SetOwnerFileText(ContentOf(r->data, r->dataLen));
        m.kind = TREE_MSG_FAV_RELOAD;
    } else if (msg->nCmd == kCmdUserDataChange) {
        auto* r = dynamic_cast<Pavo::UserDateChangeMsg*>(msg);
        if (!r || !self->m_favChangeNotify || Field(r->dateText1, sizeof r->dateText1) != kFavouritesFile)
            return 0;
        m.kind = TREE_MSG_FAV_CHANGE;
    } else {
        return 0;
    }
    self->Push(m);
    return 0;
}

void CTreeDataManager::ReloadFavourites()
{
    TreeDataMsg m;
    m.kind = TREE_MSG_FAV_REPLACE;
    Push(m);
}

void CTreeDataManager::Push(const TreeDataMsg& msg)
{
    m_queue.Post([this, msg] { Handle(msg); });
}

bool CTreeDataManager::WaitIdle(int timeoutMs)
{
    // An answer whose text is already kept has its message queued too.
    {
        std::lock_guard<std::mutex> g(m_ownerTextLock);
    }
    return m_queue.WaitIdle(std::chrono::milliseconds(timeoutMs));
}

void CTreeDataManager::ResetTree()
{
    {
        qbx::DMutexGuard guard(m_treeLock);
        ClearTree();
    }
    if (m_pTreeCtrl)
        m_pTreeCtrl->OnTreeReset(1, 1);
}

void CTreeDataManager::Handle(const TreeDataMsg& msg)
{
    const bool model = m_pDataMgrModule && TreeShared::Parser();
    switch (msg.kind) {
    case TREE_MSG_STATUS:
        if (!model)
            return;
        if (msg.subKind == 1)
            ChangeDeviceState(msg.value, msg.id);
        else if (msg.subKind == 2)
            ChangeChnlState(msg.id);
        return;
    case TREE_MSG_GROUP:
        if (model)
            HandleGroupChangeMsg(msg);
        return;
    case TREE_MSG_DEVICE:
        if (model)
            HandleDeviceChangeMsg(msg);
        return;
    case TREE_MSG_GRANT:
    case TREE_MSG_BAY_BATCH: ResetTree(); return;
    case TREE_MSG_FAV_RELOAD: ReloadFavorite(); return;
    case TREE_MSG_FAV_REPLACE: {
        qbx::DMutexGuard guard(m_treeLock);
        ClearTree();
        ReloadFavorite();
        return;
    }
    case TREE_MSG_FAV_CHANGE:
        if (m_pTreeCtrl)
            m_pTreeCtrl->OnFavoriteChange();
        return;
    default: return;
    }
}

int CTreeDataManager::OnStatusChange(const char* id, int nodeType, int status)
{
    if (!id) {
        QBX_ERROR(kLog, "OnStatusChange:: szDevId is NULL");
        return COMP_BAD_ARGUMENT;
    }
    if (nodeType == 1 || nodeType == 2) {
        // The record of the device, or of the channel's device.
        DeviceInfo info;
        if (!m_pDataMgrModule || (nodeType == 1 ? m_pDataMgrModule->GetDeviceInfo(id, &info)
                                                : m_pDataMgrModule->GetChnlDeviceInfo(id, &info)) != 0)
            return COMP_BAD_ARGUMENT;
        const bool hostKinds = (info.nType == 601 && !(m_nShowMask2 & 0x200)) ||
                               (info.nType == 701 && !(m_nShowMask2 & 0x400)) ||
                               (info.nType == 1201 && !(m_nShowMask2 & 0x100000));
        if (hostKinds)
            return 0;
    }
    TreeDataMsg m;
    m.kind = TREE_MSG_STATUS;
    m.subKind = nodeType;
    m.value = status;
    m.id = id;
    Push(m);
    return 0;
}

int CTreeDataManager::OnGroupChange(int type, const char* depCode)
{
    if (type == 4 && TreeShared::General())
        TreeShared::SetParser(TreeShared::General()->GetOrgParser());
    TreeDataMsg m;
    m.kind = TREE_MSG_GROUP;
    m.subKind = type;
    m.text = depCode ? depCode : "";
    Push(m);
    return 0;
}

int CTreeDataManager::OnDeviceChange(int type, const char* depCode, const char* devId, const char*,
                                     const char* channels)
{
    if (!m_pDataMgrModule) {
        QBX_ERROR(kLog, "OnDeviceChange:: m_pDataMgrModule is NULL");
        return COMP_BAD_ARGUMENT;
    }
    TreeDataMsg m;
    m.kind = TREE_MSG_DEVICE;
    m.subKind = type;
    m.text = depCode ? depCode : "";
    m.id = devId ? devId : "";
    if (type == 1 && channels) {
        std::string all = channels;
        size_t start = 0;
        while (start <= all.size()) {
            size_t end = all.find(',', start);
            if (end == std::string::npos)
                end = all.size();
            m.ids.push_back(all.substr(start, end - start));
            start = end + 1;
        }
    }
    Push(m);
    return 0;
}

int CTreeDataManager::OnGrantChange()
{
    TreeDataMsg m;
    m.kind = TREE_MSG_GRANT;
    Push(m);
    return 0;
}

int CTreeDataManager::OnBayBatDevStatus()
{
    if (!(m_nShowMask2 & (0x20 | 0x40 | 0x80 | 0x100)))
        return 0;
    TreeDataMsg m;
    m.kind = TREE_MSG_BAY_BATCH;
    Push(m);
    return 0;
}

std::string CTreeDataManager::IdOfNode(TreeDataNode* node)
{
    auto it = m_mapNodeToId.find(node);
    return it == m_mapNodeToId.end() ? std::string() : it->second;
}

} // namespace Wyn
