#pragma once
// The entrance/exit pop-up opened from the map, as the hub sees it.
#include <QMetaObject>
#include <QString>
#include <functional>

class QObject;

namespace Wyn {

class IEntrancePopup {
public:
    virtual ~IEntrancePopup() = default;
    virtual void SetCamera(QString cameraId) = 0;
    virtual void RemoveCallback() = 0;

    virtual QMetaObject::Connection ConnectWndClose(QObject* receiver, std::function<void()> slot,
                                                    Qt::ConnectionType type) = 0;
    virtual QMetaObject::Connection
    ConnectNotifyCarDetailInfo(QObject* receiver,
                               std::function<void(QString, int, QString, int, QString, QString)> slot,
                               Qt::ConnectionType type) = 0;
};

} // namespace Wyn
