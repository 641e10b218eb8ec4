#pragma once
// A module's own filter of the devices and channels a tree reads.
#include "ui/DeviceTree/NodeTypeMask.h"

namespace Wyn {

class ITreeCtrlFilter {
public:
    virtual ~ITreeCtrlFilter() = default;
    // deviceKind: the device's node kinds; channelKind: the channel's, or the
    // unset mask for a device; channelType: -1 for a device; noChildren: a
    // device without child elements (0 for a channel). Channels are kept on
    // true; a device is kept as it is (also without channels) on true.
    virtual bool FilterNode(const NodeTypeMask& deviceKind, const NodeTypeMask& channelKind, int deviceType,
                            int channelType, bool noChildren) = 0;
};

} // namespace Wyn
