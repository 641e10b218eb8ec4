#pragma once
// What the intelligent-video live views share: the organisation tree
// narrowed to their device types, and closing windows whose device the
// tree no longer shows.
#include <initializer_list>

namespace Wyn {

class IDeviceInfoComponent;
class QDeviceTreeWnd;
class CTreeMsgTransfer;
class IClientInfoSource;
class QRealMonitorWnd;

class QIvsVariantKit {
public:
    // Show words of departments, devices and channels of these device types.
    struct Masks {
        int mask1 = 0;
        int mask2 = 0;
    };
    static Masks MasksOf(std::initializer_list<int> deviceTypes);
    // Whether a device type passes the masks.
    static bool AcceptsDeviceType(const Masks& masks, int deviceType);
    // The organisation tree of the node kinds set on it, without online counters.
    static void InitOrgTree(QDeviceTreeWnd* tree);
    // A variant's three trees: each takes the option word; the organisation tree shows
    // departments, devices, encoder channels and the node kinds given, with the masks; the
    // favourites tree its entries; the history tree keeps its file under the tag.
    struct Trees {
        QDeviceTreeWnd* org = nullptr;
        QDeviceTreeWnd* fav = nullptr;
        QDeviceTreeWnd* his = nullptr;
        CTreeMsgTransfer* worker = nullptr;  // the hub's, when there is one
        IClientInfoSource* client = nullptr; // the logged-in client: the history file's name
    };
    static void InitTrees(const Trees& trees, int option, const Masks& masks, std::initializer_list<int> kinds,
                          const char* historyTag);
    // For a modified device (change type 2): closes the windows whose channel
    // has no device any more, or whose playing device the masks do not accept.
    // -1 without component or tree, else 0.
    static int RecheckWindows(QRealMonitorWnd* grid, IDeviceInfoComponent* deviceInfo, const QDeviceTreeWnd* tree,
                              const Masks& masks, int changeType);
};

} // namespace Wyn
