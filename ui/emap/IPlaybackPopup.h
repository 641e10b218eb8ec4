#pragma once
// The playback pop-up window as the hub sees it.
#include <QMetaObject>
#include <QString>
#include <QVariantList>
#include <functional>

class QObject;

namespace Wyn {

class IPlaybackPopup {
public:
    virtual ~IPlaybackPopup() = default;
    virtual void SetWindowCount(int n) = 0;
    // Each request a map of begin, end, source, channel, reserved, x, y and flag.
    virtual void StartPlayback(QVariantList requests) = 0;
    virtual void StopPlayback() = 0;
    virtual void OnDevStatus(QString id, int nodeType) = 0;
    virtual void OnDeviceChange(QString devId, int changeType) = 0;
    virtual void RefreshRights() = 0;

    // SgnClosePlayback carries the pop-up's id.
    virtual QMetaObject::Connection ConnectClosePlayback(QObject* receiver, std::function<void(int)> slot,
                                                         Qt::ConnectionType type) = 0;
};

} // namespace Wyn
