#pragma once
// The talk module: talk with one device, or broadcast the microphone to a
// list of up to 50 devices, beside live video of the devices.
#include <QList>
#include <QModelIndex>
#include <QString>
#include <QWidget>
#include <functional>

#include "components/Common/Subscription.h"
#include "hub/IModuleComponent.h"
#include "sdk/Src/PavoRecordsBase.h"
#include "ui/talk/BroadcastDevInfo.h"
#include "ui/talk/ITalkCtrl.h"
#include "ui/talk/TalkAudioPorts.h"
#include "ui/talk/TalkBroadcastList.h"
#include "ui/talk/TalkDevices.h"
#include "ui/talk/TalkForm.h"
#include "ui/talk/TalkModuleState.h"
#include "ui/talk/TalkPrompts.h"

class QLabel;
class QMenu;
class QStackedWidget;
class QStandardItemModel;
class QTableView;

namespace Pavo {
class IPavoEntity;
}

namespace Wyn {

class CTreeMsgTransfer;
class IDeviceInfoComponent;
class IOprLogHandleComponent;
class IRealStreamComponent;
class IRenderComponent;
class ITalkStreamComponent;
class ITreeDataMgrComponent;
class QDevTreeRClickAction;
class QDeviceTreeWnd;
class QNotifyDlg;
class QRealMonitorWnd;
class QTMRClickAction;
class QTalkMonitorBar;
class QTalkMonitorCtrlBtnMgr;
class QTalkMonitorRightPartWnd;
class QTalkStreamListener;
class QTalkTableDelegate;
class QTalkMediaTranDlg;
class TreeItem;
struct DeviceInfo;

// The form's widgets are the module's own (TalkForm builds them).
class QTalkMonitorCtrl : public QWidget, public IModuleComponent, public ITalkCtrl, private TalkForm {
    Q_OBJECT
public:
    enum { MaxBroadcast = 50 };
    // The broadcast table's columns.
    enum Column {
        ColSequence = TalkBroadcastList::ColSequence,
        ColName = TalkBroadcastList::ColName,
        ColLocation = TalkBroadcastList::ColLocation,
        ColType = TalkBroadcastList::ColType,
        ColState = TalkBroadcastList::ColState,
        ColSound = TalkBroadcastList::ColSound,
        ColCount = TalkBroadcastList::ColCount
    };

    explicit QTalkMonitorCtrl(QWidget* parent = nullptr);
    ~QTalkMonitorCtrl() override;

    // -1 and nothing stored when any is missing.
    int SetComponents(Pavo::IPavoEntity* entity, ITalkStreamComponent* talk, IDeviceInfoComponent* deviceInfo,
                      IRenderComponent* render, IRealStreamComponent* live, IOprLogHandleComponent* oprLog,
                      CTreeMsgTransfer* treeWorker);
    // The hub's tree data for the three trees (before InitTreesAndWindows).
    void SetTreeDataManager(ITreeDataMgrComponent* manager);
    void InitTreesAndWindows();
    int LoadBaseSettings(const QString& path);

    // Settings (keys 2, 3, 4 and 40).
    int SetAutoAdapt(bool on) override;
    int SetStreamType(int type) override;
    int SetMultiCast(bool on) override;
    int SetAutoAdjustTalk(bool on) override;

    // Module notifications.
    int UnInitModule() override;
    int OnCmsDisconnected() override;
    int OnLoginComplete() override;
    int OnGrantChange() override;
    int OnDeviceChange(const char* devId, int changeType) override;
    int OnDevStatusChange(const char* id, int nodeType, int status) override;
    int OnGroupChange(int type, QString depCode) override;

    static QString GetDevTypeText(int type);
    static QString GetAudioTypeText(int type);

    // Talk (one device).
    int StartTalkWithSelection();
    int StartTalkWithDevice(const QString& devId, int streamType);
    void StopCurrentTalk();
    void RefreshTalkStatus();
    void RestartTalkWithParams(int rate, int bits, int audioType, const QString& devId, long callbackState);
    void HandleTalkStartOutcome(const QString& devId, int result, const QString& notice, long callbackState);
    // A talk whose microphone cannot be opened is no talk: it is stopped again and said so.
    void DropTalkWithoutMicrophone(const QString& devId, int session);

    // Broadcast.
    void StartBroadcast();
    void StopBroadcastAndReset();
    void RefreshBroadcastTable();
    void InitBroadcastTable();
    void RefreshBroadcastButton();
    bool HasTalkRight(const QString& devId) const;
    void OnBroadcastStartResult(const QString& devId, int session, int result);
    void ApplyBroadcastCheck(TreeItem* item, bool checked);

signals:
    void sgnShowNotifyDlg(QString text, int kind = 0); // kind: QNotifyDlg::NoticeKind
    void sgnOpenVideoByDevId(QString strDevID);
    void sgnCloseVideoWnd();
    void sgnChangeBCBtnState();
    void sgnHandleTalkException(int nStatus, QString camid);
    void sgnShowResult(QString strShow);

public slots:
    long OnStartTalkResult(int result, QString camid, int nSessionId, long nAudioType, long nBitsPerSam,
                           long nSamPerSec, long callbackstate);
    long OnStopTalkResult(int result, QString camid, long callbackstate);
    long OnReStartTalkResult(int result, long oldsessionid, long newsessionid, long callbackstate);
    long OnTalkStreamException(int result, long nSessionId, QString camid, long callbackstate);
    long OnTalkStreamTimeOut(int nSessonid, QString camid, long callbackstate);

    void OnBnClickedBroadcast();
    void OnBnClickedTalk();
    void OnBtnClickedOrg();
    void OnBtnClickedFav();
    void OnBnClickedCheckStartTalk();
    void OnBnClickedCheckStartBroadcast();
    void OnTalkTreeItemRClicked(Wyn::TreeItem* pTreeItem, QWidget* pTreeWnd);
    void OnMenuStartTalk();
    void OnMenuCloseTalk();
    void OnFavTreeItemRClicked(Wyn::TreeItem*, QWidget*) {}
    void OnTalkItemDBClick(Wyn::TreeItem* item, QWidget* tree);
    void OnTalkItemDrag(Wyn::TreeItem* item, int x, int y, QWidget* tree);
    void OnBroadItemDBClick(Wyn::TreeItem* item, QWidget* tree);
    void OnBroadItemDrag(Wyn::TreeItem* item, int x, int y, QWidget* tree);
    void OnTalkMonWndClick(int nWndNum, int nPointX, int nPointY);
    void OnBroCastWndClick(int nWndNum, int nPointX, int nPointY);
    void OnBCTreeItemCheckChanged(Wyn::TreeItem* pTreeItem, bool bCheck, QWidget*);
    void OnReCreateTreeCallback(bool, QWidget*);
    void OnTableViewSelect(QModelIndex index);
    void OnTableViewClicked(QModelIndex nItem);
    void ChangeTableSoundStatus();
    void OnShowNotifyDlg(QString text, int kind);
    void OnCloseVideoWnd();
    void showResult(QString text);
    void OnOpenVideoByDevId(QString strDevID);
    void OnHandleTalkException(int nStatus, QString camid);
    void OnChangeBCBtnState();

private:
    void OpenTalkItemVideo(TreeItem* item, QWidget* tree, int& window);
    void OpenBroadcastItemVideo(TreeItem* item, QWidget* tree, int& window);

    QTalkMonitorCtrlBtnMgr* m_pTalkBar = nullptr;
    QTalkMonitorCtrlBtnMgr* m_pBCBar = nullptr;
    QTMRClickAction* m_pTalkAction = nullptr;
    QTMRClickAction* m_pBCAction = nullptr;
    QDevTreeRClickAction* m_pBCTreeAction = nullptr;
    QDevTreeRClickAction* m_pTalkTreeAction = nullptr;
    QTalkStreamListener* m_pListener = nullptr;
    Subscription m_listening; // m_pListener's, with m_pTalk
    TalkAudioPorts m_ports;   // with m_pRender and m_pTalk

    Pavo::IPavoEntity* m_pEntity = nullptr;
    ITalkStreamComponent* m_pTalk = nullptr;
    IRealStreamComponent* m_pLive = nullptr;
    IRenderComponent* m_pRender = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    CTreeMsgTransfer* m_pTreeWorker = nullptr;
    ITreeDataMgrComponent* m_pTreeData = nullptr;
    Pavo::fPavoMediaDataCallBack m_dataCallback = nullptr;

    QStandardItemModel* m_pModel = nullptr;
    QTalkTableDelegate* m_pDelegate = nullptr;
    TalkBroadcastList m_broadcast; // the list, shown by m_pModel
    TalkDevices m_devices;         // with m_pDeviceInfo
    QNotifyDlg* m_pNotifyDlg = nullptr;
    QMenu* m_pTalkMenu = nullptr;
    QString m_strMenuDevice;    // the device of the talk tree's last menu
    QString m_strTalkDevice;    // the device of the module's last talk, until its stop is reported
    QString m_strMicFailedTalk; // the device of a talk dropped for its microphone: its answers tell nothing
    QString m_strRestartTalk;   // the device of a talk stopped for a change of rights, until the stop is answered

    int m_nMode = 1;
    int m_nFavPage = 0;
    bool m_bAutoAdjustTalk = false;
    int m_nAudioType = 1;
    int m_nBitsPerSam = 8;
    int m_nSamPerSec = 8000;
    TalkModuleState m_state;
    bool m_bMultiCast = false;
    TalkPrompts m_prompts; // the format dialog and the talk tree's menu (tests answer them)

    friend struct TalkModuleProbe;
};

} // namespace Wyn
