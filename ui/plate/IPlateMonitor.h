#pragma once
// The plate-monitoring module as the hub sees it.
#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <functional>

class QObject;
class QWidget;

namespace Wyn {

class IPlateMonitor {
public:
    virtual ~IPlateMonitor() = default;
    virtual void CloseVideo() = 0;
    virtual void SetWindowCount(int n) = 0;
    virtual void SetPicFolder(QString path) = 0;
    virtual int SetMapWidget(QWidget* map) = 0;
    virtual void RefreshPicStatus() = 0;
    virtual bool IsRefreshPaused() = 0;
    virtual void SetHidden(int hidden) = 0;

    // Slot that the alarm-sending module's signal reaches.
    virtual void OnOpenOpenAnprMonitor(QStringList info) = 0;

    virtual QMetaObject::Connection ConnectSendANPRUserNotify(QObject* receiver, std::function<void(QStringList)> slot,
                                                              Qt::ConnectionType type) = 0;
    virtual QMetaObject::Connection
    ConnectANPRSwitchShowCtrl(QObject* receiver, std::function<void(int, QWidget*)> slot, Qt::ConnectionType type) = 0;
};

} // namespace Wyn
