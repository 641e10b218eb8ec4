#pragma once
// The electronic-map module: hosts the map page, carries out its commands and
// tells it about device states, alarms, GPS positions, rights and device changes.
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "components/AlarmAnalyse/QAlarmListener.h"
#include "components/Common/Subscription.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/Playback/IPlaybackComponent.h"
#include "hub/ClientInfo.h"
#include "hub/IModuleComponent.h"
#include "webmap/LinkWebLinster.h"
#include "ui/emap/EmapCommands.h"
#include "ui/emap/EmapScript.h"
#include "ui/emap/IEmapCtrl.h"

namespace Pavo {
class IPavoEntity;
class IPavoGeneral;
class PavoCBMessage;
} // namespace Pavo

namespace Wyn {

// A device's status as the device-information component keeps it (1 online, 2 offline).
typedef int dev_status_e;

class CTreeMsgTransfer;
class IAlarmAnalyseComponent;
class IClientInitComponent;
class IPtzComponent;
class ITVMatrixTaskComponent;
class WebMapCtrl;
class QNotifyDlg;
class QPlayBackListener;
class IPlaybackListener;
class QDeviceInfoListener;
class IEmapLivePopup;
class IEmapPlaybackPopup;
class IEmapPopupFactory;
class IOprLogHandleComponent;
class IQueryComponent;
class IRealStreamComponent;
class IRenderComponent;
class ITreeDataMgrComponent;
class ITvMatrixWindow;
class QQuerySubsscriber;
struct QueryRecFileSet_t;

class QEmapCtrl : public QWidget,
                  public IAlarmListener,
                  public LinkWebLinster,
                  public IModuleComponent,
                  public IEmapCtrl {
    Q_OBJECT
public:
    explicit QEmapCtrl(QWidget* parent = nullptr);
    ~QEmapCtrl() override;

    // -1 (nothing registered) without the entity or one of the components; -3 without general module.
    int Init(Pavo::IPavoEntity* entity, IClientInitComponent* login, IDeviceInfoComponent* deviceInfo,
             IPtzComponent* ptz, IPlaybackComponent* playback, IAlarmAnalyseComponent* alarm);

    void SetTvWallTask(ITVMatrixTaskComponent* task) { m_tvWallTask = task; }
    // What the TV-wall window needs besides the components of Init.
    void SetTvWallComponents(IRealStreamComponent* liveStream, IRenderComponent* render, IOprLogHandleComponent* oprLog,
                             ITreeDataMgrComponent* transfer);
    // The tree worker of the TV-wall window's channel tree.
    void SetTreeMsgWorker(CTreeMsgTransfer* worker) { m_treeWorker = worker; }
    void SetQueryComponent(IQueryComponent* query) { m_query = query; }
    // Maker of the live and playback pop-ups; the module does not own it.
    void SetPopupFactory(IEmapPopupFactory* factory) { m_popupFactory = factory; }
    void SetSnapPic(ISnapPic* snap) override;
    // Operator messages (a modal box by default); the answer of the box.
    void SetMessageHandler(std::function<int(const QString&)> handler) { m_message = std::move(handler); }
    int SetEmapUrl(const QString& address, int port);
    // The path of the user-id page, kept for the hub; the page address is SetEmapUrl's.
    void SetUrlPath(const QString& path) { m_urlPath = path; }
    const QString& UrlPath() const { return m_urlPath; }
    // The configuration answer: type 0 carries the map server's address and port.
    void OnConfigInfo(int type, const QString& address, int port);
    bool IsPageReady() const { return m_pageReady; }
    WebMapCtrl* MapControl() const { return m_map; }
    // Every script sent to the page, for the log and the tests.
    const std::vector<std::string>& SentScripts() const { return m_sent; }

    // LinkWebLinster
    int OnWebCall(const char* method, const char* params) override;
    int MainCall(const QString& szCallOperate, const QString& szExternData);

    // IAlarmListener
    int OnAlarmNotify(AlarmLinkInfo* info) override;
    int OnSaveAlarmScheme(int, long long, const char*) override { return 0; }
    int OnDelAlarmScheme(int, long long, const char*) override { return 0; }
    int OnUpdateTimeTemplate(AlarmCtrl_Notify_MsgType_e, int, const char*) override { return 0; }
    int OnUpdateAlarmScheme(AlarmCtrl_Notify_MsgType_e, long long, const char*, const char*) override { return 0; }
    int OnQueryIvsbPicData(Pavo::QueryIvsbAlarmPicMsg*) override { return 0; }

    // IModuleComponent
    int UnInitModule() override;
    int OnCmsDisconnected() override;
    int OnLoginComplete() override;
    int OnGrantChange() override { return 0; }
    int OnDeviceChange(const char*, int) override { return 0; }
    int OnDevStatusChange(const char*, int, int) override { return 0; }
    int OnGroupChange(int, QString) override { return m_pageReady ? 0 : -1; }

    // IEmapCtrl
    int ChangeConfigInfo(bool multicast) override;
    void SetDevToMapCenter(QString channelId) override;
    void onNotifyCarDetailInfo(QString, int, QString, int, QString, QString) override {}
    QMetaObject::Connection ConnectOpenPicture(QObject* receiver, std::function<void(void*, int)> slot,
                                               Qt::ConnectionType type) override;
    QMetaObject::Connection ConnectCloseAllPicture(QObject* receiver, std::function<void()> slot,
                                                   Qt::ConnectionType type) override;
    QMetaObject::Connection ConnectEmapVisible(QObject* receiver, std::function<void(bool)> slot,
                                               Qt::ConnectionType type) override;

    // Notifications to the page.
    int ChangeDevStatus(int nodeType, const QString& id);
    // The states of a device's alarm inputs, door channels or encoder channels, in calls of twelve;
    // -1 when the last batch is empty (no channel, or a multiple of twelve).
    int SendAlarmhostChannelStatus(std::string devId, dev_status_e status);
    int SendDoorChannelStatus(std::string devId, dev_status_e status);
    int SendNVRChannelStatus(std::string devId, dev_status_e status);
    int SendDevInfoChange(int method, std::string depCode, std::string devId);
    int SendDevRightChange();
    // An alarm entry for a record whose id holds no at sign; 0 in every case.
    int SendLocateAlarmDevInfo(const EmapAlarmEntry& alarm);
    int OnEmapAlarmNotify(AlarmLinkInfoPtr alarm);
    int OnADSReportAlarmNotify(ADSReportAlarmInfoPtr report);
    int OnGpsAlarmNotify(ADSReportAlarmInfoPtr report);
    int OnStatusChange(const QString& id, int nodeType, int status);
    int OnDeviceChange(int type, QString depCode, QString devId, QString devName, QString channels);
    int OnGrantChangeNotify();
    int OnSendMessToMap(int key);
    // "logOut('...')" when the page was loaded with the login form.
    int Logout();
    // The TV walls of the client, once the page is ready.
    void OnTVWallListNotify();
    // A TV-wall task change (operation 602) or a TV wall's change sends the list again; 0.
    int OnTaskNotify(int nOperator, int nResult);
    int OnNotifyTVWallInfo(int nOptType, uint32_t tvWallId);
    void SendStatesOfDepartment(const std::string& depCode, int depth = 0);

    void setVisible(bool visible) override;
    void SetPtzBtnShow(bool show);
    void ShowTVMatrixWnd();
    // The hidden TV-wall window, made once every component it needs is given.
    bool CreateTVMatrixWnd();
    ITvMatrixWindow* TVMatrixWnd() const { return m_tvMatrix; }

    // Pop-ups opened, placed and closed by the page's commands (tables of num entries).
    int OnOpenVideo(EMapOpenVideo* eMapOpenVideo, int num);
    int OpenVideoInWnd(EMapOpenVideo* eMapOpenVideo, int num);
    int OnOpenLinkVideo(EMapOpenVideo* eMapOpenVideo, int num);
    int OnCloseAllVideo();
    int OnOpenRecord(EMapOpenRecord* eMapOpenRecord, int num);
    int OnCloseAllRecord();
    int OnCloseVideo(EMapCloseVideo* eMapCloseVideo, int num);
    int CloseVideoInWnd(EMapCloseVideo* eMapCloseVideo, int num);
    int OnRunPreTask(EMapRunPreTask* eMapRunPreTask, int num);
    int OnOperatorDoorCtrl(DoorCtrlMsg* OperateDoorCtrl, int nNum);
    int OnOperatorAlarmHost(AlarmHostMsg* OperateAlarmHost, int nNum);
    int OnOperatingLockRecord(EMapOperatorLockRecord* eMapLockRecordInfo, int num);
    // Accepted page commands without an effect of the map's own.
    int OnCloseAllPicture() { return 0; }
    int OnToScreen() { return 0; }
    int OnCloseRealPlay(int nRealPlayid);
    int OnClosePlayback(int nPlaybackid);
    int OnQueryInfoNotify(const QueryRecFileSet_t* set);
    // The listener's own form is left as it is; the bridge's signal comes to the form below.
    using IAlarmListener::OnAlarmIvsNotify;
    // Owns and frees both blocks.
    int OnAlarmIvsNotify(QString strCameraId, int nAlarmType, int nEvenType, QString strChannelName,
                         QString strDeviceName, long long nTime, QString strMessage, char* pAlarmData,
                         int nAlarmDataLen, char* pPicData, int nPicDataLen);
    // Top-left of the n-th (from 1) of total pop-ups of that size opened by one command on the
    // map's screen (EmapAddress::SpreadPopupPos).
    QPoint GetPopupPos(int n, int total, const QRect& popup) const;
    // The available area of the screen that shows the map.
    QRect PopupArea() const;
    // Moves a pop-up to at, or the nearest place where it lies wholly in PopupArea().
    void PlacePopup(QWidget* popup, QPoint at) const;
    size_t LivePopupCount() const { return m_livePopups.size(); }
    size_t PlaybackPopupCount() const { return m_playbackPopups.size(); }
    const std::map<std::string, EMapRunPreTask>& PresetTasks() const { return m_presetTasks; }

    // Record locks: the answer of one request and the notice it gives.
    int OnGeneralJsonTransNotify(int nResult, int nSequence, IPlaybackListener* pListener);
    void ShowNotice(const QString& text, bool success = false);
    // The last notice shown, for the log and the tests.
    QString LastNotice() const { return m_lastNotice; }
    // "Device Name:..\nChannel Name:.. " with names cut for display.
    static QString LockHead(const QString& deviceName, const QString& channelName);
    static QString LockResult(int operation, int result);

signals:
    // Page commands, emitted inside MainCall with the command's table.
    void SgnInitComplete();
    void SgnOpenVideo(EMapOpenVideo* eMapOpenVideo, int num);
    void SgnCloseAllVideo();
    void SgnOpenRecord(EMapOpenRecord* eMapOpenRecord, int num);
    void SgnCloseAllRecord();
    void SgnToScreen();
    void SgnRunPreTask(EMapRunPreTask* eMapRunPreTask, int num);
    void SgnCloseVideo(EMapCloseVideo* eMapCloseVideo, int num);
    void SgnOperatorDoorCtrl(DoorCtrlMsg* OperateDoorCtrl, int nNum);
    void SgnOperatorAlarmHost(AlarmHostMsg* OperateAlarmHost, int nNum);
    void sgnOpenLinkVideo(EMapOpenVideo* eMapOpenVideo, int num);
    void sgnOperatingLockRecord(EMapOperatorLockRecord* eMapLockRecordInfo, int num);
    void sgnTVWallListNotify();
    void sgnAlarmhostChannelStatus(std::string devId, dev_status_e status);
    void sgnDoorChannelStatus(std::string devId, dev_status_e status);
    void sgnNVRChannelStatus(std::string devId, dev_status_e status);
    // Declared for a DVR's channels; nothing emits it.
    void sgnDVRChannelStatus(std::string devId, dev_status_e status);
    void sgnStatusChanged(int nodeType, QString id);
    void sgnAlarmNotify(AlarmLinkInfoPtr alarm);
    void sgnConfigInfo(int type, QString address, int port);
    void sgnOrgChange();
    void sgnEmapVisible(bool visible);
    void SgnOpenPicture(void* records, int num);
    void SgnCloseAllPicture();
    void sgnDoorOperate(QString id, int cmd, qint64 start, qint64 end);
    void sgnAlarmHostOperate(QString id, int type, int cmd, qint64 start, qint64 end);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    static int PavoCallback(int reserved, Pavo::PavoCBMessage* msg, void* user);
    int Send(const std::string& script);
    int OnInitComplete();
    int SendChannelStatus(const std::string& devId, int unitType, int mapType, int status);
    // One lock request per channel of an entry of at most ten channels.
    void LockChannels(const EMapOperatorLockRecord& record, const ClientInfo& client);
    void OpenVideoInWnd(const EMapOpenVideo& entry);
    void CloseVideoInWnd(const EMapCloseVideo& entry);
    void BindTv(const EMapBindTv& bind);
    int Message(const QString& text);
    IEmapLivePopup* NewLivePopup(qint64 id, QPoint at);
    void DeleteLivePopup(IEmapLivePopup* popup);
    void DeletePlaybackPopup(IEmapPlaybackPopup* popup);
    // The popup id a close signal's 32 bits stand for.
    static qint64 PopupId(int low) { return qint64(low); }

    WebMapCtrl* m_map = nullptr;
    Pavo::IPavoEntity* m_entity = nullptr;
    Pavo::IPavoGeneral* m_general = nullptr;
    IClientInitComponent* m_login = nullptr;
    IDeviceInfoComponent* m_deviceInfo = nullptr;
    IPtzComponent* m_ptz = nullptr;
    IPlaybackComponent* m_playback = nullptr;
    IAlarmAnalyseComponent* m_alarm = nullptr;
    ITVMatrixTaskComponent* m_tvWallTask = nullptr;
    std::mutex m_tvWallMutex;
    std::vector<EmapTvWall> m_tvWalls;
    QAlarmListener* m_alarmBridge = nullptr;
    QDeviceInfoListener* m_deviceBridge = nullptr;
    QPlayBackListener* m_playbackBridge = nullptr;
    QNotifyDlg* m_notice = nullptr;
    QString m_lastNotice;
    bool m_pageReady = false;
    bool m_configReceived = false;
    bool m_firstResize = false;
    bool m_multicast = false;
    bool m_multicastKnown = false;
    QString m_serverAddress;
    int m_serverPort = 0;
    QString m_urlPath;
    bool m_loginForm = false;
    std::string m_loginName;
    std::string m_loginDigest;
    std::map<std::string, EMapRunPreTask> m_presetTasks;
    std::map<int, LockRecordParam> m_pendingLocks;
    IRealStreamComponent* m_liveStream = nullptr;
    IRenderComponent* m_render = nullptr;
    IOprLogHandleComponent* m_oprLog = nullptr;
    ITreeDataMgrComponent* m_transfer = nullptr;
    CTreeMsgTransfer* m_treeWorker = nullptr;
    IQueryComponent* m_query = nullptr;
    QQuerySubsscriber* m_querySubscriber = nullptr;
    ITvMatrixWindow* m_tvMatrix = nullptr;
    bool m_bTvMatrixHidden = false; // hidden with the map, shown again with it
    IEmapPopupFactory* m_popupFactory = nullptr;
    std::function<int(const QString&)> m_message;
    bool m_ptzBtnShow = true;
    char m_recordFolder[260] = {};
    // Pop-up registries: the module owns every pop-up of the first and the fifth.
    std::map<qint64, IEmapLivePopup*> m_livePopups;
    std::map<std::string, qint64> m_liveChannels;
    std::map<int, std::string> m_pageWindows;
    std::mutex m_windowMutex;
    std::map<int, IEmapLivePopup*> m_windowPopups;
    std::map<qint64, IEmapPlaybackPopup*> m_playbackPopups;
    std::map<std::string, qint64> m_playbackChannels;
    qint64 m_liveCounter = 0;
    qint64 m_playbackCounter = 0;
    std::vector<std::string> m_sent;
    Subscription m_playbackListening;    // m_playbackBridge's, with m_playback
    Subscription m_alarmBridgeListening; // m_alarmBridge's, with m_alarm
    Subscription m_alarmListening;       // this module's, with m_alarm
    Subscription m_deviceListening;      // m_deviceBridge's, with m_deviceInfo
};

} // namespace Wyn
