#include "components/TreeDataManager/ShowMask.h"

#include "components/TreeDataManager/TreeItems.h"

namespace Wyn {

namespace {

struct Row {
    int deviceType;
    DeviceKind kind;
};

const Row kDeviceKinds[] = {
    {1, {5, 1, 0x100000}},     {5, {6, 2, 0x4000}},         {2, {7, 1, 0x200000}},       {3, {8, 1, 0x400000}},
    {4, {9, 1, 0x800000}},     {7, {10, 1, 0x1000000}},     {6, {11, 1, 0x2000000}},     {101, {12, 1, 0x4000000}},
    {201, {13, 1, 0x8000000}}, {202, {14, 1, 0x10000000}},  {301, {15, 1, 0x20000000}},  {302, {16, 1, 0x40000000}},
    {501, {17, 2, 0x20}},      {502, {18, 2, 0x40}},        {503, {19, 2, 0x80}},        {504, {20, 2, 0x100}},
    {601, {21, 2, 0x200}},     {701, {22, 2, 0x400}},       {901, {23, 2, 0x1000}},      {902, {24, 2, 0x2000}},
    {801, {25, 2, 0x800}},     {405, {26, 1, 0x80000000u}}, {407, {26, 1, 0x80000000u}}, {403, {27, 2, 0x1}},
    {401, {28, 2, 0x2}},       {402, {29, 2, 0x4}},         {408, {29, 2, 0x4}},         {406, {30, 2, 0x8000}},
    {409, {30, 2, 0x8000}},    {404, {31, 2, 0x10}},        {1201, {32, 2, 0x100000}},   {802, {33, 2, 0x10000}},
    {803, {34, 2, 0x20000}},   {505, {57, 2, 0x40000}},     {506, {58, 2, 0x80000}},
};

} // namespace

bool DeviceKindOf(int deviceType, DeviceKind* out)
{
    for (const Row& r : kDeviceKinds) {
        if (r.deviceType == deviceType) {
            *out = r.kind;
            return true;
        }
    }
    return false;
}

bool ItemKindOf(int itemType, DeviceKind* out)
{
    for (const Row& r : kDeviceKinds) {
        if (r.kind.itemType == itemType) {
            *out = r.kind;
            return true;
        }
    }
    return false;
}

int DevTypeToItemType(int deviceType)
{
    DeviceKind k;
    return DeviceKindOf(deviceType, &k) ? k.itemType : -1;
}

int DynTypeToItemType(int channelType)
{
    switch (channelType) {
    case 1881: return 47;
    case 1882: return 48;
    case 1884: return 49;
    case 1703: return 52;
    case 1704: return 53;
    case 1705: return 54;
    case 1706: return 55;
    case 2202: return 56;
    default: return 50;
    }
}

int UnitItemType(int unitType)
{
    switch (unitType) {
    case 2: return TREE_ITEM_DECODER;
    case 3: return TREE_ITEM_ALARM_IN;
    case 4: return TREE_ITEM_ALARM_OUT;
    case 5: return TREE_ITEM_TVWALL_IN;
    case 6: return TREE_ITEM_TVWALL_OUT;
    case 7: return TREE_ITEM_DOOR;
    case 8: return TREE_ITEM_VOICE;
    default: return -1;
    }
}

int ChannelItemType(int unitType, int deviceType, int channelType)
{
    if (unitType == 3 && deviceType == 601)
        return 41;
    if (unitType == 10)
        return DynTypeToItemType(channelType);
    if (unitType == 14)
        return 51;
    return UnitItemType(unitType);
}

bool ChannelListed(int unitType, uint64_t rights, int treeKind)
{
    const bool alarm = unitType == 3 || unitType == 4;
    return rights != 0 || (alarm && treeKind == 12);
}

bool AnyDeviceKindBit(int mask1, int mask2)
{
    return (unsigned(mask1) & kDevKindBits1) != 0 || (mask2 & kDevKindBits2) != 0;
}

bool DeviceKindSelected(int deviceType, int mask1, int mask2)
{
    DeviceKind k;
    if (!DeviceKindOf(deviceType, &k))
        return false;
    return k.word == 1 ? (unsigned(mask1) & k.bit) != 0 : (unsigned(mask2) & k.bit) != 0;
}

int ChannelKindBit(int itemType)
{
    switch (itemType) {
    case 35: return 0x10;
    case 36: return 0x20;
    case 37: return 0x400;
    case 38: return 0x200;
    case 39: return 0x800;
    case 40: return 0x1000;
    case 42: return 0x2000;
    case 43: return 0x4000;
    case 44: return 0x40;
    case 45: return 0x80;
    case 46: return 0x100;
    case 51: return 0x40000;
    default: return 0;
    }
}

} // namespace Wyn
