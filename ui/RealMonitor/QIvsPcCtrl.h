#pragma once
// The people-count module: a tab bar over the people-count live view and
// the people-count statistics. To the hub it is a live-view module and
// passes nearly everything to its live page.
#include <QWidget>

#include "hub/IModuleComponent.h"
#include "ui/RealMonitor/IRealMonitorCtrl.h"
#include "ui/RealMonitor/ILiveView.h"

class QStackedWidget;
class QTabWidget;

namespace Pavo {
class IPavoEntity;
struct ShareVideoInfo;
} // namespace Pavo

namespace Wyn {

class IAlarmAnalyseComponent;
class IClientInitComponent;
class IDeviceInfoComponent;
class IDownloadComponent;
class IIvsDrawComponent;
class ISnapPic;
class IPlaybackComponent;
class ITalkStreamComponent;
class IOprLogHandleComponent;
class IPtzComponent;
class IRealStreamComponent;
class IRecordAccessComponent;
class IRenderComponent;
class ITaskComponent;
class ITreeDataMgrComponent;
class CTreeMsgTransfer;
class QIvsPcStatCtrl;
class QRealMonitorIVSPC;
class QWndRClickAction;

class QIvsPcCtrl : public QWidget, public IRealMonitorCtrl, public IModuleComponent, public ILiveView {
    Q_OBJECT
public:
    explicit QIvsPcCtrl(QWidget* parent = nullptr);
    ~QIvsPcCtrl() override;

    QRealMonitorIVSPC* LivePage() const { return wgtRealMonitorIvsPc; }
    QIvsPcStatCtrl* StatPage() const { return wgtIvsPcStat; }
    QTabWidget* TabBar() const { return tbRealStat; }
    QStackedWidget* Stack() const { return stkRealStat; }

    // Set-up by the hub, in this order.
    void InitVideoWnd(ITreeDataMgrComponent* transfer, int useRClickAction, QWndRClickAction* rclickAction,
                      int parentFlag);
    void InitIvsLayout();
    int SetPavoEntity(Pavo::IPavoEntity* entity);
    int SetIvsDrawComponent(IIvsDrawComponent* ivsDraw);
    int SetStreamComponents(IRealStreamComponent* liveStream, IRenderComponent* render, IOprLogHandleComponent* oprLog);
    int SetTalkStreamComponent(ITalkStreamComponent* talk);
    int SetTaskComponent(ITaskComponent* task);
    int SetRecordComponent(IRecordAccessComponent* recordAccess);
    int SetClientInitComponent(IClientInitComponent* login);
    int SetDeviceInfoComponent(IDeviceInfoComponent* deviceInfo);
    int SetAlarmAnalyseComponent(IAlarmAnalyseComponent* alarm);
    // The statistics page's components; the live page is given nothing. 0.
    int SetStatComponents(IDeviceInfoComponent* deviceInfo, Pavo::IPavoEntity* entity, CTreeMsgTransfer* transfer);
    // The hub's tree message worker for the live page's trees (before InitTrees).
    void SetTreeMsgWorker(CTreeMsgTransfer* worker);
    // The statistics tree, then the live page's trees.
    void InitTrees();
    int InitBarTask();
    int SetPtzComponent(IPtzComponent* ptz, IOprLogHandleComponent* oprLog);
    int SetPlaybackComponents(IPlaybackComponent* playback, IDownloadComponent* download);
    void CloseModule();

    // IRealMonitorCtrl
    int SetSplitNum(int n) override;
    int SetAutoAdapt(bool on) override;
    int SetStreamType(int type) override;
    int SetPlayMode(int mode) override;
    int SetConnectType(int type) override;
    int SetDelayTime(int t) override;
    int SetPtzBtnShow(bool on) override;
    int SetShowFps(bool on) override;
    int SetShowErrorInfo(bool on) override;
    int SetRecordMaxTime(int t) override;
    int SetRecordPath(QString path) override;
    int SetMultiCast(bool on) override;

    // IModuleComponent
    int UnInitModule() override;
    int OnCmsDisconnected() override;
    int OnLoginComplete() override;
    int OnGrantChange() override;
    int OnDeviceChange(const char* devId, int changeType) override;
    int OnDevStatusChange(const char* id, int nodeType, int status) override;
    int OnGroupChange(int, QString) override { return 0; }

    // ILiveView
    void CloseVideo() override { CloseModule(); }
    bool IsFavouriteChanged() override;
    void SaveFavourite() override;
    void ShowDeleteDevice(QString devNames) override;
    void SetInstantPlayback(bool on) override;
    void SetPlaybackTime(int seconds) override;
    void SetDblClickMainStream(bool on) override;
    void SetShowLastFrame(bool on) override;
    // The people-count grid runs no tasks.
    ITaskListener* GetTaskListener() const override { return nullptr; }
    void SetSnapPic(ISnapPic* snapPic) override;
    void OnSplitOrSelWnd(int value, bool split) override;
    void OnNKBPtzOpr(int command, int param1, int param2) override;
    void OnOpenShareVideoByChannelID(QStringList channels, QWidget* from) override;
    QMetaObject::Connection ConnectRealSwitchShowCtrl(QObject* receiver, std::function<void(int, QWidget*)> slot,
                                                      Qt::ConnectionType type) override;
    QMetaObject::Connection ConnectOpenUserNotifyDlg(QObject* receiver,
                                                     std::function<void(QWidget*, Pavo::ShareVideoInfo*, int)> slot,
                                                     Qt::ConnectionType type) override;
    QMetaObject::Connection ConnectShowAlarmSendDlg(QObject* receiver, std::function<void(QWidget*)> slot,
                                                    Qt::ConnectionType type) override;
    QMetaObject::Connection ConnectLockVideoNotify(QObject* receiver, std::function<void(QString)> slot,
                                                   Qt::ConnectionType type) override;
    QMetaObject::Connection ConnectLockVideoFailed(QObject* receiver, std::function<void(QString)> slot,
                                                   Qt::ConnectionType type) override;

signals:
    void sgnOpenUserNotifyDlg(QWidget* from, Pavo::ShareVideoInfo* info, int count);

private:
    void setupUi();

    QWidget* wgtTop = nullptr;
    QTabWidget* tbRealStat = nullptr;
    QWidget* tbPgReal = nullptr;
    QWidget* tbPgStat = nullptr;
    QStackedWidget* stkRealStat = nullptr;
    QWidget* stkPgRealMonitorIvsPc = nullptr;
    QWidget* stkPgIvsPcStat = nullptr;
    QRealMonitorIVSPC* wgtRealMonitorIvsPc = nullptr;
    QIvsPcStatCtrl* wgtIvsPcStat = nullptr;
};

} // namespace Wyn
