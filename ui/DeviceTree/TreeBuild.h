#pragma once
// Items read beside the model and then put in place: a whole tree swapped in (the tree it replaces freed on a thread of its own), or change elements read under a parent.
#include <QHash>
#include <QIcon>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "qbx/DXml.h"
#include "ui/DeviceTree/ITreeMsgListener.h"
#include "ui/DeviceTree/TreeDepCounts.h"
#include "ui/DeviceTree/TreeDocReader.h"
#include "ui/DeviceTree/NodeTypeMask.h"
#include "ui/DeviceTree/TreeIdIndex.h"
#include "ui/DeviceTree/TreeXmlNode.h"

namespace Wyn {

class TreeCheckSpread;
class TreeItem;
class TreeModel;

class TreeBuild {
public:
    // A tree read beside the model, swapped in whole.
    struct Built {
        TreeItem* top = nullptr;
        TreeIdIndex idItem;
        QHash<TreeItem*, TreeDepCounts::DepCount> counts;
        // The device element whose module rights were judged last, and the answer.
        pugi::xml_node moduleDevice;
        bool moduleDeviceOk = true;
        // Its channel elements as judged, read again for their own items in
        // this order: the next one is at moduleNext.
        std::vector<TreeXmlNode> moduleChannels;
        size_t moduleNext = 0;
        // What the channel element read last was judged by its four type
        // fields (a device's channels mostly share them).
        struct ChannelKinds {
            bool known = false;
            int unitType = 0, deviceType = 0, cameraType = 0, type = 0;
            NodeTypeMask kind, deviceKind;
            bool shown = false;
        } channelKinds;
        // The icon found last, by its mask and status.
        struct Icon {
            const QIcon* icon = nullptr;
            NodeTypeMask mask;
            int status = 0;
        } icon;
        ~Built();
    };
    // Reads one element (and its children) into items of the build under the
    // parent, after the given item (null: first place); the item after which
    // the next sibling element goes.
    using ReadNode = std::function<TreeItem*(Built*, pugi::xml_node, TreeItem*, TreeItem*)>;

    TreeBuild(TreeIdIndex& ids, TreeDepCounts& counts, TreeCheckSpread& checked, TreeModel* model);
    // Waits until the tree replaced last is freed.
    ~TreeBuild();
    TreeBuild(const TreeBuild&) = delete;
    TreeBuild& operator=(const TreeBuild&) = delete;

    ReadNode readNode;
    // Told after every swap, with the new tree in place.
    std::function<void()> swapped;

    // An organisation text read element by element (the text is only read: it
    // may be shared, and this hold on each piece goes once it is read, before
    // the swap), the first top-level element as the top department, its counts
    // shown, and swapped in; an unreadable text shows an empty tree.
    // Whether a top item shows.
    bool ReadWhole(SharedTreeText text);
    // The same for a text read while it is written.
    bool ReadWhole(TreeTextStream::Reader text);
    // The build in place of the tree shown: the model reset, the id index and
    // counts traded for the build's, the checks forgotten, the top item placed.
    void Swap(std::unique_ptr<Built> built);
    // Reads the elements into items placed under the parent from the row on,
    // announced as one row insertion, then indexed and counted where they are;
    // the number of items placed.
    int ReadUnder(TreeItem* parent, int row, const std::vector<pugi::xml_node>& elements);

private:
    bool ReadWholeWith(const std::function<bool(TreeDocReader&, TreeDocReader::Visitor&)>& read);

    TreeIdIndex& m_ids;
    TreeDepCounts& m_counts;
    TreeCheckSpread& m_checked;
    TreeModel* m_model;
    std::thread m_reaper; // frees the tree replaced last
};

} // namespace Wyn
