#include "ui/DeviceTree/NodeTypeMask.h"

#include <cstdio>
#include <stdexcept>

#include "components/TreeDataManager/TreeItems.h"
#include "model/ChannelInfo.h"

namespace Wyn {

void NodeTypeMask::CheckBit(int k)
{
    if (k < 0 || k >= 96)
        throw std::out_of_range("node type bit out of range");
}

bool NodeTypeMask::operator<(const NodeTypeMask& o) const
{
    // The words from the top: word 2, then word 1, then word 0.
    for (int i = 2; i >= 0; --i)
        if (m_w[i] != o.m_w[i])
            return m_w[i] < o.m_w[i];
    return false;
}

std::string NodeTypeMask::ToText() const
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "0x%08x,0x%08x,0x%08x", Word(2), Word(1), Word(0));
    return buf;
}

namespace {

struct CodeBit {
    int code;
    int value;
};

const CodeBit kDeviceBits[] = {
    {1, 14},   {2, 15},   {3, 16},   {4, 17},   {5, 38},   {6, 19},   {7, 18},   {9, 46},   {10, 51},  {12, 49},
    {14, 50},  {101, 20}, {201, 21}, {202, 22}, {205, 48}, {301, 23}, {302, 24}, {401, 27}, {402, 28}, {403, 26},
    {404, 30}, {405, 25}, {406, 45}, {407, 25}, {408, 28}, {409, 45}, {501, 31}, {502, 32}, {503, 33}, {504, 34},
    {505, 39}, {506, 44}, {509, 55}, {601, 35}, {701, 40}, {801, 41}, {901, 42}, {902, 43},
};

const CodeBit kFav310Devices[] = {
    {1, 6},    {2, 9},    {3, 10},   {4, 11},   {5, 8},    {6, 13},   {7, 12},   {9, 14},   {10, 7},   {12, 39},
    {14, 40},  {101, 15}, {201, 16}, {202, 17}, {205, 18}, {301, 19}, {302, 20}, {401, 35}, {402, 36}, {408, 36},
    {403, 34}, {404, 38}, {405, 33}, {407, 33}, {406, 37}, {409, 37}, {501, 21}, {502, 22}, {503, 23}, {504, 24},
    {505, 25}, {506, 26}, {509, 27}, {601, 28}, {701, 29}, {801, 32}, {901, 30}, {902, 31},
};

// Device item types of the tree data manager and their device type codes.
const CodeBit kItemDevices[] = {
    {5, 1},    {6, 5},    {7, 2},    {8, 3},     {9, 4},    {10, 7},   {11, 6},   {12, 101},
    {13, 201}, {14, 202}, {15, 301}, {16, 302},  {17, 501}, {18, 502}, {19, 503}, {20, 504},
    {21, 601}, {22, 701}, {23, 901}, {24, 902},  {25, 801}, {26, 405}, {27, 403}, {28, 401},
    {29, 402}, {30, 406}, {31, 404}, {32, 1201}, {33, 802}, {34, 803}, {57, 505}, {58, 506},
};

bool Lookup(const CodeBit* rows, size_t n, int code, int* out)
{
    for (size_t i = 0; i < n; ++i) {
        if (rows[i].code == code) {
            *out = rows[i].value;
            return true;
        }
    }
    return false;
}

} // namespace

bool IsCheckpointDeviceType(int deviceType)
{
    return deviceType >= 501 && deviceType <= 506;
}

NodeTypeMask GetDeviceKindMask(int deviceType)
{
    int bit;
    if (!Lookup(kDeviceBits, sizeof kDeviceBits / sizeof *kDeviceBits, deviceType, &bit))
        return NodeTypeMask();
    return NodeTypeMask::Bits({KIND_DEVICE, bit});
}

NodeTypeMask GetChannelKindMask(int unitType, int deviceType, int cameraKind, int channelType)
{
    NodeTypeMask m = NodeTypeMask::Bit(KIND_CHANNEL);
    switch (unitType) {
    case Zqo::UNIT_ENCODER:
        if (cameraKind < 0 || cameraKind > 2)
            return NodeTypeMask();
        if (IsCheckpointDeviceType(deviceType) && channelType == 3)
            return m | NodeTypeMask::Bits({54, 37, 64 + cameraKind});
        if (IsCheckpointDeviceType(deviceType))
            return m | NodeTypeMask::Bits({9, 67 + cameraKind});
        return m | NodeTypeMask::Bits({54, 6 + cameraKind});
    case Zqo::UNIT_DECODER: return m.Set(10);
    case Zqo::UNIT_ALARM_IN: return m.Set(deviceType == Zqo::DEVICE_TYPE_ALARM_HOST ? 56 : 4);
    case Zqo::UNIT_ALARM_OUT: return m.Set(5);
    case Zqo::UNIT_TVWALL_IN: return m.Set(11);
    case Zqo::UNIT_TVWALL_OUT: return m.Set(12);
    case Zqo::UNIT_DOOR: return m.Set(13);
    case Zqo::UNIT_VOICE: return m.Set(36);
    case Zqo::UNIT_DYNAMIC: {
        m.Set(47);
        switch (channelType) {
        case Zqo::DYN_TEMPERATURE: return m.Set(57);
        case Zqo::DYN_HUMIDITY: return m.Set(58);
        case Zqo::DYN_WIND: return m.Set(59);
        case Zqo::DYN_DOOR_SWITCH: return m.Set(60);
        case Zqo::DYN_LIGHT_SWITCH: return m.Set(61);
        default: return m.Set(62);
        }
    }
    default: return NodeTypeMask();
    }
}

int GetFav310DeviceType(int deviceType)
{
    int code;
    return Lookup(kFav310Devices, sizeof kFav310Devices / sizeof *kFav310Devices, deviceType, &code) ? code : -1;
}

int GetFav310ChannelType(int unitType, int deviceType, int cameraKind, int channelType)
{
    switch (unitType) {
    case Zqo::UNIT_ENCODER:
        if (IsCheckpointDeviceType(deviceType))
            return channelType == 3 ? 47 : 46;
        return cameraKind >= 0 && cameraKind <= 2 ? 54 + cameraKind : -1;
    case Zqo::UNIT_DECODER: return 45;
    case Zqo::UNIT_ALARM_IN: return deviceType == Zqo::DEVICE_TYPE_ALARM_HOST ? 50 : 43;
    case Zqo::UNIT_ALARM_OUT: return 44;
    case Zqo::UNIT_TVWALL_IN: return 48;
    case Zqo::UNIT_TVWALL_OUT: return 49;
    case Zqo::UNIT_DOOR: return 51;
    case Zqo::UNIT_VOICE: return 52;
    case Zqo::UNIT_DYNAMIC:
        switch (channelType) {
        case Zqo::DYN_TEMPERATURE: return 59;
        case Zqo::DYN_HUMIDITY: return 60;
        case Zqo::DYN_WIND: return 61;
        case Zqo::DYN_DOOR_SWITCH: return 62;
        case Zqo::DYN_LIGHT_SWITCH: return 63;
        default: return 64;
        }
    default: return -1;
    }
}

bool IsNotKind42(const NodeTypeMask& mask)
{
    return !mask.Test(42);
}

bool IsMaskUnset(const NodeTypeMask& mask)
{
    return !mask.Any() || mask == NodeTypeMask(-1);
}

int DeviceTypeOfItemType(int itemType)
{
    int code;
    return Lookup(kItemDevices, sizeof kItemDevices / sizeof *kItemDevices, itemType, &code) ? code : -1;
}

NodeTypeMask ItemTypeMask(int itemType, int deviceType)
{
    switch (itemType) {
    case TREE_ITEM_ORG_ROOT: return NodeTypeMask::Bit(KIND_TOP_DEPARTMENT);
    case TREE_ITEM_FAV_ROOT: return NodeTypeMask::Bit(KIND_FAV_ROOT);
    case TREE_ITEM_DEP: return NodeTypeMask::Bit(KIND_DEPARTMENT);
    case TREE_ITEM_DIR: return NodeTypeMask::Bit(KIND_FOLDER);
    case TREE_ITEM_ALARM_IN: return GetChannelKindMask(Zqo::UNIT_ALARM_IN, deviceType, 0, 0);
    case TREE_ITEM_ALARM_OUT: return GetChannelKindMask(Zqo::UNIT_ALARM_OUT, deviceType, 0, 0);
    case TREE_ITEM_DECODER: return GetChannelKindMask(Zqo::UNIT_DECODER, deviceType, 0, 0);
    case TREE_ITEM_BAY: return NodeTypeMask::Bits({KIND_CHANNEL, KIND_VIDEO_CHANNEL, 37, 64});
    case TREE_ITEM_TVWALL_IN: return GetChannelKindMask(Zqo::UNIT_TVWALL_IN, deviceType, 0, 0);
    case TREE_ITEM_TVWALL_OUT: return GetChannelKindMask(Zqo::UNIT_TVWALL_OUT, deviceType, 0, 0);
    case TREE_ITEM_ALARM_IN_601: return GetChannelKindMask(Zqo::UNIT_ALARM_IN, 601, 0, 0);
    case TREE_ITEM_DOOR: return GetChannelKindMask(Zqo::UNIT_DOOR, deviceType, 0, 0);
    case TREE_ITEM_VOICE: return GetChannelKindMask(Zqo::UNIT_VOICE, deviceType, 0, 0);
    case TREE_ITEM_ENCODER_0:
    case TREE_ITEM_ENCODER_1:
    case TREE_ITEM_ENCODER_2:
        return GetChannelKindMask(Zqo::UNIT_ENCODER, deviceType, itemType - TREE_ITEM_ENCODER_0, 0);
    case TREE_ITEM_DYNAMIC_1881: return GetChannelKindMask(Zqo::UNIT_DYNAMIC, deviceType, 0, 1881);
    case TREE_ITEM_DYNAMIC_1882: return GetChannelKindMask(Zqo::UNIT_DYNAMIC, deviceType, 0, 1882);
    case TREE_ITEM_DYNAMIC_1884: return GetChannelKindMask(Zqo::UNIT_DYNAMIC, deviceType, 0, 1884);
    default: break;
    }
    if (IsDeviceItemType(itemType)) {
        const NodeTypeMask m = GetDeviceKindMask(DeviceTypeOfItemType(itemType));
        return m.Any() ? m : NodeTypeMask::Bit(KIND_DEVICE);
    }
    if (itemType >= TREE_ITEM_DYNAMIC_FIRST && itemType <= TREE_ITEM_CHNL_LAST)
        return GetChannelKindMask(Zqo::UNIT_DYNAMIC, deviceType, 0, 0);
    return NodeTypeMask();
}

} // namespace Wyn
