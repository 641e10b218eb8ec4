#pragma once
// What the hub asks of a live-view module (the live view and its
// intelligent-video and people-count variants) beyond its settings
// (Wyn::IRealMonitorCtrl), and the signals it wires.
#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <functional>

class QObject;
class QWidget;
namespace Pavo {
struct ShareVideoInfo;
}

namespace Wyn {

class ISnapPic;
class ITaskListener;

class ILiveView {
public:
    virtual ~ILiveView() = default;
    virtual void CloseVideo() = 0;
    virtual bool IsFavouriteChanged() = 0;
    virtual void SaveFavourite() = 0;
    virtual void ShowDeleteDevice(QString devNames) = 0;
    virtual void SetInstantPlayback(bool on) = 0;
    virtual void SetPlaybackTime(int seconds) = 0;
    virtual void SetDblClickMainStream(bool on) = 0;
    virtual void SetShowLastFrame(bool on) = 0;
    // The snapshot manager the windows take their snapshots through.
    virtual void SetSnapPic(ISnapPic* snapPic) = 0;
    // The grid that runs tasks and projects for the task module; null when the module has none.
    virtual ITaskListener* GetTaskListener() const = 0;

    // Slots of the live view that other modules' signals reach.
    virtual void OnSplitOrSelWnd(int value, bool split) = 0;
    virtual void OnNKBPtzOpr(int command, int param1, int param2) = 0;
    virtual void OnOpenShareVideoByChannelID(QStringList channels, QWidget* from) = 0;

    // Each connects one signal of the module to slot, run in receiver's thread.
    virtual QMetaObject::Connection
    ConnectRealSwitchShowCtrl(QObject* receiver, std::function<void(int, QWidget*)> slot, Qt::ConnectionType type) = 0;
    virtual QMetaObject::Connection
    ConnectOpenUserNotifyDlg(QObject* receiver, std::function<void(QWidget*, Pavo::ShareVideoInfo*, int)> slot,
                             Qt::ConnectionType type) = 0;
    virtual QMetaObject::Connection ConnectShowAlarmSendDlg(QObject* receiver, std::function<void(QWidget*)> slot,
                                                            Qt::ConnectionType type) = 0;
    virtual QMetaObject::Connection ConnectLockVideoNotify(QObject* receiver, std::function<void(QString)> slot,
                                                           Qt::ConnectionType type) = 0;
    virtual QMetaObject::Connection ConnectLockVideoFailed(QObject* receiver, std::function<void(QString)> slot,
                                                           Qt::ConnectionType type) = 0;
};

} // namespace Wyn
