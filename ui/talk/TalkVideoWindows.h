#pragma once
// The video of the talk module's two grids: the online video channels of a
// tree item opened window after window, and the windows of a device closed.
class QString;

namespace Wyn {

class IDeviceInfoComponent;
class QRealMonitorWnd;
class TreeItem;

class TalkVideoWindows {
public:
    // An online video channel opens in the window (below the split number, with
    // its device known) on the stream type, and the window grows by one; with
    // moveFocus the grid's focus moves on first. Any other item: each child, in order.
    static void OpenItemVideo(QRealMonitorWnd* wnd, TreeItem* item, int& window, bool moveFocus,
                              IDeviceInfoComponent* deviceInfo, int streamType);
    // Whether the camera is a channel of the device.
    static bool BelongsTo(const QString& cameraId, const QString& devId);
    // Closes every window of the grid that shows a channel of the device.
    static void CloseDeviceVideos(QRealMonitorWnd* wnd, const QString& devId);
};

} // namespace Wyn
