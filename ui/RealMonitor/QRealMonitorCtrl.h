#pragma once
// The live-view module: device, favourites and history trees beside the grid
// of live windows, the bar below, and under the trees the camera-function
// area. It opens channels with the stream type that rights, device and
// settings allow, follows the hub's events, runs device commands and plays
// monitor tasks and projects.
#include "ui/Ptz/PtzTypes.h"
#include <QKeyEvent>
#include <memory>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "components/Common/Subscription.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "hub/IModuleComponent.h"
#include "ui/RealMonitor/IRealMonitorCtrl.h"
#include "components/Task/ITaskComponent.h"
#include "ui/RealMonitor/ILiveView.h"
#include "components/Ptz/PtzRecords.h"
#include "ui/RealMonitor/LiveCameraFunArea.h"
#include "ui/RealMonitor/LiveSplitState.h"
#include "ui/RealMonitor/LiveTaskRunner.h"
#include "ui/RealMonitor/LiveWndMarks.h"
#include "ui/RealMonitor/QRealMonitorBaseCtrl.h"
#include "ui/DeviceTree/NodeTypeMask.h"

class QButtonGroup;
class QPainter;
class QRadioButton;
class QStackedWidget;
class QVBoxLayout;

namespace Pavo {
class IPavoEntity;
struct ShareVideoInfo;
} // namespace Pavo

namespace Wyn {

class IAlarmAnalyseComponent;
class IOprLogHandleComponent;
class IPtzComponent;
class ITalkStreamComponent;
class IIvsDrawComponent;
class LiveInstantPlayback;
class QMultiVideoPreview;
class QFishEyeCtrl;
class QFocusControlCtrl;
class QPtzCtrl;
class ITVMatrixTaskComponent;
class IRecordAccessComponent;
class ISnapPic;
class LiveRightColumn;
class LiveViewPrompts;
class LiveTreePlayGrid;
class QDevTreeRClickAction;
class QDeviceTreeWnd;
class CTreeMsgTransfer;
class QFavouriteAddWnd;
class QNotifyDlg;
class QRealMonitorBar;
class QTaskListener;
class QAlarmListener;
class TreeItem;
class QCustomSplitDlg;
class QAddDevInfoDlg;
class ITvMatrixWindow;

class QRealMonitorCtrl : public QRealMonitorBaseCtrl,
                         public IRealMonitorCtrl,
                         public IModuleComponent,
                         public ILiveView {
    Q_OBJECT
public:
    explicit QRealMonitorCtrl(QWidget* parent = nullptr);
    ~QRealMonitorCtrl() override;

    // Creation by the hub, in this order.
    void InitVideoWnd(ITreeDataMgrComponent* transfer, int useRClickAction, QWndRClickAction* rclickAction,
                      int parentFlag) override;
    int SetPavoEntity(Pavo::IPavoEntity* entity);
    int SetIvsDrawComponent(IIvsDrawComponent* ivsDraw);
    int SetStreamComponents(IRealStreamComponent* liveStream, IRenderComponent* render, IOprLogHandleComponent* oprLog);
    int SetTalkStreamComponent(ITalkStreamComponent* talk);
    int SetTaskComponent(ITaskComponent* task);
    int SetAlarmAnalyseComponent(IAlarmAnalyseComponent* alarm);
    // To the grid: -1 without grid or argument.
    int SetRecordComponent(IRecordAccessComponent* recordAccess);
    int SetClientInitComponent(IClientInitComponent* login);
    int SetDeviceInfoComponent(IDeviceInfoComponent* deviceInfo) override;
    int SetPtzComponent(IPtzComponent* ptz, IOprLogHandleComponent* oprLog);
    int SetTvWallTaskComponent(ITVMatrixTaskComponent* tvWallTask);
    // The hub's tree message worker, before InitTrees: the organisation tree then
    // shows the organisation's second tree when there is one.
    void SetTreeMsgWorker(CTreeMsgTransfer* worker);
    virtual void InitTrees();
    int InitBarTask();
    void InitConnections() override;

    // Settings (IRealMonitorCtrl and the hub's direct setters).
    int SetSplitNum(int n) override;
    int SetAutoAdapt(bool on) override;
    int SetStreamType(int type) override;
    int SetPlayMode(int mode) override;
    int SetConnectType(int type) override;
    int SetDelayTime(int ms) override;
    int SetPtzBtnShow(bool on) override;
    int SetShowFps(bool on) override;
    int SetShowErrorInfo(bool on) override;
    int SetRecordMaxTime(int minutes) override;
    int SetRecordPath(QString path) override;
    int SetMultiCast(bool on) override;
    int LoadConfig(const QString& path);

    // Module events of the hub.
    int UnInitModule() override;
    int OnCmsDisconnected() override;
    int OnLoginComplete() override;
    int OnGrantChange() override;
    int OnDeviceChange(const char* devId, int changeType) override;
    int OnDevStatusChange(const char* id, int nodeType, int status) override;
    int OnGroupChange(int type, QString depCode) override;

    // ILiveView.
    void CloseVideo() override { CloseModule(); }
    bool IsFavouriteChanged() override;
    void SaveFavourite() override;
    void ShowDeleteDevice(QString devNames) override { ShowDeleteDeviceNotice(devNames); }
    void SetInstantPlayback(bool on) override;
    void SetPlaybackTime(int seconds) override;
    void SetDblClickMainStream(bool on) override { dblClickMainStream = on; }
    void SetShowLastFrame(bool on) override;
    ITaskListener* GetTaskListener() const override;
    void SetSnapPic(ISnapPic* snapPic) override;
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

    void CloseModule();
    void ShowDeleteDeviceNotice(const QString& id);
    void HideBarTaskControls();
    void HideBarTvWallControls();
    void HideBarWidget();

    virtual int SetTaskRunning(bool on);
    virtual int SetTaskPausedFlag(bool on);
    virtual int SetProjRunning(bool on);
    virtual int PtzRangeSelect(int wnd, int left, int top, int right, int bottom);

signals:
    void sgnOpenUserNotifyDlg(QWidget* from, Pavo::ShareVideoInfo* info, int count);
    void sgnLockVideoNotify(QString text);
    void sgnLockVideoFailed(QString text);
    void sgnShowAlarmSendDlg(QWidget* from);
    void sgnSaveLastTaskId(int taskId);
    void sgnShowTvWall();
    void sgnRealSwitchShowCtrl(int moduleId, QWidget* module);

public slots:
    void OnOrgRadioBtnClick();
    void OnFavRadioBtnClick();
    void OnHisRadioBtnClick();
    void OnDevRadioBtnClick() {}
    void OnPtzRadioBtnClick() {}
    void OnFisheyeRadioBtnClick() {}
    void OnFocusControlRadioBtnClick() {}
    void ShowNotifyDlg(QString text);
    void ShowNotice(QString text, int kind); // kind: a QNotifyDlg::NoticeKind
    virtual void OnDoFullScreen();
    virtual void OnkeyPress(QKeyEvent* event);
    void OnGetChannelID(Pavo::ShareVideoInfo* info, int count);
    void OnShowShareVidowDlg();
    void OnchangeComboxScale(int index);

    // Configuration and stream policy.
    void OnSplitChanged(int n);
    void OnRealPlaySliderChange();
    void OnCustomSplitClicked();
    void OnCustomSplitChanged(int id);
    void OnWndDbClick(int wnd, int x, int y);
    virtual int OnAlarmIvsNotify(QString cameraId, int alarmType, int eventType, QString channelName,
                                 QString deviceName, long long time, QString message, char* alarmData, int alarmDataLen,
                                 char* picData, int picDataLen);

    // Opening video.
    void OnTreeItemDbClicked(Wyn::TreeItem* item, QWidget* tree);
    virtual void OnItemDrag(Wyn::TreeItem* item, int x, int y, QWidget* tree);
    void OnTreeItemRClicked(Wyn::TreeItem* item, QWidget* tree);
    virtual void OnOpenVideo(QString cameraId, int streamType, int wnd);
    void OnOpenMainStream(QString cameraId);
    void OnOpenAssistStream(QString cameraId);
    void OnOpenThirdStream(QString cameraId);
    void OnOpenShareVideoByChannelID(QStringList channelIds, QWidget* source) override;
    void OnHandleDeviceZeroEncode(QString deviceId);
    void OnPreviewVideoSelectData(QString deviceId, int splitNum, int startChannel);
    void onAddToFavorite(bool all);
    void OnDevTreeBtnClicked(int i, Wyn::TreeItem* item, QWidget* tree);

    // Tasks, projects, TV wall.
    virtual void OnVideoTaskNotify(int taskId, int type, void* userValue = nullptr, QString projName = QString());
    virtual void OnVideoProjNotify(QString projName, int type, void* userValue = nullptr);
    virtual void OnSpliteWindow(int n);
    virtual void OnSpliteWindow(Wyn::SmartWnd_SplitInfo_t layout);
    virtual void OnRecoverWindow();
    virtual void OnGetPlayWndInfo(int, int) {}
    virtual void OnCloseAllWnd();
    void OnpBarCurrentTaskChanged(int id);
    void OnpBarCurrentProjChanged(QString name);
    void onPauseTaskChanged(int wnd, bool pause);
    void OnSaveTaskClicked();
    void OnTvWallClicked();
    void OnShowTvWall();

    // Device information and operations.
    void OnShowChnlInfo(QString cameraId);
    void OnDeviceReboot(QString strText, QString strSN);
    void OnStartManualRecording(QString strText, QString strSN);
    void OnStopManualRecording(QString strText, QString strSN);
    void OnDeviceRecovery(QString strText, QString strSN);
    void OnStopRecovery(QString strText, QString strSN);
    void OnDeviceAlarmReset(QString strText, QString strSN);
    void OnGetDeviceInfo(QString strText, QString strSN);
    void OnGetDeviceStatus(QString strText, QString strSN);
    void OnShowDeviceInfo(DeviceInfoMsg_s* record, int result);
    void OnShowDeviceStatus(DeviceStatusInfoMsg_s* record, int result);
    void OnDealWithDeviceOperResult(DeviceSignal_s signal, int result);
    void OnOpenSysConfigDlg(QString deviceId);

    // Camera-function area and keyboard.
    void OnWndClick(int wnd, int x, int y);
    void OnScreenFoucsChanged(int oldWnd, int newWnd);
    void OnSelectWndChanged(int index);
    void OnWndRangeSelect(int wnd, int left, int top, int right, int bottom);
    void OnPtzStatus(Wyn::Ptz_Cmd_e cmd, int wnd);
    void OnPtzStatusEx(Wyn::Ptz_Cmd_e cmd, int wnd, QString& cameraId);
    void OnRealVideoWndIn(int wnd);
    void OnRealStreamClose(QString cameraId, int wnd, int result);
    void onMoreFunPanelExpand(bool);
    void onStopAuto();
    void OnControlFisheye(Wyn::Fisheye_FuncBtnType btnType, int step);
    void onFisheyeModeChanged(int wnd, int fitMode, int displayMode);
    void OnSplitOrSelWnd(int n, bool selectWnd) override;
    void OnNKBPtzOpr(int type, int step, int param) override;

    // The grid's drawing hook: the marks of the windows whose session is the key (user: the module).
    static void DrawWndOverlay(long sessionKey, QPainter* dc, void* user);

protected:
    // Message boxes, the information window and program starts; the bar's messages go here too.
    // Tests put recording prompts in place of this one.
    std::unique_ptr<LiveViewPrompts> m_prompts;

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // The form's bar and trees, and the hub's tree worker, for the variants.
    QRealMonitorBar* m_pBar = nullptr;
    QDeviceTreeWnd* m_pOrgTree = nullptr;
    QDeviceTreeWnd* favTree = nullptr;
    QDeviceTreeWnd* hisTree = nullptr;
    CTreeMsgTransfer* m_pTreeWorker = nullptr;

private:
    QRealMonitorBar* m_pBarForm = nullptr;
    QDevTreeRClickAction* m_pRClickAction = nullptr;
    std::unique_ptr<LiveTreePlayGrid> m_pTreeGrid;
    QFavouriteAddWnd* favouriteAddWnd = nullptr;
    Pavo::IPavoEntity* m_pPavoEntity = nullptr;
    int treePage = 0;
    IAlarmAnalyseComponent* m_pAlarmAnalyse = nullptr;
    QAlarmListener* alarmListener = nullptr;
    int m_nStreamType = 1;
    bool m_bAutoAdapt = true;
    ITaskComponent* taskComponent = nullptr;
    QTaskListener* taskListener = nullptr;
    Subscription m_alarmListening; // alarmListener's, with m_pAlarmAnalyse
    Subscription m_taskListening;  // taskListener's, with taskComponent
    IPtzComponent* m_pPtzComponent = nullptr;
    QPtzCtrl* ptzPanel = nullptr;
    QFishEyeCtrl* fisheyePage = nullptr;
    QFocusControlCtrl* focusPage = nullptr;
    int selectedWnd = -1;
    IOprLogHandleComponent* m_pOprLog = nullptr;
    QNotifyDlg* notifyDlg = nullptr;
    bool m_bOffline = false;
    QAddDevInfoDlg* devInfoDlg = nullptr;
    QMultiVideoPreview* multiPreview = nullptr;
    LiveInstantPlayback* m_pInstant = nullptr;
    QWidget* m_pPlayerWidget = nullptr;
    LiveTaskRunner m_tasks;
    int m_nLanguageType = 1;
    bool dblClickMainStream = false;
    QCustomSplitDlg* customSplitDlg = nullptr;
    LiveSplitState m_splits;
    ITVMatrixTaskComponent* m_pTvWallTask = nullptr;
    ITvMatrixWindow* tvWallDlg = nullptr;
    QWidget* m_pEdgePanel = nullptr;

    // Form.
    QWidget* m_pTop = nullptr;
    QWidget* m_pRightBar = nullptr;
    LiveRightColumn* m_pColumn = nullptr;
    QStackedWidget* m_pStkTrees = nullptr;
    QWidget* m_pCameraFun = nullptr;
    QStackedWidget* m_pStkCameraFun = nullptr;
    std::unique_ptr<LiveCameraFunArea> m_cameraFun;
    QRadioButton* m_pOrgRadio = nullptr;
    QRadioButton* m_pFavRadio = nullptr;
    QRadioButton* m_pHisRadio = nullptr;
    bool m_bConnected = false;
    WndMarkState m_marks[64];

    friend struct LiveViewProbe;
};

} // namespace Wyn
