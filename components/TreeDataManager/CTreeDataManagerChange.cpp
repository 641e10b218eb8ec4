// Status and change handling of the tree data manager, on its worker thread.
#include <algorithm>
#include <memory>

#include "components/TreeDataManager/CTreeDataManager.h"
#include "components/TreeDataManager/ShowMask.h"
#include "components/TreeDataManager/TreeSharedState.h"
#include "hub/ComponentResult.h"
#include "model/ChannelInfo.h"
#include "model/DGroupParser.h"
#include "model/DepInfo.h"
#include "model/DeviceInfo.h"
#include "qbx/DPrintLog.h"

namespace Wyn {

namespace {

const char* kLog = "CTreeDataManager";
const int kKindBits =
    0x10 | 0x20 | 0x40 | 0x80 | 0x100 | 0x200 | 0x400 | 0x800 | 0x1000 | 0x2000 | 0x4000 | 0x8000 | 0x20000 | 0x40000;

// Channel value v of a device status.
int ChannelValueOf(int status)
{
    switch (status) {
    case 1:
    case 4: return 0;
    case 8: return 2;
    case 16: return 4;
    default: return 1;
    }
}

} // namespace

int CTreeDataManager::ChangeDeviceState(int status, const std::string& devId)
{
    if (!m_pDataMgrModule) {
        QBX_ERROR(kLog, "ChangeDeviceState:: m_pDataMgrModule is NULL");
        return COMP_BAD_ARGUMENT;
    }
    qbx::DMutexGuard guard(m_treeLock);
    TreeDataNode* node = FirstNodeOfId(devId);
    if (status == 1) {
        // An online device may be in a finer state (talk, armed host).
        int finer = status;
        if (m_pDataMgrModule->GetDevTalkStatusEx(devId.c_str(), &finer) == 0)
            status = finer;
    }
    const int v = ChannelValueOf(status);
    if (node) {
        if (!node->pItem) {
            QBX_ERROR(kLog, "ChangeDeviceState:: tree item node is NULL");
            return COMP_NOT_ALLOWED;
        }
        Device_Tree_Item& item = *node->pItem;
        auto* dev = dynamic_cast<Device_Tree_Item_Dev*>(&item);
        bool same = false;
        switch (status) {
        case 1:
            same = item.nState == 1;
            item.nState = 1;
            break;
        case 2:
            same = item.nState == 0;
            item.nState = 0;
            break;
        case 4:
        case 8:
            same = item.nState == 2;
            item.nState = 2;
            break;
        case 16:
            same = item.nState == 3;
            item.nState = 3;
            break;
        case 17:
        case 18:
            if (dev) {
                const unsigned char flag = status == 17 ? 1 : 0;
                same = dev->bStatusFlag == flag;
                dev->bStatusFlag = flag;
            }
            break;
        default: same = true; break;
        }
        if (same)
            return 10;
        if (m_pTreeCtrl)
            m_pTreeCtrl->OnItemStateChange(node, status == 1 || status == 2);
    }
    if (FavouritesTree()) {
        Zqo::DGroupParser* parser = TreeShared::Parser();
        for (const auto& e : m_mapNodeToId) {
            qbx::DStr owner;
            if (!parser || parser->GetDevIdOfChnl(e.second.c_str(), owner) != 0 || devId != owner.c_str())
                continue;
            if (!e.first->pItem) {
                QBX_ERROR(kLog, "ChangeDeviceState:: tree item node is NULL");
                return COMP_NOT_ALLOWED;
            }
            if (!IsChannelItemType(e.first->pItem->nType))
                continue;
            const int s = e.first->pItem->nState;
            bool flag = false;
            int next;
            if ((s & 0x1) != (v & 0x1)) {
                flag = true;
                next = (s & 0x1) && status != 8 && status != 16 ? s & ~0x1 : v;
            } else {
                next = status == 8 || status == 16 ? v : s | v;
            }
            if (v == 2 && (s & 0x8))
                continue;
            e.first->pItem->nState = next;
            if (m_pTreeCtrl)
                m_pTreeCtrl->OnItemStateChange(e.first, flag);
        }
    }
    return 0;
}

int CTreeDataManager::ChangeChnlState(const std::string& channelId)
{
    if (!m_pDataMgrModule) {
        QBX_ERROR(kLog, "ChangeChnlState:: m_pDataMgrModule is NULL");
        return COMP_NOT_ALLOWED;
    }
    qbx::DMutexGuard guard(m_treeLock);
    for (TreeDataNode* node : NodesOfId(channelId)) {
        int state = 1;
        if (m_pDataMgrModule->GetChnlStatus(channelId.c_str(), &state) != 0) {
            QBX_ERROR(kLog, "ChangeChnlState:: get camera = %s status failed", channelId.c_str());
            return COMP_UNKNOWN_NODE;
        }
        std::string devId;
        int status = 0;
        if (m_pDataMgrModule->GetDevIdOfChnl(channelId, &devId) == 0 &&
            m_pDataMgrModule->GetDeviceStatus(devId.c_str(), &status) == 0 && status != 1 && status != 4 &&
            status != 8 && status != 16)
            state |= 0x1;
        bool counts = false;
        if (node->pItem) {
            const int old = node->pItem->nState;
            counts = ((old ^ state) & (0x1 | 0x8)) != 0;
            node->pItem->nState = state;
        }
        if (m_pTreeCtrl)
            m_pTreeCtrl->OnItemStateChange(node, counts);
        if (!FavouritesTree())
            break;
    }
    return 0;
}

void CTreeDataManager::HandleGroupChangeMsg(const TreeDataMsg& msg)
{
    if (FavouritesTree())
        return;
    Zqo::DGroupParser* parser = TreeShared::Parser();
    switch (msg.subKind) {
    case 0: {
        if (!(m_nShowMask1 & SHOW_DEP))
            return;
        Zqo::DepInfo dep;
        if (parser->GetDepInfo(msg.text.c_str(), dep) != 0)
            return;
        qbx::DMutexGuard guard(m_treeLock);
        if (m_mapIdToNode.count(dep.strCoding.c_str())) {
            QBX_ERROR(kLog, "Dep has already been added");
            return;
        }
        qbx::DStr parentCode;
        if (parser->GetParentDepCode(msg.text.c_str(), parentCode) != 0 || parentCode.empty())
            return;
        if (TreeDataNode* parent = FirstNodeOfId(parentCode.c_str())) {
            Device_Tree_Item_Dep item;
            item.nType = TREE_ITEM_DEP;
            item.strName = dep.strName.c_str();
            item.strDepCode = dep.strCoding.c_str();
            InsertNode(item, parent, nullptr, true);
        }
        return;
    }
    case 1: {
        qbx::DMutexGuard guard(m_treeLock);
        if (TreeDataNode* node = FirstNodeOfId(msg.text))
            RemoveNodeTree(node);
        return;
    }
    case 2: {
        Zqo::DepInfo dep;
        if (parser->GetDepInfo(msg.text.c_str(), dep) != 0)
            return;
        qbx::DMutexGuard guard(m_treeLock);
        TreeDataNode* node = FirstNodeOfId(msg.text);
        if (node && node->pItem) {
            node->pItem->strName = dep.strName.c_str();
            ModifyItemNode(node, *node->pItem);
        }
        return;
    }
    case 3: ResetTree(); return;
    case 4:
        QBX_INFO(kLog, "HandleGroupChangeMsg:: organisation to be fetched again");
        if (m_pTreeCtrl)
            m_pTreeCtrl->OnTreeReload();
        return;
    default: return;
    }
}

int CTreeDataManager::AddedChannelState(const Zqo::ChannelInfo& c, int kindOrder, int devStatus, int devType)
{
    const int chnl = ChannelState(c.strChannelId.c_str());
    const bool down = devStatus == 0 || devStatus == 2;
    if (kindOrder == 1)
        return chnl | (down ? 0x1 : 0);
    if (kindOrder == 8 || (kindOrder == 4 && devType == 601))
        return down ? 1 : chnl;
    return devStatus == 1 ? chnl : 1;
}

int CTreeDataManager::MakeDeviceChannels(const Zqo::DeviceInfo& device, TreeDataNode* parent, int devStatus, bool added,
                                         bool tell)
{
    Zqo::DGroupParser* parser = TreeShared::Parser();
    const char* devId = device.strDeviceId.c_str();
    const int m1 = m_nShowMask1;
    int count = 0;
    // Whether a kind of the table shows: its bit, or none of the other kind bits.
    auto shown = [&](int bit, bool countSelector) {
        const int others = (kKindBits & ~bit) & ~(countSelector ? 0 : 0x8000);
        return (m1 & bit) || !(m1 & others);
    };
    auto insert = [&](const Zqo::ChannelInfo& c, int itemType, int unitIndex, int state) {
        Device_Tree_Item_Chnl item;
        item.nType = itemType;
        item.nState = state;
        item.strName = c.strName.c_str();
        item.strChannelId = c.strChannelId.c_str();
        item.nChannelIndex = c.nChannelIndex;
        item.nUnitIndex = unitIndex;
        InsertNode(item, parent, nullptr, tell);
    };
    auto forEach = [&](int unitType, bool allUnits, auto&& visit) {
        ForEachUnitChannel(parser, devId, unitType, allUnits, [&](Zqo::ChannelInfo& c, int u) {
            visit(c, u);
            return true;
        });
    };

    // 1: encoder channels.
    forEach(1, true, [&](Zqo::ChannelInfo& c, int u) {
        auto& enc = static_cast<Zqo::EncChannelInfo&>(c);
        if (enc.nRights == 0 && !(added && m_nTreeKind == 12))
            return;
        ++count;
        if (!added) {
            InsertEncoderChannel(enc, devStatus, parent, u);
            return;
        }
        bool show = true;
        if (m1 & (0x40 | 0x80 | 0x100)) {
            const int need = enc.nCameraType == 0   ? 0x40
                             : enc.nCameraType == 1 ? 0x80
                             : enc.nCameraType == 2 ? 0x100
                                                    : 0;
            show = !need || (m1 & need);
        } else if (m1 & (0x10 | 0x20 | 0x200 | 0x400 | 0x800 | 0x1000 | 0x20000)) {
            show = false;
        }
        if (show)
            insert(enc, EncoderItemType(enc.nCameraType), u, AddedChannelState(enc, 1, devStatus, device.nType));
    });
    // 2: checkpoint channels.
    if (shown(0x200, true)) {
        const int n = parser->GetSecondChnlCount(devId, 1);
        for (int pos = 0; pos < n; ++pos) {
            Zqo::BayChannelInfo bay;
            if (parser->GetSecondChnlInfo(devId, 1, pos, &bay, int(sizeof bay)) != 0 || bay.nRights == 0)
                continue;
            ++count;
            insert(bay, 38, 0, AddedChannelState(bay, 2, devStatus, device.nType));
        }
    }
    struct Kind {
        int order, unitType;
        bool allUnits;
        int bit;
        bool countSelector;
    };
    const Kind kKinds[] = {
        {3, 2, true, 0x400, true},    {4, 3, false, 0x10, true},      {5, 4, false, 0x20, true},
        {6, 5, false, 0x800, true},   {7, 6, false, 0x1000, true},    {8, 7, false, 0x2000, true},
        {9, 8, false, 0x4000, added}, {10, 10, true, 0x20000, false}, {11, 14, false, 0x40000, false},
    };
    for (const Kind& k : kKinds) {
        if (!shown(k.bit, k.countSelector))
            continue;
        forEach(k.unitType, k.allUnits, [&](Zqo::ChannelInfo& c, int u) {
            if (!ChannelListed(k.unitType, c.nRights, m_nTreeKind))
                return;
            ++count;
            const int itemType = ChannelItemType(k.unitType, device.nType, c.nChannelType);
            insert(c, itemType, k.unitType == 2 ? u : 0, AddedChannelState(c, k.order, devStatus, device.nType));
        });
    }
    return count;
}

void CTreeDataManager::InsertEncoderChannel(const Zqo::EncChannelInfo& channel, int devStatus, TreeDataNode* parent,
                                            int unitIndex)
{
    const int m1 = m_nShowMask1;
    if (AnyDeviceKindBit(m1, m_nShowMask2)) {
        Zqo::DGroupParser* parser = TreeShared::Parser();
        qbx::DStr devId;
        Zqo::DeviceInfo device;
        if (parser && parser->GetDevIdOfChnl(channel.strChannelId.c_str(), devId) == 0 &&
            parser->GetDeviceInfo(&device, devId.c_str()) == 0 && !DeviceKindSelected(device.nType, m1, m_nShowMask2))
            return;
    }
    if (m1 & (0x40 | 0x80 | 0x100 | 0x8000)) {
        const int need = channel.nCameraType == 0   ? 0x40
                         : channel.nCameraType == 1 ? 0x80
                         : channel.nCameraType == 2 ? 0x100
                                                    : 0;
        if (need && !(m1 & need))
            return;
    } else if (m1 & (0x10 | 0x20 | 0x200 | 0x400 | 0x800 | 0x1000 | 0x2000 | 0x4000 | 0x20000 | 0x40000)) {
        return;
    }
    Device_Tree_Item_Chnl item;
    item.nType = EncoderItemType(channel.nCameraType);
    item.nState = ChannelState(channel.strChannelId.c_str()) | (devStatus == 0 || devStatus == 2 ? 0x1 : 0);
    item.strName = channel.strName.c_str();
    item.strChannelId = channel.strChannelId.c_str();
    item.nChannelIndex = channel.nChannelIndex;
    item.nUnitIndex = unitIndex;
    InsertNode(item, parent, nullptr, true);
}

void CTreeDataManager::MoveDevice(const TreeDataMsg& msg)
{
    qbx::DMutexGuard guard(m_treeLock);
    TreeDataNode* dep = FirstNodeOfId(msg.text);
    TreeDataNode* dev = FirstNodeOfId(msg.id);
    if (!dep || !dev)
        return;
    TreeDataNode* after = dep->pFirstChild;
    SetNode(dev, dep, &after);
}

void CTreeDataManager::HandleDeviceChangeMsg(TreeDataMsg msg)
{
    Zqo::DGroupParser* parser = TreeShared::Parser();
    const bool fav = FavouritesTree();
    if (msg.subKind == 1) {
        qbx::DMutexGuard guard(m_treeLock);
        if (m_nShowMask1 & SHOW_DEV) {
            if (TreeDataNode* node = FirstNodeOfId(msg.id))
                RemoveNodeTree(node);
        } else if ((m_nShowMask1 & SHOW_CHNL) && !msg.ids.empty()) {
            std::vector<TreeDataNode*> taken;
            for (const std::string& id : msg.ids) {
                for (TreeDataNode* n : NodesOfId(id)) {
                    if (std::find(taken.begin(), taken.end(), n) == taken.end())
                        taken.push_back(n);
                    if (!fav)
                        break;
                }
            }
            for (TreeDataNode* n : taken) {
                if (Known(n))
                    RemoveNodeTree(n);
            }
        }
        return;
    }
    if (fav || (msg.subKind != 0 && msg.subKind != 2)) {
        MoveDevice(msg);
        return;
    }
    Zqo::DeviceInfo device;
    if (parser->GetDeviceInfo(&device, msg.id.c_str()) != 0)
        return;
    qbx::DMutexGuard guard(m_treeLock);
    int storeStatus = 0;
    parser->GetDeviceStatus(msg.id.c_str(), &storeStatus);
    const int itemType = DevTypeToItemType(device.nType);
    if (msg.subKind == 0) {
        if (m_mapIdToNode.count(msg.id)) {
            QBX_ERROR(kLog, "Device has already been added");
            return;
        }
        TreeDataNode* depNode = FirstNodeOfId(msg.text);
        if (!depNode)
            return;
        Device_Tree_Item_Dev item;
        FillDeviceItem(item, device, itemType);
        item.nState = storeStatus == 1 ? 1 : 0;
        TreeDataNode* devNode = nullptr;
        if (m_nShowMask1 & SHOW_DEV) {
            if (AnyDeviceKindBit(m_nShowMask1, m_nShowMask2) && itemType >= 0 &&
                !DeviceKindSelected(device.nType, m_nShowMask1, m_nShowMask2))
                return;
            if (device.nType >= 501 && device.nType <= 504 && (m_nShowMask1 & SHOW_CAMERA_SELECT) &&
                parser->GetChnlCount(device.strDeviceId.c_str(), 1, 0) <= 0)
                return;
            if (IsDeviceHasRight(device.strDeviceId.c_str(), m_nTreeKind))
                devNode = InsertNode(item, depNode, nullptr, false);
        }
        int count = itemType == 23 ? 1 : 0;
        if (m_nShowMask1 & SHOW_CHNL)
            count += MakeDeviceChannels(device, devNode ? devNode : depNode, storeStatus, true, false);
        if (devNode && count == 0 && !(m_nShowMask1 & SHOW_KEEP_EMPTY_DEV)) {
            DropIndexes(devNode);
            m_pTreeData->RemoveNode(devNode);
            return;
        }
        if (devNode && m_pTreeCtrl)
            m_pTreeCtrl->OnDeviceInsert(devNode, depNode, devNode->pPrevSibling);
        return;
    }
    // Device changed.
    if (!(m_nShowMask1 & SHOW_DEV))
        return;
    TreeDataNode* node = FirstNodeOfId(msg.id);
    if (!node || !node->pItem || !IsDeviceItemType(node->pItem->nType)) {
        msg.subKind = 0;
        Push(msg);
        return;
    }
    if (AnyDeviceKindBit(m_nShowMask1, m_nShowMask2) && !DeviceKindSelected(device.nType, m_nShowMask1, m_nShowMask2)) {
        RemoveNodeTree(node);
        return;
    }
    int status = 0;
    if (m_pDataMgrModule)
        m_pDataMgrModule->GetDeviceStatus(msg.id.c_str(), &status);
    const int state = DeviceItemState(device.nType == 601 ? 21 : itemType, status);
    TreeDataNode* parent = node->pParent;
    std::string parentCode;
    if (parent && parent->pItem) {
        if (parent->pItem->nType == TREE_ITEM_ORG_ROOT)
            parentCode = "001";
        else if (auto* dep = dynamic_cast<Device_Tree_Item_Dep*>(parent->pItem))
            parentCode = dep->strDepCode;
    }
    if (parentCode != msg.text) {
        RemoveNodeTree(node);
        TreeDataMsg again;
        again.kind = msg.kind;
        again.subKind = 0;
        again.text = msg.text;
        again.id = msg.id;
        Push(again);
        return;
    }
    auto* item = static_cast<Device_Tree_Item_Dev*>(node->pItem);
    FillDeviceItem(*item, device, itemType);
    item->nState = state;
    ModifyItemNode(node, *item);
    while (node->pFirstChild)
        RemoveNodeTree(node->pFirstChild);
    if (m_nShowMask1 & SHOW_CHNL)
        MakeDeviceChannels(device, node, storeStatus, false, true);
}

} // namespace Wyn
