// Organisation read of the tree data manager: departments, devices and
// their channel sections, filtered by the show masks and the user's rights.
#include <memory>

#include "components/TreeDataManager/CTreeDataManager.h"
#include "components/TreeDataManager/ShowMask.h"
#include "components/TreeDataManager/TreeSharedState.h"
#include "model/ChannelInfo.h"
#include "model/DGroupParser.h"
#include "model/DepInfo.h"
#include "model/DeviceInfo.h"
#include "qbx/DPrintLog.h"

namespace Wyn {

namespace {

const char* kLog = "CTreeDataManager";
const int kOtherKindBits =
    0x10 | 0x20 | 0x40 | 0x80 | 0x100 | 0x200 | 0x400 | 0x800 | 0x1000 | 0x2000 | 0x4000 | 0x20000 | 0x40000;

bool IsCheckpointDevice(int type)
{
    return type >= 501 && type <= 504;
}

// Whether a non-encoder section runs: its bit, or no channel-kind bit at all.
bool SectionRuns(int mask1, int bit, bool countSelector)
{
    if (mask1 & bit)
        return true;
    const int others = kOtherKindBits | (countSelector ? 0x8000 : 0);
    return (mask1 & others) == 0;
}

} // namespace

TreeDataNode* CTreeDataManager::GetDevice(int mask1, int mask2, int treeKind)
{
    m_nShowMask1 = mask1;
    m_nShowMask2 = mask2;
    m_nTreeKind = treeKind;
    Zqo::DGroupParser* parser = TreeShared::Parser();
    if (!parser) {
        QBX_ERROR(kLog, "GetDevice:: m_pDGroupParser is NULL");
        return nullptr;
    }
    if (!m_pTreeData)
        m_pTreeData.reset(new CTreeData());
    qbx::DMutexGuard storeLock(parser->Mutex());
    if (!m_pTreeData->Root()) {
        Zqo::DepInfo root;
        if (parser->GetDepInfo("001", root) != 0) {
            QBX_ERROR(kLog, "GetDevice:: get root dep info failed by szCodeing = %s, szDepName = %s", "001",
                      root.strName.c_str());
            return nullptr;
        }
        ReadNodeToTree(root, nullptr, mask1, mask2);
    }
    return m_pTreeData->Root();
}

void CTreeDataManager::IndexNode(TreeDataNode* node, const std::string& id, bool byId)
{
    m_mapNodeToId[node] = id;
    if (byId)
        m_mapIdToNode[id] = node;
}

bool CTreeDataManager::ReadNodeToTree(const Zqo::DepInfo& dep, TreeDataNode* parent, int mask1, int mask2)
{
    Zqo::DGroupParser* parser = TreeShared::Parser();
    if (!parser) {
        QBX_ERROR(kLog, "ReadNodeToTree:: m_pDGroupParser is NULL");
        return false;
    }
    if (!m_pTreeData) {
        QBX_ERROR(kLog, "ReadNodeToTree:: m_pTreeData is NULL");
        return false;
    }
    const std::string code = dep.strCoding.c_str();
    TreeDataNode* node = nullptr;
    if (mask1 & SHOW_DEP) {
        if (!parent) {
            node = m_pTreeData->AppendNode(nullptr, Device_Tree_Item(TREE_ITEM_ORG_ROOT, 0, dep.strName.c_str()));
        } else {
            Device_Tree_Item_Dep item;
            item.nType = TREE_ITEM_DEP;
            item.strName = dep.strName.c_str();
            item.strDepCode = code;
            node = m_pTreeData->AppendNode(parent, item);
        }
        if (node)
            IndexNode(node, code, true);
    }
    const int subs = parser->GetDepChildCount(code.c_str(), 0);
    for (int i = 0; i < subs; ++i) {
        Zqo::DepInfo sub;
        if (parser->GetSubDepInfo(code.c_str(), i, sub) == 0)
            ReadNodeToTree(sub, node, mask1, mask2);
    }
    if (mask1 & SHOW_DEV) {
        const int devices = parser->GetDepChildCount(code.c_str(), 1);
        for (int i = 0; i < devices; ++i) {
            qbx::DStr devId;
            Zqo::DeviceInfo device;
            if (parser->GetDepChildId(code.c_str(), i, 0, devId) != 0 ||
                parser->GetDeviceInfo(&device, devId.c_str()) != 0)
                continue;
            if (IsDeviceHasRight(devId.c_str(), m_nTreeKind))
                ReadDeviceToTree(device, node, mask1, mask2);
        }
    } else if (mask1 & SHOW_CHNL) {
        const int channels = parser->GetDepChildCount(code.c_str(), 2);
        for (int i = 0; i < channels; ++i) {
            qbx::DStr channelId;
            if (parser->GetDepChildId(code.c_str(), i, 1, channelId) != 0 ||
                parser->GetChnlUnitType(channelId.c_str()) != 1)
                continue;
            Zqo::EncChannelInfo channel;
            if (parser->GetChnlInfo(&channel, channelId.c_str()) != 0)
                continue;
            int devStatus = 0;
            parser->GetDeviceStatus(channel.strDeviceId.c_str(), &devStatus);
            const int itemType = EncoderItemType(channel.nCameraType);
            if (IsChannelHasRight(channelId.c_str(), itemType, m_nTreeKind))
                AddEncoderChannel(channel, devStatus, node, mask1, mask2, channel.nUnitIndex, false);
        }
    }
    return true;
}

int CTreeDataManager::EncoderItemType(int cameraType)
{
    return cameraType == 1 ? 45 : cameraType == 2 ? 46 : 44;
}

int CTreeDataManager::DeviceItemState(int itemType, int status)
{
    if (itemType == 21) {
        switch (status) {
        case 1: return 1;
        case 4:
        case 8: return 2;
        case 16: return 3;
        default: return 0;
        }
    }
    return status == 1 ? 1 : status == 4 ? 2 : 0;
}

void CTreeDataManager::FillDeviceItem(Device_Tree_Item_Dev& item, const Zqo::DeviceInfo& device, int itemType)
{
    item.nType = itemType;
    item.strName = device.strName.c_str();
    item.strIp = device.strDeviceIp.empty() ? device.strIp.c_str() : device.strDeviceIp.c_str();
    item.strDeviceId = device.strDeviceId.c_str();
    item.strManufacturer = device.strManufacturer.c_str();
    item.strDeviceSN = device.strDeviceSN.c_str();
}

int CTreeDataManager::ChannelState(const std::string& channelId)
{
    int flags = 0;
    if (!m_pDataMgrModule || m_pDataMgrModule->GetChnlStatus(channelId.c_str(), &flags) != 0)
        return 0;
    return flags;
}

bool CTreeDataManager::DeviceFilterPasses(const Zqo::DeviceInfo& device, int mask1, int mask2)
{
    if (DevTypeToItemType(device.nType) < 0)
        return false;
    if (AnyDeviceKindBit(mask1, mask2) && !DeviceKindSelected(device.nType, mask1, mask2))
        return false;
    if (IsCheckpointDevice(device.nType) && (mask1 & SHOW_CAMERA_SELECT) && AnyDeviceKindBit(mask1, mask2)) {
        Zqo::DGroupParser* parser = TreeShared::Parser();
        if (!parser || parser->GetSecondChnlCount(device.strDeviceId.c_str(), 1) <= 0)
            return false;
    }
    return true;
}

bool CTreeDataManager::ReadDeviceToTree(const Zqo::DeviceInfo& device, TreeDataNode* depNode, int mask1, int mask2)
{
    Zqo::DGroupParser* parser = TreeShared::Parser();
    if (!parser) {
        QBX_ERROR(kLog, "ReadDeviceToTree:: m_pDGroupParser is NULL");
        return false;
    }
    if (!m_pTreeData) {
        QBX_ERROR(kLog, "ReadDeviceToTree:: m_pTreeData is NULL");
        return false;
    }
    if (!(mask1 & SHOW_DEV) || !DeviceFilterPasses(device, mask1, mask2))
        return false;
    const int itemType = DevTypeToItemType(device.nType);
    const std::string devId = device.strDeviceId.c_str();
    int status = 0;
    if (m_pDataMgrModule)
        m_pDataMgrModule->GetDeviceStatus(devId.c_str(), &status);
    Device_Tree_Item_Dev item;
    FillDeviceItem(item, device, itemType);
    item.nState = DeviceItemState(itemType, status);
    TreeDataNode* devNode = m_pTreeData->AppendNode(depNode, item);
    if (!devNode)
        return false;
    IndexNode(devNode, devId, true);

    int count = itemType == 23 ? 1 : 0;
    if (mask1 & SHOW_CHNL) {
        int storeStatus = 0;
        parser->GetDeviceStatus(devId.c_str(), &storeStatus);
        count += ReadChannelSections(device, devNode, storeStatus, mask1, mask2);
    }
    if (count == 0 && !(mask1 & SHOW_KEEP_EMPTY_DEV)) {
        DropIndexes(devNode);
        m_pTreeData->RemoveNode(devNode);
    }
    return true;
}

TreeDataNode* CTreeDataManager::AppendChannel(TreeDataNode* parent, const Zqo::ChannelInfo& channel, int itemType,
                                              int state, int unitIndex)
{
    Device_Tree_Item_Chnl item;
    item.nType = itemType;
    item.nState = state;
    item.strName = channel.strName.c_str();
    item.strChannelId = channel.strChannelId.c_str();
    item.nChannelIndex = channel.nChannelIndex;
    item.nUnitIndex = unitIndex;
    TreeDataNode* node = m_pTreeData->AppendNode(parent, item);
    if (node)
        IndexNode(node, item.strChannelId, false);
    return node;
}

int CTreeDataManager::ReadChannelSections(const Zqo::DeviceInfo& device, TreeDataNode* devNode, int storeStatus,
                                          int mask1, int mask2)
{
    Zqo::DGroupParser* parser = TreeShared::Parser();
    const char* devId = device.strDeviceId.c_str();
    const bool online = storeStatus == 1;
    int count = 0;
    auto stateOf = [&](const Zqo::ChannelInfo& c) { return online ? ChannelState(c.strChannelId.c_str()) : 1; };
    // Every channel of the units of one type (all units, or unit 0 only).
    auto forEach = [&](int unitType, bool allUnits, auto&& visit) {
        ForEachUnitChannel(parser, devId, unitType, allUnits, [&](Zqo::ChannelInfo& c, int u) {
            visit(c, u);
            return true;
        });
    };

    if (!(IsCheckpointDevice(device.nType) && (mask1 & 0x200))) {
        forEach(1, true, [&](Zqo::ChannelInfo& c, int u) {
            auto& enc = static_cast<Zqo::EncChannelInfo&>(c);
            if (enc.nRights == 0 ||
                !IsChannelHasRight(enc.strChannelId.c_str(), EncoderItemType(enc.nCameraType), m_nTreeKind))
                return;
            AddEncoderChannel(enc, storeStatus, devNode, mask1, mask2, u, false);
            ++count;
        });
    }
    if (SectionRuns(mask1, 0x200, true)) {
        const int n = parser->GetSecondChnlCount(devId, 1);
        for (int pos = 0; pos < n; ++pos) {
            Zqo::BayChannelInfo bay;
            if (parser->GetSecondChnlInfo(devId, 1, pos, &bay, int(sizeof bay)) != 0 ||
                !(bay.nRights & Zqo::RIGHT_CHECKPOINT))
                continue;
            AppendChannel(devNode, bay, 38, stateOf(bay), 0);
            ++count;
        }
    }
    struct Section {
        int unitType;
        bool allUnits;
        int bit;
        bool countSelector;
    };
    static const Section kSections[] = {
        {2, true, 0x400, true},    {3, false, 0x10, true},      {4, false, 0x20, true},
        {5, false, 0x800, true},   {6, false, 0x1000, true},    {7, false, 0x2000, true},
        {8, false, 0x4000, false}, {14, false, 0x40000, false}, {10, true, 0x20000, false},
    };
    for (const Section& s : kSections) {
        if (!SectionRuns(mask1, s.bit, s.countSelector))
            continue;
        forEach(s.unitType, s.allUnits, [&](Zqo::ChannelInfo& c, int u) {
            if (!ChannelListed(s.unitType, c.nRights, m_nTreeKind))
                return;
            ++count;
            const int itemType = ChannelItemType(s.unitType, device.nType, c.nChannelType);
            const bool alarm = s.unitType == 3 || s.unitType == 4;
            if (alarm && !IsChannelHasRight(c.strChannelId.c_str(), itemType, m_nTreeKind))
                return;
            AppendChannel(devNode, c, itemType, stateOf(c), s.unitType == 2 ? u : 0);
        });
    }
    return count;
}

bool CTreeDataManager::AddEncoderChannel(const Zqo::EncChannelInfo& channel, int devState, TreeDataNode* parent,
                                         int mask1, int mask2, int unitIndex, bool tell)
{
    Zqo::DGroupParser* parser = TreeShared::Parser();
    if (AnyDeviceKindBit(mask1, mask2) && parser) {
        qbx::DStr devId;
        Zqo::DeviceInfo device;
        if (parser->GetDevIdOfChnl(channel.strChannelId.c_str(), devId) == 0 &&
            parser->GetDeviceInfo(&device, devId.c_str()) == 0 && !DeviceKindSelected(device.nType, mask1, mask2))
            return false;
    }
    const int cameraBits = 0x40 | 0x80 | 0x100 | 0x8000;
    if (mask1 & cameraBits) {
        const int need = channel.nCameraType == 0   ? 0x40
                         : channel.nCameraType == 1 ? 0x80
                         : channel.nCameraType == 2 ? 0x100
                                                    : 0;
        if (need && !(mask1 & need))
            return false;
    } else if (mask1 & (0x10 | 0x20 | 0x200 | 0x400 | 0x800 | 0x1000 | 0x2000 | 0x4000 | 0x20000)) {
        return true;
    }
    const int state = devState == 1 ? ChannelState(channel.strChannelId.c_str()) : 1;
    if (tell) {
        Device_Tree_Item_Chnl item;
        item.nType = EncoderItemType(channel.nCameraType);
        item.nState = state;
        item.strName = channel.strName.c_str();
        item.strChannelId = channel.strChannelId.c_str();
        item.nChannelIndex = channel.nChannelIndex;
        item.nUnitIndex = unitIndex;
        InsertNode(item, parent, nullptr, true);
    } else {
        AppendChannel(parent, channel, EncoderItemType(channel.nCameraType), state, unitIndex);
    }
    return true;
}

void CTreeDataManager::ForEachUnitChannel(Zqo::DGroupParser* parser, const char* devId, int unitType, bool allUnits,
                                          const std::function<bool(Zqo::ChannelInfo&, int)>& visit)
{
    int units = 0;
    if (parser->GetUnitCount(devId, unitType, units) != 0)
        return;
    if (!allUnits)
        units = units > 0 ? 1 : 0;
    for (int u = 0; u < units; ++u) {
        const int n = parser->GetChnlCount(devId, unitType, u);
        for (int pos = 0; pos < n; ++pos) {
            // A unit type without a record of its own is read as an encoder channel.
            std::unique_ptr<Zqo::ChannelInfo> rec(Zqo::NewChannelInfo(unitType));
            if (!rec)
                rec.reset(new Zqo::EncChannelInfo());
            if (parser->GetChnlInfoByPos(devId, unitType, u, pos, rec.get()) == 0 && !visit(*rec, u))
                return;
        }
    }
}

bool CTreeDataManager::IsDeviceHasRight(const char* devId, int treeKind)
{
    if (treeKind == 12)
        return true;
    Zqo::DGroupParser* parser = TreeShared::Parser();
    Zqo::DeviceInfo device;
    if (!devId || !parser || parser->GetDeviceInfo(&device, devId) != 0)
        return false;
    const int m1 = m_nShowMask1, m2 = m_nShowMask2;
    if ((m1 & (0x8000000 | 0x10000000)) && (device.nType == 201 || device.nType == 202))
        return true;
    if ((m2 & (0x800 | 0x10000 | 0x20000)) && (device.nType == 801 || device.nType == 802 || device.nType == 803))
        return true;
    bool found = false;
    auto scan = [&](int unitType, bool allUnits, auto&& test) {
        if (found)
            return;
        ForEachUnitChannel(parser, devId, unitType, allUnits, [&](Zqo::ChannelInfo& c, int) {
            found = test(c);
            return !found;
        });
    };
    if (m2 & 0x20) {
        const int n = parser->GetSecondChnlCount(devId, 1);
        for (int pos = 0; pos < n; ++pos) {
            Zqo::BayChannelInfo bay;
            if (parser->GetSecondChnlInfo(devId, 1, pos, &bay, int(sizeof bay)) == 0 &&
                (bay.nRights & Zqo::RIGHT_CHECKPOINT))
                return true;
        }
    }
    if ((m1 & SHOW_CHNL) && treeKind >= 1 && treeKind <= 19 && treeKind != 12 && treeKind != 15 && treeKind != 16) {
        uint64_t need = 0x1;
        bool any = false;
        if (treeKind == 2)
            need = 0x2 | 0x4;
        else if (treeKind == 3 || treeKind == 13 || treeKind == 14 || treeKind == 17)
            any = true;
        else if (treeKind == 6)
            need = 0x4000;
        scan(1, true, [&](const Zqo::ChannelInfo& c) { return any ? c.nRights != 0 : (c.nRights & need) != 0; });
        if (found)
            return true;
    }
    const int others = 0x40 | 0x80 | 0x100 | 0x200 | 0x400 | 0x800 | 0x1000 | 0x2000 | 0x4000 | 0x8000;
    if ((m1 & 0x10) || !(m1 & (others | 0x20))) {
        scan(3, false, [](const Zqo::ChannelInfo& c) { return (c.nRights & Zqo::RIGHT_ALARM_IN) != 0; });
        if (found)
            return true;
    }
    if (!(m1 & 0x20) && (m1 & (others | 0x10)))
        return false;
    scan(4, false, [](const Zqo::ChannelInfo& c) { return (c.nRights & Zqo::RIGHT_ALARM_OUT) != 0; });
    return found;
}

bool CTreeDataManager::IsChannelHasRight(const char* channelId, int itemType, int treeKind)
{
    if (treeKind == 12)
        return true;
    if (!channelId)
        return false;
    // Only these types ask the device information; without it they are refused.
    const bool asks = itemType == 35 || itemType == 36 || itemType == 42 || (itemType >= 44 && itemType <= 46);
    if (!asks)
        return true;
    if (!m_pDataMgrModule)
        return false;
    switch (itemType) {
    case 35: return m_pDataMgrModule->IsRight(channelId, Zqo::RIGHT_ALARM_IN, Zqo::UNIT_ALARM_IN);
    case 36: return m_pDataMgrModule->IsRight(channelId, Zqo::RIGHT_ALARM_OUT, Zqo::UNIT_ALARM_OUT);
    case 42: return m_pDataMgrModule->IsRight(channelId, Zqo::RIGHT_DOOR, Zqo::UNIT_ENCODER);
    default: break;
    }
    if (treeKind < 1 || treeKind > 19 || treeKind == 15 || treeKind == 16)
        return false;
    if (treeKind == 2)
        return m_pDataMgrModule->IsRight(channelId, Zqo::RIGHT_PLAYBACK, Zqo::UNIT_ENCODER) ||
               m_pDataMgrModule->IsRight(channelId, Zqo::RIGHT_DOWNLOAD, Zqo::UNIT_ENCODER);
    if (treeKind == 3 || treeKind == 13 || treeKind == 14 || treeKind == 17) {
        Zqo::DGroupParser* parser = TreeShared::Parser();
        Zqo::EncChannelInfo rec;
        return parser && parser->GetChnlInfo(&rec, channelId) == 0 && rec.nRights != 0;
    }
    if (treeKind == 6)
        return m_pDataMgrModule->IsRight(channelId, Zqo::RIGHT_TALK, Zqo::UNIT_ENCODER);
    return m_pDataMgrModule->IsRight(channelId, Zqo::RIGHT_LIVE, Zqo::UNIT_ENCODER);
}

void CTreeDataManager::GetNvrChnlIp(const char* channelId, std::string* out)
{
    Zqo::DGroupParser* parser = TreeShared::Parser();
    Zqo::EncChannelInfo rec;
    if (channelId && out && parser && parser->GetChnlInfo(&rec, channelId) == 0)
        *out = rec.strNvrChnlIp.c_str();
}

} // namespace Wyn
