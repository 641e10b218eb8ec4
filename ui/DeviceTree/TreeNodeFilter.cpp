#include "ui/DeviceTree/TreeNodeFilter.h"

#include <memory>

#include "components/TreeDataManager/TreeItems.h"
#include "components/TreeDataManager/TreeSharedState.h"
#include "model/ChannelInfo.h"
#include "model/DGroupParser.h"
#include "ui/DeviceTree/TreeItem.h"
#include "ui/common/QCommonSettings.h"
#include "model/ZqoId.h"

namespace Wyn {

namespace {

// A channel's kind without the modifier bits.
NodeTypeMask MainKind(NodeTypeMask kind)
{
    for (int b : {2, 9, 37, 47, 54})
        kind.Set(b, false);
    return kind;
}

bool IsOnly(const NodeTypeMask& m, int bit)
{
    return m == NodeTypeMask::Bit(bit);
}

// The encoder-channel rights of which a module needs one (0: the module shows no encoder channel).
const uint64_t kAnyRight = 0xFFFFFFFFu;
uint64_t ModuleRightBits(int module)
{
    switch (module) {
    case 1:
    case 4:
    case 5:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 18:
    case 19: return Zqo::RIGHT_LIVE;
    case 2: return Zqo::RIGHT_PLAYBACK | Zqo::RIGHT_DOWNLOAD;
    case 3:
    case 13:
    case 14:
    case 17: return kAnyRight;
    case 6: return Zqo::RIGHT_TALK;
    case 16: return Zqo::RIGHT_LIVE | Zqo::RIGHT_CHECKPOINT;
    default: return 0;
    }
}

bool ModuleEncoderRight(int module, uint64_t rights)
{
    return (rights & ModuleRightBits(module)) != 0;
}

const int kChannelKindBits[] = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 36, 37};

bool HasNoChannelKind(const NodeTypeMask& m)
{
    for (int b : kChannelKindBits)
        if (m.Test(b))
            return false;
    return true;
}

Zqo::ChannelInfo* NewRecord(int unitType)
{
    switch (unitType) {
    case 1: return new Zqo::EncChannelInfo;
    case 2: return new Zqo::DecChannelInfo;
    case 3: return new Zqo::AlarmInChannelInfo;
    case 4: return new Zqo::AlarmOutChannelInfo;
    case 5: return new Zqo::TvWallInChannelInfo;
    case 6: return new Zqo::TvWallOutChannelInfo;
    case 7: return new Zqo::DoorCtrlChannelInfo;
    case 8: return new Zqo::VoiceChannelInfo;
    case 10: return new Zqo::DynChannelInfo;
    default: return nullptr;
    }
}

} // namespace

bool IsSingleIpcMatch(const NodeTypeMask& item, const NodeTypeMask& filter, int on)
{
    // The camera-kind condition reads bit 6 (camera kind 0), as the filter test does.
    return on != 0 && (item.Test(15) || item.Test(49)) && QCommon::IsShowOneIpc() && filter.Test(6) &&
           !filter.Test(4) && !filter.Test(5);
}

bool TreeNodeFilter::IsDeviceKindShown(const NodeTypeMask& kind) const
{
    if (!typeMask.Test(1))
        return false;
    NodeTypeMask rest = kind;
    rest.Set(1, false);
    for (int b = 14; b <= 51; ++b) {
        if (b == 29 || b == 36 || b == 37 || b == 47)
            continue;
        if (IsOnly(rest, b))
            return typeMask.Test(b);
    }
    return false;
}

bool TreeNodeFilter::IsChannelKindShown(const NodeTypeMask& kind) const
{
    if (!typeMask.Test(2))
        return false;
    const NodeTypeMask rest = MainKind(kind);
    for (int b : {4, 5, 6, 7, 8, 10, 11, 12, 13, 36})
        if (IsOnly(rest, b))
            return typeMask.Test(b);
    for (int b : {64, 65, 66})
        if (IsOnly(rest, b))
            return typeMask.Test(37);
    for (int b : {67, 68, 69})
        if (IsOnly(rest, b))
            return typeMask.Test(9);
    for (int b = 57; b <= 62; ++b)
        if (IsOnly(rest, b))
            return typeMask.Test(47);
    if (IsOnly(rest, 56))
        return typeMask.Test(4) || m_nModuleType == 12;
    return true;
}

bool TreeNodeFilter::PassesTypeFilter(const NodeTypeMask& kind) const
{
    return !m_bTypeFilter || IsSingleIpcMatch(kind, typeMask, m_bTypeFilter);
}

bool TreeNodeFilter::IsChannelShown(const TreeItem* item) const
{
    return item && item->GetTypeMask().Test(2) && IsSingleIpcMatch(item->GetKindMask(), typeMask, m_bTypeFilter);
}

bool TreeNodeFilter::HasRight(const TreeChannelFacts& c, uint64_t right)
{
    if (c.unitType == 1 && right == Zqo::RIGHT_PTZ && c.cameraType != 1)
        return false;
    return c.unitType >= 1 && c.unitType <= 8 && (c.rights & right) != 0;
}

bool TreeNodeFilter::ChannelPassesModule(const TreeChannelFacts& c, int module) const
{
    if (module == 12)
        return true;
    const NodeTypeMask kind = MainKind(GetChannelKindMask(c.unitType, c.deviceType, c.cameraType, c.channelType));
    if (IsOnly(kind, 4))
        return HasRight(c, Zqo::RIGHT_ALARM_IN);
    if (IsOnly(kind, 5))
        return HasRight(c, Zqo::RIGHT_ALARM_OUT);
    if (IsOnly(kind, 13))
        return HasRight(c, Zqo::RIGHT_DOOR_CONTROL);
    if (IsOnly(kind, 6) || IsOnly(kind, 7) || IsOnly(kind, 8)) {
        // Any right will do whatever the unit; the others are rights of a known unit.
        const uint64_t bits = ModuleRightBits(module);
        return bits == kAnyRight ? ModuleEncoderRight(module, c.rights) : HasRight(c, bits);
    }
    if (IsOnly(kind, 11))
        return module == 5;
    return true;
}

bool TreeNodeFilter::DeviceHasModuleChannel(int deviceType, const std::vector<TreeChannelFacts>& channels,
                                            int module) const
{
    if (module == 12 || module == 15)
        return true;
    if ((typeMask.Test(21) || typeMask.Test(22) || typeMask.Test(48)) && deviceType >= 201 && deviceType <= 205)
        return true;
    if ((typeMask.Test(41) && deviceType == 801) || (typeMask.Test(42) && deviceType == 901))
        return true;
    const bool noKind = HasNoChannelKind(typeMask);
    for (const TreeChannelFacts& c : channels) {
        const uint64_t right = c.rights & 0xFFFFFFFFu;
        if (typeMask.Test(2) && c.unitType == 1 && ModuleEncoderRight(module, right))
            return true;
        if (typeMask.Test(2) && c.unitType == 7 && (module == 4 || module == 18) && (right & Zqo::RIGHT_DOOR_CONTROL))
            return true;
        if (c.unitType == 3 && (right & Zqo::RIGHT_ALARM_IN) && (typeMask.Test(4) || noKind))
            return true;
        if (c.unitType == 4 && (right & Zqo::RIGHT_ALARM_OUT) && (typeMask.Test(5) || noKind))
            return true;
        if (c.unitType == 5 && module == 5 && (typeMask.Test(11) || noKind))
            return true;
    }
    return false;
}

bool TreeNodeFilter::ReadChannelFacts(const std::string& channelId, int deviceType, TreeChannelFacts* out)
{
    Zqo::DGroupParser* store = TreeShared::Parser();
    if (!store || !out)
        return false;
    const Zqo::ChannelId id(channelId);
    if (!id.IsValid())
        return false;
    const int unitType = id.UnitType();
    std::unique_ptr<Zqo::ChannelInfo> record(NewRecord(unitType));
    if (!record)
        return false;
    if (store->GetChnlInfo(record.get(), channelId.c_str()) != 0) {
        // A checkpoint-only channel of an encoder unit is kept in its unit's checkpoint list.
        if (unitType != 1 || !store->IsExistInSecondList(channelId.c_str(), 0))
            return false;
        auto bay = std::make_unique<Zqo::BayChannelInfo>();
        if (store->GetSecondChnlInfoById(channelId.c_str(), bay.get(), int(sizeof(Zqo::BayChannelInfo))) != 0)
            return false;
        record = std::move(bay);
    }
    out->unitType = unitType;
    out->deviceType = deviceType;
    out->channelType = record->nChannelType;
    out->rights = record->nRights;
    out->cameraType = unitType == 1 ? static_cast<Zqo::EncChannelInfo*>(record.get())->nCameraType : 0;
    return true;
}

NodeTypeMask TreeNodeFilter::ChannelItemKind(int itemType, const std::string& channelId, int deviceType)
{
    TreeChannelFacts f;
    if (itemType == TREE_ITEM_BAY && ReadChannelFacts(channelId, deviceType, &f))
        return GetChannelKindMask(f.unitType, deviceType, f.cameraType, f.channelType);
    return ItemTypeMask(itemType, deviceType);
}

} // namespace Wyn
