#pragma once
// The device records the talk module reads: a device's record, address and
// online state, the broadcast entry made of a device, and the device of a
// broadcast tree item.
#include <QString>

#include "ui/talk/BroadcastDevInfo.h"

namespace Wyn {

class IDeviceInfoComponent;
class QDeviceTreeWnd;
class TreeItem;
struct DeviceInfo;

class TalkDevices {
public:
    // Null once the module is uninitialised.
    void SetDeviceInfo(IDeviceInfoComponent* deviceInfo) { m_pDeviceInfo = deviceInfo; }

    // False without the component, for an empty id or an unknown device.
    bool ReadDevice(const QString& devId, DeviceInfo* out) const;
    // The device's own address, else its access address.
    static QString DeviceAddress(const DeviceInfo& dev);
    // A status other than 0 (offline) and 2; false for an unknown device.
    bool IsOnline(const QString& devId) const;
    // Id, name, address and type of the device; false for an unknown device.
    bool MakeEntry(const QString& devId, BroadcastDevInfo* out) const;

    // A channel the broadcast tree shows.
    static bool IsAcceptedChannel(TreeItem* item, const QDeviceTreeWnd* broadcastTree);
    // The device id of a device or of an accepted channel; empty for other items.
    static QString DeviceIdOf(TreeItem* item, const QDeviceTreeWnd* broadcastTree);

private:
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
};

} // namespace Wyn
