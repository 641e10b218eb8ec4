#pragma once
// The link video windows of the alarm-linkage window: a grid of 36 live
// windows in which linked cameras open, each window with its source, lock and
// stay time; empty windows are taken first, else the oldest unlocked one.
#include <QList>
#include <QString>
#include <QWidget>
#include <array>
#include <string>

#include "components/Common/Subscription.h"
#include "components/RealStream/IRealStreamListener.h"
#include "components/TalkStream/ITalkStreamListener.h"
#include "ui/AlarmLink/AlarmLinkTypes.h"

class QTimer;

namespace Pavo {
class IPavoEntity;
} // namespace Pavo

namespace Wyn {

class IDeviceInfoComponent;
class IIvsDrawComponent;
class IOprLogHandleComponent;
class IRealStreamComponent;
class IRenderComponent;
class ITalkStreamComponent;
class QAlarmLinkCtrlBtnMgr;
class QAlarmLinkRealMonitorWnd;
class QNotifyDlg;

// One link video window.
struct AlarmLinkCtrl_Wnd_Info {
    std::string strCameraId; // empty: the window is free
    std::string strAlarmSourceId;
    std::string strAlarmSourceName;
    int32_t nAlarmType = 0;
    bool bLock = false;
    qint64 nStartTime = 0; // seconds since 1970; 0 while the stay time does not run
    int32_t nStayTime = 0; // 0 keeps the camera without limit
    int32_t nSessionId = 0;

    // Stay time and session stay.
    void Reset()
    {
        strCameraId.clear();
        strAlarmSourceId.clear();
        strAlarmSourceName.clear();
        nAlarmType = 0;
        bLock = false;
        nStartTime = 0;
    }
    AlarmSource_t Source() const { return AlarmSource_t{strAlarmSourceId, nAlarmType}; }
};

class QAlarmLinkVideoWndDlg : public QWidget, public IRealStreamListener, public ITalkStreamListener {
    Q_OBJECT
public:
    enum { kWndCount = 36 };
    explicit QAlarmLinkVideoWndDlg(QWidget* parent = nullptr);
    ~QAlarmLinkVideoWndDlg() override;

    // The entity is not used: the grid's PTZ goes through the PTZ component.
    int Init(Pavo::IPavoEntity* entity, IRealStreamComponent* live, IRenderComponent* render,
             ITalkStreamComponent* talk, IDeviceInfoComponent* deviceInfo, IOprLogHandleComponent* oprLog,
             IIvsDrawComponent* ivsDraw);
    void UnInit();
    // 1 when the operator keeps the videos, else 0 after closing every window.
    int CanClose();

    QAlarmLinkRealMonitorWnd* Grid() const { return m_pGrid; }
    const AlarmLinkCtrl_Wnd_Info& WndRecord(int index) const { return m_wnds[size_t(index)]; }
    int SplitCount() const { return m_nSplitCount; }
    int OpenCount() const { return m_nOpenCount; }
    bool IsScreenDivisionLocked() const { return m_bLockScreen; }
    QList<int> ReuseOrder() const { return m_reuse; }
    QNotifyDlg* Notice() const { return m_pNotice; }
    bool TimerRunning() const;
    // Position of the split slider for a window count of the split table; -1 for another count.
    static int SplitPosOf(int count);
    static int SplitCountAt(int pos);

    // On the components' threads: the grid's own listener handles streams;
    // talk answers become signals.
    int OnStreamRunState(int, int, int, int, IRealStreamListener*) override { return 0; }
    int OnStartTalkResult(int nResult, const char* cameraId, int, int, int, int, int) override;
    int OnStopTalkResult(int nResult, const char* cameraId, int) override;
    int OnTalkException(int, int, const char*, int) override { return 0; }

signals:
    void sgnOpenVideoResult(const AlarmSource_t& alarmSource, const char* strCameraId, int nResult);
    void sgnCloseLinkVideo(const AlarmSource_t& alarmSource, const char* strCameraId);
    void sgnSplitChangeNotify(int nPos);
    void sgnUpdateTalkBtnText(QString strText, bool bEnable = true);
    void sgnUpdateLinkVideoInfo(const char* strCameraId, const AlarmSource_t& alarmSource,
                                AlarmLinkVideoInfo& videoInfo);
    void sgnSwitchAlarmSource(int nWndIndex, const AlarmSource_t& alarmSource);
    void sgnUpdateSourceLock(const AlarmSource_t& alarmSource, bool bLock);
    void sgnSetLockScreenDivision(bool bLock);
    void sgnRaiseToShowAlarmLink();
    void sgnSendAlarmChannelInfo(QString, int, int);
    void sgnHandleStartTalkResult(int result, const char* strCameraID);
    void sgnHandleStopTalkResult(int result, const char* strCameraID);

public slots:
    void OnOpenVideo(const AlarmSource_t& alarmSource, const char* strAlarmSourceName, int nStayTime,
                     const char* strCameraId);
    void OnUpdateWndInfo(int nWndIndex);
    void OnUpdateWndInfo(int nWndIndex, qint64 nStartTime, int nStayTime);
    void OnListDlgCloseVideo(int nWndIndex);
    void OnLockSwitchWnd(int nWndIndex, bool bLock);
    void OnLockAlarmSource(const AlarmSource_t& alarmSource, bool bLock);
    void OnSetSelectWnd(int nWndIndex);
    void OnSetSplitNum(int nNum);
    void OnLockScreenDivision(bool bLock);
    void OnTalkBtnClicked();
    void OnChangeStatus(char* szId, int nodeType);
    void OnChangeDevice(char* szId, int operationType);
    int OnChangeGrant();
    void OnLockStateChanged(int nWndIndex, bool bLock);
    void OnWndClick(int nWndIndex, int nPointX, int nPointY);
    void OnHandleGetStreamNotify(QString szCarmerId, int nWnd, long nResult, long nSessionId);
    void OnHandleStartTalkResult(int result, QString camid, int nSessionId, long nAudioType, long nBitsPerSam,
                                 long nSamPerSec, long callbackstate);
    void OnHandleStopTalkResult(int result, QString camid, long callbackstate);
    void OnHandleRealMonitorFirstStream(int nWnd, long nSessionId, long callbackstate);
    void OnHandleStreamRunStateNotify(int nResult, long nSessionId);
    // The grid's stream-close notices: the dialog keeps no state for them.
    void OnHandleCloseStreamNotify(int, long, long) {}
    void OnRealStreamCloseResult(QString, int) {}
    int OnTalkStreamException(int result, long nSessionId, QString camid, long callbackstate);
    void OnSendALarmInfoChannel(QString str, int streamType, int ntype);
    void OnTimer();

private:
    // Closes every window showing a camera, without telling the source list.
    void CloseAllLinkVideo();
    int FindFreeWnd() const;
    void FitSplitToWnd(int w);
    int CloseLinkWnd(int w);
    void CloseAndTell(int w);
    bool IsSourceAllLocked(const AlarmSource_t& source) const;
    void SwitchWndLock(int w);
    void RefreshTalkBtn();
    void TellTalkBtn(int w);
    void UpdateTalkBtnForDevice(bool talking, const QString& deviceId);
    void StartTimer();
    void StopTimer();
    bool ValidWnd(int w) const { return w >= 0 && w < kWndCount; }

    QTimer* m_pTimer = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    ITalkStreamComponent* m_pTalk = nullptr;
    IRealStreamComponent* m_pLive = nullptr;
    Subscription m_liveListening; // this window's, with m_pLive
    Subscription m_talkListening; // with m_pTalk
    IRenderComponent* m_pRender = nullptr;
    QAlarmLinkRealMonitorWnd* m_pGrid = nullptr;
    QAlarmLinkCtrlBtnMgr* m_pBtnMgr = nullptr;
    bool m_bLockScreen = false;
    int m_nSplitCount = 1;
    int m_nOpenCount = 0;
    std::array<AlarmLinkCtrl_Wnd_Info, kWndCount> m_wnds;
    QList<int> m_reuse;
    QNotifyDlg* m_pNotice = nullptr;
};

} // namespace Wyn
