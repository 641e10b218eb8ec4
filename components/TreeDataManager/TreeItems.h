#pragma once
// Items of the device tree: a base item and its department, folder, device
// and channel kinds, chosen by item type.
#include <string>

namespace Wyn {

enum TreeItemType {
    TREE_ITEM_ORG_ROOT = 1,
    TREE_ITEM_FAV_ROOT = 2,
    TREE_ITEM_DEP = 3,
    TREE_ITEM_DIR = 4,
    TREE_ITEM_DEV_FIRST = 5,
    TREE_ITEM_DEV_LAST = 34,
    TREE_ITEM_CHNL_FIRST = 35,
    TREE_ITEM_ALARM_IN = 35,
    TREE_ITEM_ALARM_OUT = 36,
    TREE_ITEM_DECODER = 37,
    TREE_ITEM_BAY = 38, // checkpoint channel
    TREE_ITEM_TVWALL_IN = 39,
    TREE_ITEM_TVWALL_OUT = 40,
    TREE_ITEM_ALARM_IN_601 = 41, // alarm input of a device of type 601
    TREE_ITEM_DOOR = 42,
    TREE_ITEM_VOICE = 43,
    TREE_ITEM_ENCODER_0 = 44, // 44 to 46: encoder channels by camera kind
    TREE_ITEM_ENCODER_1 = 45,
    TREE_ITEM_ENCODER_2 = 46,
    TREE_ITEM_DYNAMIC_1881 = 47, // 47 to 49: dynamic channels of channel type 1881, 1882, 1884
    TREE_ITEM_DYNAMIC_1882 = 48,
    TREE_ITEM_DYNAMIC_1884 = 49,
    TREE_ITEM_DYNAMIC_FIRST = 50, // 50 to 56: other dynamic channels
    TREE_ITEM_CHNL_LAST = 56,
    TREE_ITEM_DEV_505 = 57, // plate devices with rule settings, after the channel range
    TREE_ITEM_DEV_506 = 58,
};

inline bool IsDeviceItemType(int type)
{
    return (type >= TREE_ITEM_DEV_FIRST && type <= TREE_ITEM_DEV_LAST) || type == TREE_ITEM_DEV_505 ||
           type == TREE_ITEM_DEV_506;
}
inline bool IsChannelItemType(int type)
{
    return type >= TREE_ITEM_CHNL_FIRST && type <= TREE_ITEM_CHNL_LAST;
}

struct Device_Tree_Item {
    Device_Tree_Item() = default;
    Device_Tree_Item(int type, int state, const std::string& name) : nType(type), nState(state), strName(name) {}
    virtual ~Device_Tree_Item() = default;
    int nType = 0;
    int nState = 0;
    std::string strName;
    int nSortValue = 0;
};

struct Device_Tree_Item_Dep : Device_Tree_Item {
    std::string strDepCode;
};

struct Device_Tree_Item_Dir : Device_Tree_Item {
    std::string strDirId;
};

struct Device_Tree_Item_Dev : Device_Tree_Item {
    std::string strIp;
    unsigned char bStatusFlag = 0;
    std::string strDeviceId, strManufacturer, strDeviceSN;
};

struct Device_Tree_Item_Chnl : Device_Tree_Item {
    int nChannelIndex = 0;
    int nUnitIndex = 0;
    unsigned char bReserved1 = 0, bReserved2 = 0;
    std::string strChannelId;
};

// A new item of the kind of item.nType, with item's values.
Device_Tree_Item* CopyTreeItem(const Device_Tree_Item& item);
// Overwrites dst with src: base fields always, kind fields when both are of one kind.
void SetTreeItem(Device_Tree_Item& dst, const Device_Tree_Item& src);

} // namespace Wyn
