#pragma once
// The map's playback pop-up: one channel's recordings of a queried span in a
// small dialog with a day-wide bar of record ranges, play, pause, stop, single
// frame, nine speeds, sound and a snapshot title button.
#include <QList>
#include <QRect>
#include <cstdint>
#include <functional>
#include <memory>

#include "components/Common/Subscription.h"
#include "components/Playback/IPlaybackListener.h"
#include "components/Query/QueryRecords.h"
#include "ui/common/QBmpDialog.h"
#include "ui/common/QNoDstDateTime.h"
#include "ui/emap/IEmapPlaybackPopup.h"

class QGroupBox;
class QLayout;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;

namespace Pavo {
class IPavoEntity;
}

class QKeyEvent;
class QMouseEvent;

namespace Wyn {

class IClientInitComponent;
class IDeviceInfoComponent;
class IQueryComponent;
class QQuerySubsscriber;
class IOprLogHandleComponent;
class IPlaybackComponent;
class IRenderComponent;
class ISnapPic;
class QPlayBackListener;
class QPlaybackProgressBar;
class QTimePlayBackWnd;
class QComPlaybackBtn;
class QNotifyDlg;

class QPlaybackCommonCtrl : public QBmpDialog, public IEmapPlaybackPopup {
    Q_OBJECT
public:
    enum { kWnds = 4, kNormalSpeed = 1024 };

    QPlaybackCommonCtrl(qint64 id, QWidget* parent, int x, int y);
    ~QPlaybackCommonCtrl() override;

    // -1 when one of the eight is missing.
    int Init(Pavo::IPavoEntity* entity, IDeviceInfoComponent* deviceInfo, IPlaybackComponent* playback,
             IRenderComponent* render, IQueryComponent* query, IClientInitComponent* login, ISnapPic* snap,
             IOprLogHandleComponent* oprLog);

    // Speed in 1/1024 of normal of a slider level 1 to 9, its level and its label.
    static int SpeedFromLevel(int level);
    static int LevelFromSpeed(int speed);
    static QString SpeedLabel(int speed);
    // Sound slider position 0 to 5 of a volume 0 to 65535.
    static int VolumeLevel(int volume);
    // A record file clipped to the query [qb, qe]; false when it lies outside.
    static bool ClipRange(int64_t qb, int64_t qe, int64_t fb, int64_t fe, int64_t* b, int64_t* e);
    static QString QueryErrorText(int code);
    // Slider values of a press at x on a slider width pixels wide.
    static int SoundLevelAt(int x, int width, int maximum);
    static int SpeedLevelAt(int x, int width, int minimum, int maximum);
    static QString PlaybackErrorText(int code);

    // IEmapPlaybackPopup
    QWidget* Widget() override { return this; }
    void FillQueryRequest(const EMapOpenRecord& entry, RecordQueryItem* condition) override;
    void StopAllPlayback() override;
    void ShowQuerying(int result, const std::string& channelId) override;
    void OnQueryInfoNotify(const QueryRecFileSet_t* set) override;
    void UnInit() override;
    int OnDeviceStatusChange(const std::string& id, int nodeType) override;
    // Only operation 1 (deleted) acts.
    int OnDeviceDelete(const std::string& devId, int operation) override;
    int OnCmsOffline() override;
    QMetaObject::Connection ConnectClosePlayback(QObject* receiver, std::function<void(int)> slot,
                                                 Qt::ConnectionType type) override;

    int StopPlayback(int window);
    int OnGrantChange();
    int StartWndPlayback(int64_t begin, int64_t end, int window);
    int SetWindowCount(int n);
    // Starts an idle window, pauses a playing one, resumes a paused one.
    int PlayOrPause(int window);
    // Speed level 1 to 9 of a window: -1 for a window above 4, -2 for another level.
    int SetSpeed(int level, int window);
    // Volume level of the focus window while it plays: -1 for a window above 3, -2 below 0.
    int OnSliderSound(int level);
    bool IsMaximised() const { return m_bMaximised; }
    // Snapshot of a window through the snapshot manager: its result, -3 idle, -4 no device.
    int Snapshot(int window);
    // A title button over the window under the mouse: 0 sound, 1 snapshot
    // (its result; -1 over no window); other types are returned.
    int OnBtnClickedPlayCtrl(int nType);
    // The playback grid alone over the whole screen, or back in the pop-up.
    void OnDBClickPlaybackWnd();
    // Escape in the grid switches full screen.
    void OnPlaybackkeyPress(QKeyEvent* e);
    QComPlaybackBtn* ButtonBar() const { return m_pBtnBar; }

    QTimePlayBackWnd* PlayWnd() const { return m_pPlayWnd; }
    QPlaybackProgressBar* ProgressBar() const { return m_pProgress; }
    QLabel* TitleLabel() const { return m_pTitle; }
    bool TimerRunning() const { return m_nTimerId != 0; }
    int64_t FileCounter() const { return m_nFileCounter; }
    QNotifyDlg* NotifyDlg() const { return m_pNotifyDlg; }

signals:
    void sgnQueryInfo();
    void SgnClosePlayback(int nPlaybackId);

public slots:
    int OnQueryInfo();
    // The grid stopped the window of that player port.
    int OnStopPlayback(int nPort);
    void OnTimeOut();
    void OnClose();
    // The notice of a snapshot's result.
    void OnSavePicResult(bool bResult);

protected:
    // The span and source of the pop-up's query (seconds since 1970).
    void SetQuery(int64_t begin, int64_t end, int source)
    {
        m_nQueryBegin = begin;
        m_nQueryEnd = end;
        m_nQuerySource = source;
    }
    IDeviceInfoComponent* DeviceInfo() const { return m_pDeviceInfo; }
    IPlaybackComponent* Playback() const { return m_pPlayback; }
    IQueryComponent* QueryComponent() const { return m_pQuery; }
    // Answers of queries that name the pop-up's own subscriber come to OnQueryInfoNotify.
    QQuerySubsscriber* QuerySubscriber() const { return m_pSubscriber.get(); }
    // A query of the pop-up's own is running: UnInit cancels it.
    void SetQuerying(bool on) { m_bQuerying = on; }
    void keyPressEvent(QKeyEvent*) override {}
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Left double-click: the pop-up fills its screen's free area, or goes back.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void BuildForm();
    int UpdateCtrlState(int window);
    int StopWnd(int window);
    void ShowWndText(int window, const QString& text);
    void ClearBar();
    // Refreshes a stopped window's controls; clears the bar when nothing plays.
    void AfterStop(int window);
    // A start or stop of the grid asked by the pop-up itself.
    int OwnCall(const std::function<int()>& call);
    int m_nOwnCalls = 0;
    long OnStreamRunState(int result, int cmd, uint32_t playbackId);
    long OnCenterNextFilePlay(uint32_t playbackId, uint32_t session, uint64_t begin);
    void OnBtnClickPlay();
    void OnBtnClickPause();
    // The clicked window takes the focus with its sound state applied again.
    void OnClickPlaybackWnd(int nWndIndex, int nPointX, int nPointY);
    void OnBtnClickStop();
    void OnBtnClickAHeadFrame();
    void OnBtnOpenSound();
    void OnBtnCloseSound();
    // The focus window's sound switched: 1 now on, 2 now off, -1 for none.
    int ToggleSound();
    void OnSliderPlaySpeed(int level);
    void OnDbClickedProgressBar(const QNoDstDateTime& t);
    int FocusWnd() const;

    qint64 m_nId = 0;
    int m_nX = 0, m_nY = 0;
    int m_nNormalW = 302, m_nNormalH = 340;
    bool m_bMaximised = false;
    int64_t m_nQueryBegin = 0, m_nQueryEnd = 0;
    int m_nQuerySource = 0;
    QString m_strChannelId;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    IPlaybackComponent* m_pPlayback = nullptr;
    IRenderComponent* m_pRender = nullptr;
    QPlayBackListener* m_pListener = nullptr;
    QList<std::shared_ptr<QueryRecFileSet_t>> m_pending;
    QTimer* m_pTimer = nullptr;
    int m_nTimerId = 0;
    int64_t m_nFileCounter = 0;
    int m_nWndCount = 1;
    bool m_bClosed = false;
    ISnapPic* m_pSnap = nullptr;
    IQueryComponent* m_pQuery = nullptr;
    IClientInitComponent* m_pLogin = nullptr;
    std::unique_ptr<QQuerySubsscriber> m_pSubscriber;
    bool m_bQuerying = false;
    QNotifyDlg* m_pNotifyDlg = nullptr;

    QPushButton* m_btnClose = nullptr;
    QTimePlayBackWnd* m_pPlayWnd = nullptr;
    QComPlaybackBtn* m_pBtnBar = nullptr;
    QPlaybackProgressBar* m_pProgress = nullptr;
    QLayout* m_pBottomRow = nullptr;
    // The rows as of the last resize, given back when the grid leaves full screen.
    QRect m_rcPlayWnd, m_rcProgress, m_rcBottomRow;
    QLabel* m_pTitle = nullptr;
    QGroupBox* m_pGropBoxPlay = nullptr;
    QPushButton* m_btnEmapPause = nullptr;
    QPushButton* m_btnEmapPlay = nullptr;
    QPushButton* m_btnStop = nullptr;
    QPushButton* m_btnFrameForward = nullptr;
    QLabel* m_labelSpeed = nullptr;
    QSlider* m_sliderSpeed = nullptr;
    QGroupBox* m_pGropBoxVolun = nullptr;
    QPushButton* m_btnOpenAudio = nullptr;
    QPushButton* m_btnCloseAudio = nullptr;
    QSlider* m_sliderSound = nullptr;
    Subscription m_listening; // m_pListener's, with m_pPlayback
};

} // namespace Wyn
