#pragma once
// The playback pane of the alarm detail window: one video cell playing a
// record file of the alarm from the central storage, a play/pause box and a
// stop button. Playback and renderer reports arrive on their threads and
// reach the window table only through queued signals.
#include <QWidget>

#include "components/Common/Subscription.h"
#include "components/Playback/IPlaybackListener.h"
#include "components/Render/IRenderComponent.h"
#include "qbx/DRefObj.h"
#include "sdk/Src/PavoRecordsBase.h"

class QCheckBox;
class QPushButton;

namespace Wyn {

class IDeviceInfoComponent;
class IIvsDrawComponent;
class IPlaybackComponent;
class QAlarmManagePBRClickAction;
class QSmartWnd;

// A cell's play state (nPlayStatus).
enum AlarmPlayStatus { ALARM_PLAY_IDLE = 0, ALARM_PLAY_PLAYING = 1, ALARM_PLAY_PAUSED = 2 };

struct AlarmCtrlPlaybackWndInfo : qbx::DRefObj {
    QWidget* hWnd = nullptr;
    int nWndIndex = -1;
    unsigned int nPlaybackId = 0;
    int nPort = 0;
    int nPlayStatus = ALARM_PLAY_IDLE;
    int nRuleShow = 1;
    int nObjShow = 1;

    void CopyFields(const AlarmCtrlPlaybackWndInfo& from);
    // Back to the values of a stopped cell; the window handle stays.
    void Free();
};

class QAlarmManagePlaybackDlg : public QWidget, public IPlaybackListener {
    Q_OBJECT
public:
    enum { WND_COUNT = 64 };
    explicit QAlarmManagePlaybackDlg(QWidget* parent = nullptr);
    ~QAlarmManagePlaybackDlg() override;

    int Init(IPlaybackComponent* playback, IRenderComponent* render, IDeviceInfoComponent* deviceInfo);
    int SetIvsDrawComponent(IIvsDrawComponent* ivsDraw);
    int UnInit();
    void StopAllPlayback();
    // Plays the file in the focused cell: its playback id, or -1 no playback
    // component, -2 no focused cell, -3 stream refused, -4 port failed.
    int OpenRecordFile(const char* channelId, const char* fileName, int fileValue1, const char* fileText,
                       int64_t fileValue2, void* extra, uint32_t beginLow, uint32_t beginHigh, uint32_t endLow,
                       uint32_t endHigh);
    void ResetPlayBtn();

    int GetWndInfo(unsigned nWndIndex, AlarmCtrlPlaybackWndInfo* pInfo) const;
    int SetIvsRule(unsigned nWndIndex);
    int SetIvsObj(unsigned nWndIndex);
    int SwitchIvsRuleShow(unsigned nWndIndex, int bShow);
    int SwitchIvsObjShow(unsigned nWndIndex, int bShow);
    // Cell -1 is the focused cell.
    int StopPlay(int nWndIndex);

    static QString StreamErrorText(int result);

    QSmartWnd* Grid() const { return m_pSmartWnd; }
    QCheckBox* PlayPauseBox() const { return m_pcbxPlayPause; }
    QPushButton* StopButton() const { return m_pBtnStopPlay; }
    QAlarmManagePBRClickAction* RClickAction() const { return m_pRClickAction; }

    // IPlaybackListener
    int OnStreamRunState(int nResult, int nCmd, uint32_t nPlaybackId, uint32_t nPlaySessionId,
                         IPlaybackListener* listener) override;
    int OnCenterNextFilePlay(uint32_t, uint32_t, uint64_t, IPlaybackListener*) override { return 0; }
    int OnRecordTagNotify(int, int, int, const char*, const char*, int, IPlaybackListener*) override { return 0; }
    int OnGeneralJsonNotify(int, int, IPlaybackListener*) override { return 0; }
    int OnLastPlaybackOver(uint32_t nPlaybackId, uint32_t nLastSession, int nSource,
                           IPlaybackListener* listener) override;

signals:
    void sgnStartPlay();
    void sgnRenderControlNotify(int nPort, bool bPause);
    void sgnRealStreamRunStateNotify(int nResult, int nCmd, uint nOriginSessionId, uint nCurSessionId);
    void sgnRenderDataNotify(int nType, int nPort);
    void sgnLastPlaybackOver(uint nPlaybackId);

public slots:
    int OnRenderControlNotify(int nPort, bool bPause);
    int OnRealStreamRunStateNotify(int nResult, int nCmd, uint nOriginSessionId, uint nCurSessionId);
    void OnRenderDataNotify(int nType, int nPort);
    void OnLastPlaybackOverNotify(uint nPlaybackId);
    void OnBtnStopPlayClicked();
    void OnBtnPlayPauseClicked();

private:
    static int OnRenderMsg(int reserved, RenderMsg* msg, void* user);
    void RefreshPlayBox();
    AlarmCtrlPlaybackWndInfo* Cell(int index) const;
    int CellOfPort(int port) const;
    int CellOfPlayback(unsigned playbackId) const;
    bool TableComplete() const { return m_vecWnds.size() == WND_COUNT; }

    std::vector<qbx::DRef<AlarmCtrlPlaybackWndInfo>> m_vecWnds;
    IPlaybackComponent* m_pPlayback = nullptr;
    IRenderComponent* m_pRender = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    IIvsDrawComponent* m_pIvsDraw = nullptr;
    Pavo::fPavoMediaDataCallBack m_pDataCallback = nullptr;
    void* m_pDataUser = nullptr;
    QSmartWnd* m_pSmartWnd;
    QCheckBox* m_pcbxPlayPause;
    QPushButton* m_pBtnStopPlay;
    QAlarmManagePBRClickAction* m_pRClickAction;
    Subscription m_listening; // this window's, with m_pPlayback
};

} // namespace Wyn
