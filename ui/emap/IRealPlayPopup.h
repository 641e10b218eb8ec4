#pragma once
// The live pop-up window as the hub sees it.
#include <QMetaObject>
#include <QString>
#include <functional>

class QObject;

namespace Wyn {

class IRealPlayPopup {
public:
    virtual ~IRealPlayPopup() = default;
    virtual void OpenChannel(QString channelId) = 0;
    virtual void CloseAllCells() = 0;
    virtual void ReleaseComponents() = 0;

    // SgnCloseRealPlay carries the pop-up's id.
    virtual QMetaObject::Connection ConnectCloseRealPlay(QObject* receiver, std::function<void(int)> slot,
                                                         Qt::ConnectionType type) = 0;
};

} // namespace Wyn
