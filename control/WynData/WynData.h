#pragma once
// The module hub of the control: creates the SDK entity and the client
// components at login, the module widgets on demand, relays their events to
// the page and broadcasts platform and setting changes to them.
#include <QList>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QReadWriteLock>
#include <QString>
#include <QVariantList>
#include <map>
#include <string>

#include "components/Common/Subscription.h"
#include "hub/IHubComponent.h"
#include "components/Task/ITaskComponent.h"
#include "hub/ModuleRegistry.h"
#include "qbx/DMutex.h"

class CLogin;
class QTimer;

namespace Wyn {
class IModuleComponent;
class IRealMonitorCtrl;
class QDeviceInfoListener;
class IClientInitComponent;
class IDeviceInfoComponent;
} // namespace Wyn

// One playback request of a linked record.
struct LinkedPlaybackRequest {
    uint begin = 0; // seconds since 1970, local time
    uint end = 0;
    int source = 3; // 2 on the device, 3 on the platform
    QString channel;
    int reserved = 0;
    int x = 0;
    int y = 0;
    int flag = 1;
};

class WynData : public QObject, public Wyn::ITaskListener {
    Q_OBJECT
public:
    explicit WynData(QObject* parent = nullptr);
    ~WynData() override;

    // Values of sgnSwitchMenu: what the page is asked to show.
    enum PageEvent {
        PAGE_EVENT_CMS_LOST = -2, // the central server was lost: the console logs in again (READY follows)
        PAGE_EVENT_READY = -1,    // the login is complete: the console is ready
        PAGE_EVENT_LIVE_VIEW = 0,
        PAGE_EVENT_PLATE = 2,
        PAGE_EVENT_MAP = 3,
        PAGE_EVENT_ALARM_CENTRE = 6,
    };

    bool Init(const char* serverAddress);
    bool UnInit();
    char Login(const char* serverAddress, int port, const char* userName, const char* password);
    void SaveFavourite();
    // Shows a refused login in the progress window and the log.
    void ReportLoginRefused(const QString& text);

    void MainCall(int nCallType, QString strExternData);
    // Whether MainCall(nCallType) has a module to show in this build.
    static bool CanShow(int nCallType);
    void CloseCtrl(int nCloseType);
    void CallTvWall(QString strChannelID);
    void OpenVideoWindows(QString strChannelID, int nPosX, int nPosY);
    void CloseAllVideoWindows();
    void BayLinkRecord(QString InfoStr);
    void SetNetFlag(int flag) { m_netFlag = flag; }
    void LayoutModules();
    void HideAllModules();
    void ShowNotice(const QString& text);

    bool IsLoginComplete() const { return m_loginComplete; }
    void SetLoginComplete(bool on) { m_loginComplete = on; }
    bool IsCmsOffline() const { return m_reconnectPending; }
    int LinkedRecordSpan() const { return m_linkSpan; }
    QObject* Module(int kind) const;
    Pavo::IPavoEntity* Entity() const { return m_hub.entity; }
    int RealPlayPopupCount() const { return m_realPlays.size(); }
    int PlaybackPopupCount() const { return m_playbacks.size(); }

    // Place of the n-th pop-up (from 1) of rect's size on the area avail, wholly in it.
    static QPoint GetPopupPos(int n, const QRect& rect, const QRect& avail);
    QPoint GetPopupPos(int n, const QRect& rect) const;
    // Requests of a linked record (parts of InfoStr already checked).
    static QList<LinkedPlaybackRequest> LinkedRequests(uint captureTime, int span, int kind);

    // Task listener: type 0, and a task file that could not be read, become sgnOnTaskNotify.
    int OnTaskNotify(int taskId, int type, void* userData, const char* projName) override;

signals:
    // To the page, through the control: switch the menu (a PageEvent); the user is logged out.
    void sgnSwitchMenu(int pageEvent);
    void sgnNotifyLogout();
    void sgnCloseSound();
    void sgnEnableAlarmSound();
    void sgnAlarmCount(int count);
    void sgnLocalConfigChange(int nKey);
    void sgnUploadInfo(QString strInfo);
    void sgnOnTaskNotify(int, int, QString strProjName = QString());

private slots:
    void OnLoginStatus(int status, char* text);
    void OnCmsDisconnected();
    bool OnSetSyncNetTime(bool bOpen);
    void OnShowAlarmManage();
    void OnShowEmap(QString chlId);
    void OnDevStatusChange(QString szId, int nodeType, int iStatus);
    void OnSgStatusChangeFromPCS(QString szId, int nodeType, int iStatus);
    void OnSgBayBatDevStatusNotify();
    void OnGroupChange(int iType, QString szDepCode);
    void OnDeviceChange(int iType, QString szDepCode, QString szDevId, QString szDevName, QString szChannels);
    void OnDeviceDeleteBatch(QString szDevNames);
    void OnGrantChange();
    void OnUserDelete(int iType);
    void OnConfigChange(int nKey);
    int OnClosePlayback(int key);
    void OnSetInitConfigInfo(int nKey);
    void OnAlarmTimer();
    void OnAlarmOpenSound();
    void OnAlarmCount(int Count);
    int OnCloseRealPlay(int nRealPlayid);
    void OnLockVideoNotify(QString strCameraId);
    void OnLockVideoFailed(QString strCameraId);
    void OpenAnprMonitor(QString strCameraId, QPoint point, QWidget* pParent, int nWndId);
    void OnAnprClose(QObject* popup);
    void OnOpenAnprMonitor(void* eMapOpenAnprVideo, int num);
    void OnEmapVisible(bool visible);
    void OnCloseAllAnprMonitor();
    void OnAnprChangeStatus(char* szId, int nodeType, int iStatus);
    void OnAnprBayChangeStatus();
    void OnAnprChangeDevice(char* szId, int operationType);
    void OnAnprChangeGrant();
    void OnAnprDisconnectCms();
    void OnAnprSetPicDir(QString& strPath);
    void OnSwitchShowCtrl(int moduleId, QWidget* pWidget);
    void OnVideoTaskNotify(int taskID, int type, QString strProjName = QString());

private:
    // Init steps.
    bool InitEntity();
    bool InitComponent(int kind);
    bool InitKeyboard();
    void StartAlarmTimer();
    void FailStep(const QString& what);
    static bool ReadNetTimeAdjust();

    // Login (progress window and completion).
    bool ShowProgress();
    void SetProgressText(const QString& text);
    bool PreloadModules(QWidget* parent);
    void ShowDeviceTree();
    void ConnectModules();
    void NotifyLoginReady();
    // Tells the operator once of departments the organisation had too deep to load.
    void TellDepthCut();
    // Tells the operator which local files were found damaged and kept aside,
    // in a notice that stays until the operator closes it; atLogin: the
    // catalogue's damage too.
    void TellDamagedFiles(bool atLogin);
    void ShowDamagedFilesNotice(const QStringList& notes);

    // Modules.
    QWidget* Control() const;
    bool CreateModule(int kind);
    bool CreateModule(int kind, QWidget* parent, const Wyn::ModuleArgs& args);
    // Creates the module that shows for a page call of kind (with what it needs first).
    bool CreatePageModule(int kind);
    bool CreateTaskCtrlManager(QWidget* parent);
    bool CreateAlarmManageCtrl();
    bool CreateAlarmSchemeCtrl(QWidget* parent);
    bool CreateAlarmLinkCtrl(QWidget* widget);
    // The alarm centre and the alarm linkage, made at login completion when built.
    void CreateAlarmModules();
    void WireModule(int kind, QObject* module);
    bool CreateSnapPic();
    bool CreateAlarmSendCtrl();
    void LoadModuleStep(int step);
    void ApplyAllConfig();
    Wyn::IModuleComponent* ModuleComponent(int kind) const;
    // The module of kind through one of its interfaces, null when absent.
    template <class I>
    I* ModuleAs(int kind) const
    {
        return dynamic_cast<I*>(Module(kind));
    }
    template <class I>
    void CloseVideo(int kind)
    {
        if (I* m = ModuleAs<I>(kind))
            m->CloseVideo();
    }
    // False, with a log line, for a module that lacks an interface of its
    // kind; it is deleted.
    static bool AcceptModule(int kind, QObject* module);
    QList<Wyn::IRealMonitorCtrl*> LiveViews() const;
    void CloseAllPlaybackPopups();

    // The setting broadcast: one entry per key that a module or the hub takes.
    enum SettingKind { SETTING_NUMBER, SETTING_TEXT };
    struct SettingValue {
        int number = -1;
        QString text;
        bool on() const { return number != 0; }
    };
    struct SettingEntry {
        int key;
        SettingKind kind; // a text key with an empty text changes nothing
        void (*apply)(WynData& hub, const SettingValue& value);
    };
    static const SettingEntry* FindSetting(int key);
    static void ApplyCaptureParam(WynData& hub, const SettingValue& value);
    void CloseAnprPopup(QObject* popup);

    Wyn::HubComponents m_hub;
    // Holders of the components made through one; they own the component in m_hub.
    Wyn::IHubComponentHolder* m_holders[Wyn::HUB_COMPONENT_COUNT] = {};
    Wyn::QDeviceInfoListener* m_deviceBridge = nullptr;
    Wyn::Subscription m_deviceListening; // m_deviceBridge's, with the device-information component
    CLogin* m_login = nullptr;
    std::map<int, QPointer<QObject>> m_modules;

    bool m_initialised = true;
    bool m_loginComplete = false;
    bool m_reconnectPending = false;
    size_t m_depthCutTold = 0;
    QPointer<QWidget> m_damagedNotice;
    // Damaged files found after the login (a tree read later) are told too.
    QTimer* m_damagedTimer = nullptr;
    bool m_progressShown = false;
    // [Login] AllowPlainPassword of Localcfg.ini: told at every login.
    bool m_plainLoginAllowed = false;
    QString m_mapChannelId;

    QList<Wyn::IModuleComponent*> m_moduleList;
    // Links made at each login completion, undone before they are made again.
    QList<QMetaObject::Connection> m_loginLinks;
    QReadWriteLock m_moduleLock;

    QMap<qint64, QPointer<QObject>> m_realPlays;
    QMap<QString, qint64> m_realPlayByChannel;
    qint64 m_nextRealPlayId = 0;
    QMap<int, QPointer<QObject>> m_playbacks;
    int m_nextPlaybackKey = 0;
    std::map<std::string, QPointer<QObject>> m_miniPlates;
    std::map<std::string, QPointer<QObject>> m_entrances;

    qbx::DMutex m_alarmLock;
    bool m_alarmChanged = false;
    bool m_alarmSound = false;   // a new alarm or a sound request since the last tick
    bool m_alarmSilence = false; // every alarm handled since the last tick: the sound goes off
    int m_alarmCount = 0;
    QTimer* m_alarmTimer = nullptr;

    int m_netFlag = 0;
    bool m_keyboardEnabled = false;
    int m_keyboardPort = 4;
    int m_linkSpan = 20;
};
