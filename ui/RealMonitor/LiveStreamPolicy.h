#pragma once
// The stream policy applied to live channels: a channel's device and the
// stream count of its encoder unit, the notice when a stream is missing, and
// the stream switches of the grid's windows after a split change, and the
// opening of tree channels with the stream they may have.
#include <functional>

#include <QList>
#include <QString>

#include "ui/RealMonitor/StreamPolicy.h"

namespace Wyn {

class IDeviceInfoComponent;
class QRealMonitorWnd;
class TreeItem;
struct DeviceInfo;

class LiveStreamPolicy {
public:
    explicit LiveStreamPolicy(IDeviceInfoComponent* deviceInfo) : m_pDeviceInfo(deviceInfo) {}

    // Stream count of the channel's encoder unit, 0 when it cannot be read; false when the device is unknown.
    bool ReadStreamCount(const QString& cameraId, DeviceInfo* device, int* count) const;
    // "Device <name>(ID:<id>) No AssisStream Right" (or third stream), translated.
    static QString NoStreamNotice(const DeviceInfo& device, StreamNotice notice);
    // The playing windows of the grid's split take the stream the settings and the split allow;
    // notify gets the missing-stream notices.
    void ApplyStreamPolicy(QRealMonitorWnd* grid, bool autoAdapt, int streamType,
                           const std::function<void(const QString&)>& notify) const;
    // Opens the item's channel, or the channels below it, in the grid from *window on, each in the
    // next window while the split has room; the items opened.
    QList<TreeItem*> OpenTreeItem(QRealMonitorWnd* grid, TreeItem* item, int* window, bool autoAdapt, int streamType,
                                  const std::function<void(const QString&)>& notify) const;

private:
    IDeviceInfoComponent* m_pDeviceInfo;
};

} // namespace Wyn
