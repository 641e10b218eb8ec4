#pragma once
// The alarm-linkage window as the hub sees it: the sound it opens and closes,
// the instant-playback setting, its request for the alarm centre and its share signal.
#include <QMetaObject>
#include <functional>

class QObject;
class QWidget;
namespace Pavo {
struct ShareVideoInfo;
}

namespace Wyn {

class IAlarmLinkCtrl {
public:
    virtual ~IAlarmLinkCtrl() = default;
    // The page closed the alarm sound.
    virtual void OnDealALarmSound() = 0;
    // Instant playback offered in the link windows opened from now on; -1 without grid.
    virtual int SetInstantPlaybackEnable(bool on) = 0;

    // Each connects one signal of the window to slot, run in receiver's thread.
    virtual QMetaObject::Connection ConnectShowAlarmMgr(QObject* receiver, std::function<void()> slot,
                                                        Qt::ConnectionType type) = 0;
    virtual QMetaObject::Connection ConnectSoundOpen(QObject* receiver, std::function<void()> slot,
                                                     Qt::ConnectionType type) = 0;
    virtual QMetaObject::Connection
    ConnectOpenUserNotifyDlg(QObject* receiver, std::function<void(QWidget*, Pavo::ShareVideoInfo*, int)> slot,
                             Qt::ConnectionType type) = 0;
};

} // namespace Wyn
