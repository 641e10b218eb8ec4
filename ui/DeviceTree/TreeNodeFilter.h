#pragma once
// Which devices and channels a tree shows: kind tests against the owning
// module's node kinds, and rights tests against the module's number.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/DeviceTree/NodeTypeMask.h"

namespace Wyn {

class TreeItem;

// A device of a single-camera kind whose channel the tree may show in its place.
bool IsSingleIpcMatch(const NodeTypeMask& item, const NodeTypeMask& filter, int on);

// What the rights tests read of a channel.
struct TreeChannelFacts {
    int unitType = 0;
    int deviceType = -1;
    int cameraType = 0;
    int channelType = 0;
    uint64_t rights = 0;
};

class TreeNodeFilter {
public:
    NodeTypeMask typeMask;
    int m_nModuleType = 0;
    bool m_bTypeFilter = false;

    bool IsDeviceKindShown(const NodeTypeMask& kind) const;
    bool IsChannelKindShown(const NodeTypeMask& kind) const;
    bool PassesTypeFilter(const NodeTypeMask& kind) const;
    bool IsChannelShown(const TreeItem* item) const;

    static bool HasRight(const TreeChannelFacts& c, uint64_t right);
    bool ChannelPassesModule(const TreeChannelFacts& c, int module) const;
    bool DeviceHasModuleChannel(int deviceType, const std::vector<TreeChannelFacts>& channels, int module) const;
    // The facts of a channel of the organisation store; false when it has none.
    static bool ReadChannelFacts(const std::string& channelId, int deviceType, TreeChannelFacts* out);
    // The node kinds of a channel item of the tree data: those of its item type,
    // but a checkpoint channel's by its camera and channel type in the store.
    static NodeTypeMask ChannelItemKind(int itemType, const std::string& channelId, int deviceType);
};

} // namespace Wyn
