#pragma once
// The alarm centre: lists the alarms the alarm analysis delivers, sends the
// operator's deal-with decisions back and shows their answers. Listener calls
// arrive on the analysis thread and reach the widgets as queued signals.
#include <QList>
#include <QSharedPointer>
#include <QStackedWidget>
#include <QWidget>

#include "components/AlarmAnalyse/IAlarmListener.h"
#include "components/Common/Subscription.h"
#include "hub/IModuleComponent.h"
#include "qbx/DMutex.h"
#include "sdk/Src/PavoRecordsAlarm.h"
#include "ui/AlarmManage/AlarmDetailComponents.h"
#include "ui/AlarmManage/Alarm_Info.h"
#include "ui/AlarmManage/IAlarmManageCtrl.h"
#include "ui/query/QQuerySubsscriber.h"

class QTimer;

namespace Pavo {
class IPavoEntity;
}

namespace Wyn {

class CTreeMsgTransfer;
class IAlarmAnalyseComponent;
class IDeviceInfoComponent;
class IClientInitComponent;
class IDownloadComponent;
class IOprLogHandleComponent;
class IPtzComponent;
class IQueryComponent;
class QAlarmManageAlarmQueryDlg;
class QAlarmManageAlarmShowDlg;
class QAlarmManageBayPicShowDlg;
class QAlarmManageBtnControlDlg;
class QAlarmManageDetailInfoDlg;
class QAlarmManageSystemEventDlg;
class QNotifyDlg;

// The part of a confirmation answer the centre reads.
struct ConfirmAnswer {
    int nResult = 0;
    Pavo::ConfirmAlarmParam stParam;
};
typedef QSharedPointer<ConfirmAnswer> ConfirmAnswerPtr;
typedef QSharedPointer<Pavo::QueryIvsbAlarmPicMsg> IvsPicAnswerPtr;

class QAlarmManageCtrl : public QWidget, public IAlarmListener, public IModuleComponent, public IAlarmManageCtrl {
    Q_OBJECT
public:
    explicit QAlarmManageCtrl(QWidget* parent);
    ~QAlarmManageCtrl() override;

    // Hands the pages and the detail window what they work with and registers
    // the centre as listener of the analysis; 0. The download is not used.
    int SetComponents(Pavo::IPavoEntity* entity, IQueryComponent* query, IRealStreamComponent* live,
                      IRenderComponent* render, IPlaybackComponent* playback, IDownloadComponent* download,
                      IDeviceInfoComponent* deviceInfo, IAlarmAnalyseComponent* analyse, ITalkStreamComponent* talk,
                      IRecordAccessComponent* record, IPtzComponent* ptz, ISnapPic* snap,
                      IOprLogHandleComponent* oprLog, CTreeMsgTransfer* treeWorker, IIvsDrawComponent* ivsDraw);
    void SetPicNetFlag(bool on);
    // The logged-in user, named in every handling the centre sends.
    void SetLoginComponent(IClientInitComponent* login) { m_pLogin = login; }

    // IAlarmManageCtrl
    void SetNetFlag(int flag) override { SetPicNetFlag(flag != 0); }
    void SetAlarmShowNum(int count) override;
    int SetMultiCast(int multicast) override;
    QMetaObject::Connection ConnectSendAlarmCount(QObject* receiver, std::function<void(int)> slot,
                                                  Qt::ConnectionType type) override;

    // IAlarmListener
    int OnAlarmNotify(AlarmLinkInfo* info) override;
    int OnSystemAlarmNotify(AlarmLinkInfo* info) override;
    int OnSaveAlarmScheme(int, long long, const char*) override { return 0; }
    int OnDelAlarmScheme(int, long long, const char*) override { return 0; }
    int OnUpdateTimeTemplate(AlarmCtrl_Notify_MsgType_e, int, const char*) override { return 0; }
    int OnUpdateAlarmScheme(AlarmCtrl_Notify_MsgType_e, long long, const char*, const char*) override { return 0; }
    int OnConfirmAlarm(Pavo::ConfirmAlarmMsg* msg) override;
    int OnQueryIvsbPicData(Pavo::QueryIvsbAlarmPicMsg* msg) override;

    // IModuleComponent
    int UnInitModule() override;
    int OnCmsDisconnected() override;
    int OnLoginComplete() override;
    int OnGrantChange() override;
    int OnDeviceChange(const char* devId, int changeType) override;
    int OnDevStatusChange(const char* id, int nodeType, int status) override;
    int OnGroupChange(int, QString) override { return 0; }

    QAlarmManageAlarmShowDlg* AlarmList() const { return m_pAlarmManageAlarmShowDlg; }
    QAlarmManageAlarmQueryDlg* QueryPage() const { return m_pAlarmManageAlarmQueryDlg; }
    QAlarmManageBtnControlDlg* ButtonBar() const { return m_pAlarmManageBtnControlDlg; }
    QNotifyDlg* Notice() const { return m_pNotifyDlg; }
    // The checkpoint picture window, made at the first checkpoint alarm with pictures (or when asked).
    QAlarmManageBayPicShowDlg* BayPictures();
    QAlarmManageSystemEventDlg* SystemEvents() const { return m_pAlarmManageSystemEventDlg; }
    QStackedWidget* Pages() const { return m_stkAmMg; }
    // Null until an alarm was first opened.
    QAlarmManageDetailInfoDlg* DetailWindow() const { return m_pDetailDlg; }

    // Builds the list's record of an analysed alarm; false when it is dropped.
    bool BuildAlarm(const AlarmLinkInfo& info, Alarm_Info* out) const;

    // Linked recordings waiting for the user-interface thread, oldest first.
    int PendingAlarmRecordSets();

signals:
    void sgnHandleAlarmNotify(AlarmInfoPtr pAlarmLinkInfo);
    void sgnHandleSystemAlarmNotify(AlarmInfoPtr pSystemAlarmInfo);
    void sgnHandleConfirmAlarmNotify(ConfirmAnswerPtr pInfo);
    void sgnHandleQueryAlarmRecordNotify();
    void sgnHandleQueryIvsbPicDataNotify(IvsPicAnswerPtr pInfo);
    void sgnSendAlarmCount(int AlarmCount);
    void sgnSendSystemAlarmCount(int count);
    void sgnSendSystemAlarmSoundOpen();
    void sgnSendStateAlarmCount(int count);
    void sgnSendStateAlarmSoundOpen();
    void sgnCloseVideo(char* szId, IDeviceInfoComponent* deviceInfo);

public slots:
    void OnHandleAlarmNotify(AlarmInfoPtr alarm);
    void OnHandleConfirmAlarmNotify(ConfirmAnswerPtr answer);
    void OnHandleSystemAlarmNotify(AlarmInfoPtr event);
    void CloseSound();
    void OnBtnAlarmListClicked();
    void OnBtnQueryListClicked();
    void OnBtnSystemEventListClicked();
    void OnBtnStateEventListClicked();
    void OnRefreshChanged(bool bPause);
    void OnDealWithBtnOkClicked(Alarm_DealWith_Sender_e nType, Alarm_DealWith_e nState, QString strIdea);
    void OnReciveAlarmCount(int count);
    void OnReceiveStateAlarmCount(int count);
    void OnStateSoundOpen();
    void OnReciveSystemAlarmCount(int count);
    void OnSystemEventSoundOpen();
    // Kept; nothing reads it.
    void OnUnfoldChanged(bool bUnfold);
    void OnDbClickedAlarmInfo(Alarm_Info* pInfo);
    void OnHandleQueryAlarmRecordNotify();
    void OnHandleQueryIvsbPicDataNotify(IvsPicAnswerPtr answer);

protected:
    // Places the detail window again for the new size.
    void resizeEvent(QResizeEvent* event) override;

private:
    void ListArrivedAlarms();
    // Record-query thread: queues the copy and tells the user-interface thread.
    void QueueAlarmRecords(QueryRecFileSetPtr set);
    void PlaceDetailWindow();

    QAlarmManageBtnControlDlg* m_pAlarmManageBtnControlDlg;
    QStackedWidget* m_stkAmMg;
    QAlarmManageAlarmShowDlg* m_pAlarmManageAlarmShowDlg;
    QAlarmManageAlarmQueryDlg* m_pAlarmManageAlarmQueryDlg;
    QAlarmManageSystemEventDlg* m_pAlarmManageSystemEventDlg;
    QWidget* m_pgPages[4] = {};
    QNotifyDlg* m_pNotifyDlg;
    // A window of its own, without parent.
    QAlarmManageBayPicShowDlg* m_pBayPicDlg;
    bool m_bPicNetFlag = true;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;         // resolves alarms; cleared at logout
    IDeviceInfoComponent* m_pDeviceInfoForClose = nullptr; // goes with sgnCloseVideo; kept
    IAlarmAnalyseComponent* m_pAlarmAnalyse = nullptr;
    QAlarmManageDetailInfoDlg* m_pDetailDlg = nullptr;
    AlarmDetailComponents m_detailComponents;
    IClientInitComponent* m_pLogin = nullptr;
    bool m_bUnfold = false;
    IQueryComponent* m_pQuery = nullptr;
    QQuerySubsscriber* m_pRecordSubscriber;
    int m_nPicSequence = -1;
    bool m_bCmsLost = false;
    int m_nMultiCast = 0;
    // Alarms that arrive within one tick of the timer are listed together.
    QList<AlarmInfoPtr> m_lstArrived;
    QTimer* m_pArrivalTimer;
    QList<QueryRecFileSetPtr> m_lstAlarmRecords;
    qbx::DMutex m_recordsMutex;
    Subscription m_alarmListening; // this centre's, with m_pAlarmAnalyse
};

} // namespace Wyn

Q_DECLARE_METATYPE(Wyn::AlarmInfoPtr)
Q_DECLARE_METATYPE(Wyn::ConfirmAnswerPtr)
Q_DECLARE_METATYPE(Wyn::IvsPicAnswerPtr)
