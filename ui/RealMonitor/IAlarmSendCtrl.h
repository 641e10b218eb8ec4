#pragma once
// The alarm-sending module as the hub sees it.
#include <QMetaObject>
#include <QStringList>
#include <functional>

class QObject;
class QWidget;
namespace Pavo {
struct ShareVideoInfo;
}

namespace Wyn {

class IAlarmSendCtrl {
public:
    virtual ~IAlarmSendCtrl() = default;
    virtual void Release() = 0;
    virtual void SetLiveView(QWidget* liveView) = 0;

    // Slots that the live views' and the plate monitor's signals reach.
    virtual void OnOpenUserNotifyDlg(QWidget* from, Pavo::ShareVideoInfo* info, int count) = 0;
    virtual void OnShowAlarmSendDlg(QWidget* from) = 0;
    virtual void OnOpenANPRUserNotifyDlg(QStringList info) = 0;

    virtual QMetaObject::Connection ConnectOpenShareVideo(QObject* receiver,
                                                          std::function<void(QStringList, QWidget*)> slot,
                                                          Qt::ConnectionType type) = 0;
    virtual QMetaObject::Connection ConnectOpenANPRPicVideo(QObject* receiver, std::function<void(QStringList)> slot,
                                                            Qt::ConnectionType type) = 0;
};

} // namespace Wyn
