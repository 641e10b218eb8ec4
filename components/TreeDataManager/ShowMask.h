#pragma once
// Show-mask words of the tree and the item types of devices and channels.
#include <cstdint>

namespace Wyn {

enum ShowMask1 {
    SHOW_DEP = 0x1,
    SHOW_DEV = 0x2,
    SHOW_CHNL = 0x4,
    SHOW_FAV_DIR = 0x8,
    SHOW_CAMERA_SELECT = 0x8000,
    SHOW_KEEP_EMPTY_DEV = 0x10000,
    SHOW_DYN_CHNL = 0x20000,
};

// Word-1 channel-kind bits (0x10 .. 0x4000, 0x20000, 0x40000).
const int kChannelKindBits =
    0x10 | 0x20 | 0x40 | 0x80 | 0x100 | 0x200 | 0x400 | 0x800 | 0x1000 | 0x2000 | 0x4000 | 0x20000 | 0x40000;
// Device-kind bits of word 1 and word 2 (word 2's 0x10000 and 0x20000 are filter-only).
const unsigned kDevKindBits1 = 0xFFF00000u;
const int kDevKindBits2 = 0x1 | 0x2 | 0x4 | 0x10 | 0x20 | 0x40 | 0x80 | 0x100 | 0x200 | 0x400 | 0x800 | 0x1000 |
                          0x2000 | 0x4000 | 0x8000 | 0x10000 | 0x20000 | 0x40000 | 0x80000 | 0x100000;

struct DeviceKind {
    int itemType;
    int word; // 1 or 2
    unsigned bit;
};

// Item type and mask bit of a device type code; false for a code without item type.
bool DeviceKindOf(int deviceType, DeviceKind* out);
// Mask bit of a device item type; false for a type without one.
bool ItemKindOf(int itemType, DeviceKind* out);
// Item type of a device type code, or -1.
int DevTypeToItemType(int deviceType);
// Item type of a dynamic channel by its channel type.
int DynTypeToItemType(int channelType);
// Item type of the channels of a unit type 2 to 8, or -1.
int UnitItemType(int unitType);
// Item type of a channel of a unit type other than the encoder's: alarm inputs of
// an alarm host (601), dynamic channels (unit 10) and unit 14 have their own.
int ChannelItemType(int unitType, int deviceType, int channelType);
// Whether a channel goes into a tree of the kind: not without rights, unless an
// alarm input or output (units 3 and 4) in the alarm tree (12).
bool ChannelListed(int unitType, uint64_t rights, int treeKind);
// Whether any device-kind bit is set, and whether the device type's own bit is.
bool AnyDeviceKindBit(int mask1, int mask2);
bool DeviceKindSelected(int deviceType, int mask1, int mask2);
// The word-1 bit of a channel item type (0 when it has none).
int ChannelKindBit(int itemType);

} // namespace Wyn
