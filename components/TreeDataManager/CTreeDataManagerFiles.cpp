// Favourites and history of the tree data manager: the favourites document
// turned into a tree and back, and the history file of recent channels.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "components/TreeDataManager/CTreeDataManager.h"
#include "components/TreeDataManager/TreeSharedState.h"
#include "components/TreeDataManager/VersionedFavourites.h"
#include "hub/ClientInfo.h"
#include "hub/ComponentResult.h"
#include "model/DGroupParser.h"
#include "model/XMLDirectory.h"
#include "components/TreeDataManager/HistoryFileName.h"
#include "model/XMLHistoryBase.h"
#include "model/XMLHistoryDoc.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoGeneral.h"

namespace Wyn {

namespace {

const char* kLog = "CTreeDataManager";
const char* kFavouritesFile = "favorite.xml";
const int kFavTextSize = 1048576;

std::string Cut(const std::string& text, size_t max)
{
    return text.size() > max ? text.substr(0, max) : text;
}

HistoryRecord RecordOf(const Device_Tree_Item_Chnl& item)
{
    HistoryRecord r;
    r.strName = item.strName;
    r.strChannelId = item.strChannelId;
    r.nItemType = item.nType;
    r.nChannelNum = item.nChannelIndex;
    return r;
}

} // namespace

void CTreeDataManager::SetFavChangeNotify(bool on)
{
    m_favChangeNotify = on;
}

void CTreeDataManager::SetFavoriteRootName(const char* name)
{
    if (name)
        m_favRootName = name;
}

void CTreeDataManager::ReloadFavorite()
{
    {
        qbx::DMutexGuard guard(m_favLock);
        if (m_favDoc) {
            // A text that does not parse leaves the document as it was.
            const std::string text = TreeShared::OwnerFileText();
            XMLHistoryDoc probe;
            // The older layout, or the versioned one that the favourites tree writes.
            const bool older = text.empty() || probe.ParseString(text.c_str()) == 0;
            if (!older && !IsVersionedFavouritesText(text)) {
                QBX_ERROR(kLog, "ReloadFavorite:: favourites text not readable, skipped: %s", probe.GetLastErrorText());
                m_favUnreadable = true;
                return;
            }
            m_favDoc->Clear();
            if (!text.empty() && older)
                m_favDoc->ParseString(text.c_str());
            else if (!text.empty())
                ReadVersionedFavourites(text, *m_favDoc, TreeShared::Parser());
            m_favUnreadable = false;
        }
    }
    if (m_pTreeCtrl)
        m_pTreeCtrl->OnFavoriteReload();
}

TreeDataNode* CTreeDataManager::GetFavorite(int mask1, int mask2, int treeKind)
{
    if (!m_pTreeData)
        m_pTreeData.reset(new CTreeData());
    m_nShowMask1 = mask1;
    m_nShowMask2 = mask2;
    m_nTreeKind = treeKind;
    qbx::DMutexGuard guard(m_favLock);
    if (!m_pTreeData->Root() && m_favDoc)
        ReadFavNodeToTree(mask1);
    return m_pTreeData->Root();
}

bool CTreeDataManager::ReadFavNodeToTree(int mask1)
{
    if (!m_favDoc) {
        QBX_ERROR(kLog, "ReadFavNodeToTree:: pFavXML is NULL");
        return false;
    }
    if (!m_pTreeData) {
        QBX_ERROR(kLog, "ReadFavNodeToTree:: m_pTreeData is NULL");
        return false;
    }
    if (!(mask1 & 0x8))
        return true;
    TreeDataNode* root =
        m_pTreeData->AppendNode(nullptr, Device_Tree_Item(TREE_ITEM_FAV_ROOT, 0, Cut(m_favRootName, 31)));
    if (!root)
        return false;
    IndexNode(root, "0", false);
    m_nDirIdCounter = 0;
    for (XMLHistoryBase* e = m_favDoc->GetFirst(); e; e = m_favDoc->GetNext()) {
        m_nDirIdCounter = std::max(m_nDirIdCounter, atoi(e->GetId().c_str()));
        if (!e->IsFavorite()) {
            TreeDataNode* node = AppendFolder(static_cast<XMLDirectory*>(e), root);
            if (node)
                RecycleDirToTree(static_cast<XMLDirectory*>(e), node, mask1);
        } else if (mask1 & 0x4) {
            ReadFavCameraToTree(e, root);
        }
    }
    if (m_nDirIdCounter != 0)
        ++m_nDirIdCounter;
    return true;
}

TreeDataNode* CTreeDataManager::AppendFolder(XMLDirectory* dir, TreeDataNode* parent)
{
    Device_Tree_Item_Dir item;
    item.nType = TREE_ITEM_DIR;
    item.strName = dir->GetName();
    item.strDirId = dir->GetId();
    TreeDataNode* node = m_pTreeData->AppendNode(parent, item);
    if (node)
        IndexNode(node, item.strDirId, false);
    return node;
}

bool CTreeDataManager::RecycleDirToTree(XMLDirectory* dir, TreeDataNode* node, int mask1)
{
    if (!dir) {
        QBX_ERROR(kLog, "RecycleDirToTree:: pDir is NULL");
        return false;
    }
    if (!m_pTreeData) {
        QBX_ERROR(kLog, "RecycleDirToTree:: m_pTreeData is NULL");
        return false;
    }
    for (XMLHistoryBase* e = dir->GetFirstChild(); e; e = dir->GetNextChild()) {
        if (!e->IsFavorite()) {
            m_nDirIdCounter = std::max(m_nDirIdCounter, atoi(e->GetId().c_str()));
            TreeDataNode* sub = AppendFolder(static_cast<XMLDirectory*>(e), node);
            if (sub)
                RecycleDirToTree(static_cast<XMLDirectory*>(e), sub, mask1);
        } else if (mask1 & 0x4) {
            ReadFavCameraToTree(e, node);
        }
    }
    return true;
}

int CTreeDataManager::FavouriteState(const std::string& channelId)
{
    int state = ChannelState(channelId);
    std::string devId;
    int status = 0;
    if (m_pDataMgrModule && m_pDataMgrModule->GetDevIdOfChnl(channelId, &devId) == 0 &&
        m_pDataMgrModule->GetDeviceStatus(devId.c_str(), &status) == 0 && status != 1)
        state |= 0x1;
    return state;
}

void CTreeDataManager::ReadFavCameraToTree(XMLHistoryBase* entry, TreeDataNode* parent)
{
    if (!entry) {
        QBX_ERROR(kLog, "ReadFavCameraToTree:: pFav is NULL");
        return;
    }
    if (!m_pTreeData) {
        QBX_ERROR(kLog, "ReadFavCameraToTree:: m_pTreeData is NULL");
        return;
    }
    auto* fav = static_cast<XMLFavorite*>(entry);
    Device_Tree_Item_Chnl item;
    item.nType = fav->GetFavType();
    item.nState = FavouriteState(fav->GetChnlId());
    item.strName = fav->GetName();
    item.strChannelId = fav->GetChnlId();
    item.nChannelIndex = fav->GetChlNum();
    TreeDataNode* node = m_pTreeData->AppendNode(parent, item);
    if (node)
        IndexNode(node, item.strChannelId, false);
}

void CTreeDataManager::SaveNodeToFavorite(TreeDataNode* node, TreeDataNode* parent, XMLDirectory* parentDir)
{
    if (!node || !node->pItem)
        return;
    XMLDirectory* made = nullptr;
    const Device_Tree_Item& item = *node->pItem;
    if (item.nType == TREE_ITEM_DIR) {
        const std::string id = static_cast<const Device_Tree_Item_Dir&>(item).strDirId;
        if (!parent) {
            qbx::DMutexGuard guard(m_favLock);
            made = m_favDoc->AddDirectory(item.strName.c_str(), 1, id.c_str());
        } else if (parentDir) {
            made = parentDir->AddDirectory(item.strName.c_str(), 1, id.c_str());
        }
    } else if (IsChannelItemType(item.nType)) {
        const auto& ch = static_cast<const Device_Tree_Item_Chnl&>(item);
        if (!parent) {
            qbx::DMutexGuard guard(m_favLock);
            m_favDoc->AddFavorite(ch.strName.c_str(), 2, ch.strChannelId.c_str(), ch.nType, ch.nChannelIndex);
        } else if (parentDir) {
            parentDir->AddFavorite(ch.strName.c_str(), 2, ch.strChannelId.c_str(), ch.nType, ch.nChannelIndex);
        }
    }
    for (TreeDataNode* c = node->pFirstChild; c; c = c->pNextSibling)
        SaveNodeToFavorite(c, node, made);
}

bool CTreeDataManager::IsFavouritesReadable()
{
    qbx::DMutexGuard guard(m_favLock);
    return !m_favUnreadable;
}

int CTreeDataManager::SaveOwnerFile()
{
    Pavo::IPavoGeneral* general = TreeShared::General();
    if (!general) {
        QBX_ERROR(kLog, "SaveOwnerFile:: m_pIPavoGeneral is NULL");
        return COMP_NOT_ALLOWED;
    }
    if (!m_pTreeData) {
        QBX_ERROR(kLog, "SaveOwnerFile:: m_pTreeData is NULL");
        return COMP_NOT_ALLOWED;
    }
    if (!m_favDoc) {
        QBX_ERROR(kLog, "SaveOwnerFile:: m_pFavourateXML is NULL");
        return COMP_NOT_ALLOWED;
    }
    std::vector<char> text(kFavTextSize, 0);
    int length = 0;
    {
        qbx::DMutexGuard guard(m_favLock);
        if (m_favUnreadable) {
            // The server's file was never read: saving now would replace it.
            QBX_ERROR(kLog, "SaveOwnerFile:: favourites on the server were not readable, not overwritten");
            return COMP_NOT_ALLOWED;
        }
        m_favDoc->Clear();
        if (TreeDataNode* root = m_pTreeData->Root()) {
            for (TreeDataNode* c = root->pFirstChild; c; c = c->pNextSibling)
                SaveNodeToFavorite(c, nullptr, nullptr);
        }
        if (m_favDoc->ToString(text.data(), kFavTextSize, length) != 0)
            length = int(strnlen(text.data(), kFavTextSize));
    }
    general->SaveOwnerFile(kFavouritesFile, text.data(), length, 0, 0, 0, nullptr, -1);
    return 0;
}

int CTreeDataManager::SaveOwnerTempFile()
{
    if (!m_pTreeData) {
        QBX_ERROR(kLog, "SaveOwnerTempFile:: m_pTreeData is NULL");
        return COMP_NOT_ALLOWED;
    }
    qbx::DMutexGuard guard(m_favLock);
    m_favDoc->Clear();
    if (TreeDataNode* root = m_pTreeData->Root()) {
        for (TreeDataNode* c = root->pFirstChild; c; c = c->pNextSibling)
            SaveNodeToFavorite(c, nullptr, nullptr);
    }
    return 0;
}

void CTreeDataManager::SetHistoryTag(const char* tag)
{
    m_historyTag = tag ? tag : "";
}

int CTreeDataManager::SetClientInfo(IClientInfoSource* component)
{
    if (!component) {
        QBX_ERROR(kLog, "SetClientInfo:: pIClientInitCom is NULL");
        return COMP_BAD_ARGUMENT;
    }
    m_pClientInit = component;
    return 0;
}

std::string CTreeDataManager::GetHistoryFileName()
{
    m_historyFile.clear();
    ClientInfo info;
    if (!m_pClientInit || m_pClientInit->GetClientInfo(&info) != 0)
        return std::string();
    const std::string server(info.szServerIp, strnlen(info.szServerIp, sizeof info.szServerIp));
    const std::string user(info.szUserName, strnlen(info.szUserName, sizeof info.szUserName));
    const std::string name = HistoryFileName(server, user, m_historyTag);
    m_historyFile = name;
    return name;
}

TreeDataNode* CTreeDataManager::GetHistory(int mask1, int mask2, int treeKind)
{
    if (m_pTreeData && m_pTreeData->Root())
        DropIndexes(m_pTreeData->Root());
    m_pTreeData.reset(new CTreeData());
    m_nShowMask1 = mask1;
    m_nShowMask2 = mask2;
    m_nTreeKind = treeKind;
    ReadHistoryToTree();
    return m_pTreeData->Root();
}

void CTreeDataManager::ReadHistoryToTree()
{
    Device_Tree_Item_Dir rootItem;
    rootItem.nType = TREE_ITEM_DIR;
    rootItem.strName = m_nTreeKind == 5 ? "Temp Node" : "History";
    rootItem.strDirId = "1";
    TreeDataNode* root = m_pTreeData->AppendNode(nullptr, rootItem);
    if (!root)
        return;
    IndexNode(root, "1", false);
    const std::string path = GetHistoryFileName();
    if (path.empty()) {
        QBX_ERROR(kLog, "ReadHistoryToTree:: history file path is NULL");
        return;
    }
    LoadHistoryList(path);
    for (const HistoryRecord& r : m_history) {
        Device_Tree_Item_Chnl item;
        item.nType = r.nItemType;
        item.nState = FavouriteState(r.strChannelId);
        item.strName = r.strName;
        item.strChannelId = r.strChannelId;
        item.nChannelIndex = r.nChannelNum;
        TreeDataNode* node = m_pTreeData->AppendNode(root, item);
        if (node)
            IndexNode(node, item.strChannelId, false);
    }
}

void CTreeDataManager::LoadHistoryList(const std::string& path)
{
    // The file is the truth: the list mirrors it instead of taking its records twice.
    bool corrupt = false;
    ReadHistoryFile(path, &m_history, &corrupt);
    m_historyLoaded = true;
    if (corrupt) {
        // The damaged file is kept as it was found; the new one holds every
        // record that read whole and valid.
        DamagedHistory damaged;
        damaged.path = path;
        damaged.kept = KeepHistoryAside(path);
        damaged.recordsKept = m_history.size();
        if (damaged.kept.empty()) {
            QBX_ERROR(kLog, "LoadHistoryList:: %s is damaged and cannot be kept aside: left as it is", path.c_str());
        } else {
            QBX_ERROR(kLog, "LoadHistoryList:: %s is damaged: kept as %s, %u sound records written again", path.c_str(),
                      damaged.kept.c_str(), unsigned(damaged.recordsKept));
            if (WriteHistoryFile(path, m_history, true) != 0)
                QBX_ERROR(kLog, "LoadHistoryList:: %s cannot be written", path.c_str());
            NoteDamagedHistory(damaged);
        }
    }
    // A file written under a larger limit is shown by its last records; it
    // is cut only when this history next adds to it.
    if (m_history.size() > m_historyLimit)
        m_history.erase(m_history.begin(), m_history.end() - long(m_historyLimit));
}

void CTreeDataManager::MergeHistory(const std::vector<HistoryRecord>& records)
{
    const size_t n = records.size();
    if (n + m_history.size() > m_historyLimit) {
        size_t drop = n + m_history.size() - m_historyLimit;
        while (drop > 0 && !m_history.empty()) {
            m_history.erase(m_history.begin());
            --drop;
        }
        if (!m_historyFile.empty()) {
            unlink(m_historyFile.c_str());
            WriteHistoryFile(m_historyFile, m_history, true);
        }
    }
    m_history.insert(m_history.end(), records.begin(), records.end());
}

int CTreeDataManager::UpdateHistory(std::vector<Device_Tree_Item_Chnl*> items)
{
    if (items.empty()) {
        QBX_ERROR(kLog, "UpdateHistory:: pChInfoVec size is 0");
        return COMP_BAD_ARGUMENT;
    }
    if (items.size() > m_historyLimit)
        items.erase(items.begin(), items.end() - long(m_historyLimit));
    std::vector<HistoryRecord> records;
    for (Device_Tree_Item_Chnl* item : items) {
        if (item)
            records.push_back(RecordOf(*item));
    }
    const std::string path = GetHistoryFileName();
    // The file's records first, so that a rewrite keeps them.
    if (!m_historyLoaded && !path.empty())
        LoadHistoryList(path);
    MergeHistory(records);
    if (!path.empty())
        WriteHistoryFile(path, records, false);
    if (m_pTreeCtrl)
        m_pTreeCtrl->OnTreeReset(1, 1);
    return 0;
}

void CTreeDataManager::SetHistoryLimit(int limit)
{
    m_historyLimit = size_t(std::max(1, limit));
}

void CTreeDataManager::ClearHistory()
{
    ClearTree();
    const std::string path = GetHistoryFileName();
    if (!path.empty()) {
        unlink(path.c_str());
        WriteHistoryFile(path, {}, true);
    }
    m_historyLoaded = true;
}

void CTreeDataManager::SaveHistory()
{
    const std::string path = GetHistoryFileName();
    if (path.empty())
        return;
    unlink(path.c_str());
    std::vector<HistoryRecord> records;
    {
        qbx::DMutexGuard guard(m_treeLock);
        for (const auto& e : m_mapNodeToId) {
            const Device_Tree_Item* item = e.first->pItem;
            if (item && item->nType >= 44 && item->nType <= 56)
                records.push_back(RecordOf(static_cast<const Device_Tree_Item_Chnl&>(*item)));
        }
    }
    WriteHistoryFile(path, records, true);
}

} // namespace Wyn
