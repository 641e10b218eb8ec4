#pragma once
// What the stream policy needs to know of a channel: its device and the
// stream count of its encoder unit, and the notice when a stream is missing.
#include <QString>

#include "ui/RealMonitor/StreamPolicy.h"

namespace Wyn {

class IDeviceInfoComponent;
struct DeviceInfo;

class LiveStreamLookup {
public:
    explicit LiveStreamLookup(IDeviceInfoComponent* deviceInfo) : m_pDeviceInfo(deviceInfo) {}

    // Stream count of the channel's encoder unit, 0 when it cannot be read; false when the device is unknown.
    bool ReadStreamCount(const QString& cameraId, DeviceInfo* device, int* count) const;
    // "Device <name>(ID:<id>) No AssisStream Right" (or third stream), translated.
    static QString NoStreamNotice(const DeviceInfo& device, StreamNotice notice);

private:
    IDeviceInfoComponent* m_pDeviceInfo;
};

} // namespace Wyn
