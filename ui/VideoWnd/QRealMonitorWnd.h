#pragma once
// The live-view window grid: opens channels' live streams into its windows
// through the live-stream and render components, closes and reopens them,
// follows device state, and switches range selection and mouse PTZ per window.
#include <QStringList>

#include <map>
#include <memory>
#include <set>

#include "components/Common/Subscription.h"
#include "components/RealStream/IRealStreamListener.h"
#include "ui/VideoWnd/LiveDataWatch.h"
#include "ui/VideoWnd/LiveReconnect.h"
#include "ui/VideoWnd/QBasePlayWnd.h"

#include <functional>

class QPainter;
class QTimer;

namespace Pavo {
class IPavoEntity;
struct ShareVideoInfo;
} // namespace Pavo

namespace Wyn {

class IDeviceInfoComponent;
class IOprLogHandleComponent;
class IPtzComponent;
class IRecordAccessComponent;
class ISnapPic;
struct SnapPicInfo;
struct EncChannelInfo;
class CIvsPortLink;
class IIvsDrawComponent;
class ITalkStreamComponent;
class ITaskComponent;
class QLocalRecord;
class QPtzBtnMgr;
class QTalkStreamListener;
struct Task_Info;
class IRealStreamComponent;
class IRenderComponent;
class RealWndInfo;

// Drawing over a live window: (the window's live session, painter, user value).
typedef void (*fWndDrawCallback)(long sessionKey, QPainter* dc, void* user);

class QRealMonitorWnd : public QBasePlayWnd, public IRealStreamListener {
    Q_OBJECT
public:
    explicit QRealMonitorWnd(QWidget* parent = nullptr, int mode = 0);
    ~QRealMonitorWnd() override;

    // -7001 when either stream component is missing; registers the listener.
    // The operation log (may be null) records the mouse-simulated PTZ moves.
    int SetStreamComponents(IRealStreamComponent* live, IRenderComponent* render,
                            IOprLogHandleComponent* oprLog = nullptr);
    // Mouse-simulated PTZ steers the window's camera through it: 0, -1 for null.
    int SetPtzComponent(IPtzComponent* ptz);
    IPtzComponent* PtzComponent() const { return m_pPtz; }
    IOprLogHandleComponent* OprLogComponent() const { return m_pOprLog; }
    void UnInit();

    // window -1: the focus window. 0, -7001 without components or window, -1 when the stream is refused
    // or, with flag 1, when the user has no live right on the channel ("No device right").
    int OpenVideo(const QString& cameraId, int streamType, int manufacturer, int window, int flag);
    // The combined picture of a device (previewSplit channels from firstChannel) in one window.
    int OpenVideoEx(const QString& deviceId, int previewSplit, int firstChannel, int manufacturer, int window,
                    int flag);
    // -1: the focus window. 0, or -7001 for a window without record.
    int CloseVideoByWnd(int window);
    // Closes every window; the records keep their channel for ReOpenAllVideo.
    int CloseAllVideo(int reason);
    int ReOpenAllVideo(int flag);
    int ReOpenDeviceVideo(const QString& deviceId);
    int OnDeviceOffline(const QString& deviceId, int removed);
    int ResetWnd(int window, const QString& text);
    // Reopens with the type and keeps the former one; an unchanged type or a locked stream changes nothing.
    int SwitchStreamType(int window, int streamType);
    int GetPlayingChannels(QStringList* channels, bool all) const;
    bool IsAnyWndPlaying() const;

    // A window whose stream dropped opens it again by itself (LiveReconnect's
    // waits) until it plays or is closed; the window says it is reconnecting.
    bool IsReconnecting(int window) const { return m_reconnect.Has(window); }
    // The clock of the reconnect waits, in ms (a steady clock by default).
    void SetReconnectClock(std::function<qint64()> clock);
    // Makes the attempts that are due; the window's timer calls it.
    void RunDueReconnects();
    // A live window whose stream brings no data for this long (ms; 0: never)
    // says it waits for data and opens the stream again like a dropped one;
    // data that come back before the attempt end the wait.
    enum { kDefaultStallMs = 5000 };
    void SetStallTimeout(int ms);
    int StallTimeout() const { return m_nStallMs; }
    // Whether the window waits for data of a stream that stopped bringing any.
    bool IsStalled(int window) const;
    // The frame rate shown on the window's port (0 while no data come).
    int ShownFps(int window) const;
    // Looks for windows whose data stopped or came back; the window's timer calls it.
    void CheckStalls();

    // Live-view options. Values a window opens with are kept in its record.
    // Play mode: how long live pictures are buffered before they are shown,
    // for every window, the open ones included: 1 real time (none), 2 smooth
    // (kSmoothDelayMs), 3 balanced (kPoiseDelayMs), 4 the delay time.
    enum { kSmoothDelayMs = 1000, kPoiseDelayMs = 500, kMaxDelayMs = 10000 };
    int SetPlayMode(int mode);
    int PlayMode() const { return m_nPlayMode; }
    // Transport of the live streams opened from now on: 1 TCP, 0 UDP (2 RTP
    // inside the RTSP connection); handed to the live-stream component.
    int SetConnectType(int type);
    int ConnectType() const { return m_nConnectType; }
    // Buffering (ms) of live windows in play mode 4.
    int SetDelayTime(int ms);
    int DelayTime() const { return m_nDelayTime; }
    // The buffering the play mode gives (ms).
    int PlayDelay() const;
    // Frame rate drawn in the corner of each playing window.
    int SetShowFps(bool on);
    bool ShowFps() const { return m_bShowFps; }
    // Failure texts of windows carry the failure code.
    int SetShowErrorInfo(bool on);
    bool ShowErrorInfo() const { return m_bShowErrorInfo; }
    void SetPtzBtnShow(bool on);
    // Creates the PTZ button of the windows once: 0, -1 when it exists.
    int CreatePtzBtnMgr();
    QPtzBtnMgr* PtzBtnMgr() const { return m_pPtzBtnMgr; }
    bool PtzBtnShow() const { return m_bPtzBtnShow; }
    // Length (s) of a local recording; 0 or less: until stopped.
    int SetRecordMaxTime(int seconds);
    int RecordMaxTime() const { return m_nRecordMaxTime; }
    // Folder of local recordings and snapshots; an empty text keeps the folder.
    int SetRecordPath(const QString& folder);
    QString RecordPath() const { return m_strRecordPath; }
    // Copied into each window record at opening.
    int SetMultiCastEnable(bool on);
    bool MultiCastEnabled() const { return m_bMultiCast; }
    // Instant playback offered for windows opened from now on, and its length (s).
    int SetInstantPlayback(bool on);
    bool InstantPlayback() const { return m_bInstantPlayback; }
    int SetPlaybackTime(int seconds);
    int PlaybackTime() const { return m_nPlaybackTime; }
    // A closed window keeps its last picture.
    int SetShowLastFrame(bool on);
    bool ShowLastFrame() const { return m_bShowLastFrame; }

    // Windows opened from now on take the flag; their stream type is then locked.
    int SetInstantPlaybackEnable(bool on);
    bool InstantPlaybackEnabled() const { return m_bStreamLock; }
    // While a task runs the windows cannot be exchanged.
    void SetTaskRunning(bool on);
    bool TaskRunning() const { return m_bTaskRunning; }

    int SelectWnd(int index);
    int MoveFocus(int direction);
    int SelectNextWnd(int index);
    int SetFocusWndByPoint(int x, int y);

    // Range selection of a window (-1: the focus window).
    int SetCellPtzState(bool on, int window);
    // For the windows of the camera (window -1: all of them).
    int SetPtz3DSite(bool on, int window, const QString& cameraId);
    int SetPtzMouseSimulate(bool on, int window, const QString& cameraId);
    int SetTrackFlag(int window, int value);

    // Intelligent-video overlay of windows whose camera's device is intelligent
    // (the device type comes from the device-information component). -1 for null.
    int SetIvsDrawComponent(IIvsDrawComponent* ivsDraw);
    int SetDeviceInfoComponent(IDeviceInfoComponent* deviceInfo);
    // The SDK entity, for its intelligent-video module.
    int SetPtzAction(Pavo::IPavoEntity* entity);
    // Alarm rule data for every window that shows the camera with an overlay:
    // 0, -1 without overlay component, data or such a window.
    int SetIvsInfo(const QString& cameraId, int alarmType, int eventType, const QString& message, const char* data,
                   int length);
    // Called after each picture of a playing window (null: none).
    int SetDrawCallBack(fWndDrawCallback callback, void* user);
    // Sends the rectangle (window pixels) to the camera as the target to follow,
    // in the window's 0-8192 space. -1 without intelligent-video module, for a
    // window outside the grid or without area, or an empty rectangle.
    int TrackTargetByRange(int window, int left, int top, int right, int bottom);
    // The tracked object under (x, y) (pixels of the window's picture) of a window with the
    // overlay, sent as its camera's target: the object's id, -1 when none.
    int TrackObjectAt(int window, int x, int y);
    // Switch the rule or the object overlay of a window whose video shows
    // (-1: the focus window): 0, -1 outside the grid, without overlay or video.
    int SetIvsRule(int window);
    int SetIvsObj(int window);
    // The window's overlay is bound (its camera's device is intelligent).
    bool HasIvsOverlay(int window) const;
    bool HasIvsComponent() const { return m_pIvsDraw != nullptr; }
    // The channel belongs to an intelligent-video device.
    bool IsIvsChannel(const QString& cameraId) const;

    // Snapshot of a playing window into the record folder (-1: the focus window):
    // 0, -1 above 64 or when it shows no video, -7001 without record.
    int CapturePicture(int window);
    QString LastSnapshotPath() const { return m_strLastSnapshot; }
    // A continuous capture of a playing window through the snapshot manager.
    int CaptureMultiPicture(int window);
    // Starts or stops the local recording of a window (-1: the focus window).
    int SwitchLocalRecord(int window);
    // File of the window's running recording, empty when none.
    QString RecordFilePath(int window) const;
    // Talk to the window's device on or off (-1: the focus window).
    int SetTalkStreamComponent(ITalkStreamComponent* talk);
    int SoundBtnClicked(int window);
    bool HasTalkComponent() const { return m_pTalk != nullptr; }
    IDeviceInfoComponent* DeviceInfoComponent() const { return m_pDeviceInfo; }
    Pavo::IPavoEntity* Entity() const { return m_pEntity; }
    // Asks the host to play the window's last seconds: 0, -1 when the window
    // shows no video or was opened without instant playback.
    int RequestInstantPlayback(int window);
    // While an instant playback of the window runs, its live picture carries the
    // "instant playbacking" mark: -1 for a window without live video.
    int MarkInstantPlayback(int window, bool on);
    int SetTaskComponent(ITaskComponent* task);
    // The local-recording catalogue and the snapshot manager, kept for the windows: 0, -1 for null.
    int SetRecordComponent(IRecordAccessComponent* record);
    IRecordAccessComponent* RecordComponent() const { return m_pRecordAccess; }
    int SetSnapPic(ISnapPic* snap);
    ISnapPic* SnapPic() const { return m_pSnapPic; }
    // The task's pause mark of every window.
    int SetWndTaskPause(bool on);
    // Pauses or resumes the task in one window (-1: the focus window) and reports it:
    // 0, -1 while no task runs, -7001 for a window without record.
    int PauseWndTask(int window, bool pause);
    // Offers the window's channel for sharing (-1: the focus window): 0, -1 when it
    // shows no video or nobody takes the offer, -7001 for a window without record.
    int ShareWndVideo(int window);
    // After a device was modified (operation 2): each window of the device takes its
    // channel's camera-function kind again. The number of windows, -1 for an empty id.
    int RefreshDeviceWnds(const QString& deviceId, int operation);
    // The open windows as the task "RealMonitorInfo" in path; -7001 without task component.
    int SaveRealMonitorInfo(const char* path);
    // Asks the operator for a name and adds the open windows as a task:
    // 0, -1 when nothing plays or the dialog was cancelled, -7001 without task
    // component, else the task component's failure.
    int BuildVideoTask();
    // Camera-function kind of a channel: 0 PTZ, 1 fish-eye, 2 focus, 3 none.
    static int CameraFunOf(const EncChannelInfo& channel);
    // Fish-eye rendering of a window (-1: the focus window) and its view control;
    // switching it on marks the window as fish-eye, switching it off keeps the kind.
    int SetWndFisheye(bool on, int window);
    int FisheyeControl(int window, int btnType, int fitMode, int displayMode, int step);
    int GetFisheyeQuadrant(int displayMode, int window) const;

    // Switches the window's sound on or off (-1: the focus window).
    int OpenSound(int window);
    // Moves an open sound to the window.
    int OpenCloseSound(int window);

    // Live-stream listener (component thread).
    int OnStreamRunState(int result, int cmd, int sessionId, int callbackState, IRealStreamListener*) override;
    int OnVideoLock(int result, int cmd, const char* cameraId) override;

signals:
    void sgnPtzDirectStep(int wnd, int step);
    void sgnRealStreamCloseResult(QString cameraId, int wnd, int result);
    void sgnRealStreamResult(QString cameraId, int wnd, long result, long session);
    void sgnRealMonitorFirstStream(int wnd, long session, long reserved);
    void sgnRealMonitorCloseStream(int wnd, long session, long reserved);
    void sgnOnStreamRunState(int cmd, long session);
    void sgnSelectWndChanged(int wnd);
    // kind: a QNotifyDlg::NoticeKind, a warning unless told otherwise.
    void sgnshowNotify(QString text, int kind = 0);
    void sgnFisheyeModeChanged(int wnd, int fitMode, int displayMode);
    // The talk component's reports, after the windows followed them.
    void sgnStartTalkResult(int result, QString deviceId, int session, long audioType, long bits, long rate,
                            long callbackState);
    void sgnStopTalkResult(int result, QString deviceId, long callbackState);
    void sgnTalkStreamException(int result, long session, QString deviceId, long callbackState);
    // The operator asked to play the last seconds of the window's camera.
    void sgnInstantPlayback(int wnd, QString cameraId, int seconds);
    // Add the focused window's channel (false) or every playing channel (true) to the favourites.
    void sgnAddToFavorite(bool all);
    // Share the given channels (info, count) with other operators.
    void sgnOpenShareVideoDlg(Pavo::ShareVideoInfo* info, int count);
    // The camera of a window was moved by hand: a running automatic PTZ run stops.
    void sgnStopAuto();
    // The operator paused (true) or resumed the task in a window.
    void sgnPauseTaskChanged(int wnd, bool pause);
    // The camera of a window was locked by another operator, or locking it failed.
    void sgnLockVideoNotify(QString cameraId);
    void sgnLockVideoFailed(QString cameraId);

protected:
    BaseWndInfo* NewWndInfo() override;
    int CopyWndInfo(BaseWndInfo* dst, const BaseWndInfo* src) const override;

private:
    RealWndInfo* Real(int index) const;
    int Resolve(int window) const;
    int WndBySession(int session) const;
    void CloseStream(int window, bool keepChannel);
    void HandleRunState(int result, int cmd, int session);
    // A lock of a camera one of the windows shows is told by the lock signals.
    void HandleVideoLock(int result, int cmd, const QString& cameraId);
    static QString DeviceOf(const QString& cameraId);
    template <typename F>
    int ForCameraWnds(int window, const QString& cameraId, F f);
    // The port's drawing hook, and the overlay when the camera's device is intelligent.
    void AttachPortOverlay(int window, int port);
    // After the port is closed.
    void DetachPortOverlay(int port);
    static void OnPortDraw(long port, QPainter* dc, void* user);
    void DrawFps(int port, QPainter* dc, bool stalled);
    // The window's title over its video: its channel's name.
    static void DrawTitle(const QString& title, QPainter* dc);
    // True without device-information component (the server checks again).
    bool HasLiveRight(const QByteArray& cameraId) const;
    void TakeOpenOptions(RealWndInfo* info) const;
    int ReOpen(int window, int flag);
    void StopTalk(int window);
    void ReleaseTalk(RealWndInfo* info);
    int WndByTalkSession(int session) const;
    void OnStartTalkResult(int result, const QString& deviceId, int session, long type, long bits, long rate,
                           long state);
    void OnTalkException(int result, long session, const QString& deviceId, long state);
    QString ChannelName(const QString& cameraId) const;
    // Where a snapshot or a recording of the camera goes: the record folder, or the fallback below the current one.
    QString OutputFile(const QString& fallbackFolder, const QString& cameraId, bool millis,
                       const QString& suffix) const;
    // The window of a snapshot or a recording; null with *rc -1 out of range, -7001 without record.
    RealWndInfo* OutputWnd(int window, int* w, int* rc) const;
    // The shown windows as a task; the number of windows.
    int BuildTaskInfo(Task_Info* task) const;
    QString FailText(const QString& text, int code) const;
    void KeepLastFrame(int window);
    void StopLocalRecord(int window, const QString& notice);
    bool FillSnapInfo(const RealWndInfo* info, SnapPicInfo* out) const;
    void OnRecordStopped(int window, int reason);

    IRealStreamComponent* m_pLive = nullptr;
    IRenderComponent* m_pRender = nullptr;
    bool m_bStreamLock = false;
    bool m_bTaskRunning = false;
    IIvsDrawComponent* m_pIvsDraw = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    Pavo::IPavoEntity* m_pEntity = nullptr;
    fWndDrawCallback m_drawCallback = nullptr;
    void* m_drawUser = nullptr;
    std::set<int> m_ivsPorts; // ports bound to the overlay
    // Asks the platform for the analysis rules of a bound port's camera.
    std::unique_ptr<CIvsPortLink> m_ivsLink;
    void MakeIvsLink();
    // Gives every open window's port the play mode's buffering.
    void ApplyPlayDelay();
    int SwitchIvsShow(int window, bool rules);
    ITalkStreamComponent* m_pTalk = nullptr;
    QTalkStreamListener* m_pTalkListener = nullptr;
    ITaskComponent* m_pTask = nullptr;
    IRecordAccessComponent* m_pRecordAccess = nullptr;
    ISnapPic* m_pSnapPic = nullptr;
    QPtzBtnMgr* m_pPtzBtnMgr = nullptr;
    IPtzComponent* m_pPtz = nullptr;
    IOprLogHandleComponent* m_pOprLog = nullptr;
    // The direction code (1-8) a mouse move started per window, until it stops.
    std::map<int, int> m_mouseDirection;
    // The camera of a window when the operator may steer it, else empty.
    QByteArray PtzCamera(int window) const;
    void OnMouseStep(int window, int step);
    void OnMouseDirect(int window, int direction);
    void OnMouseStop(int window);
    void LogMouseMove(const QByteArray& camera, int code, bool stop);
    // Over the window when PTZ buttons are on and it shows a PTZ camera, else hidden.
    void PlacePtzBtn(int wnd);
    QLocalRecord* m_pLocalRecord = nullptr;

    int m_nPlayMode = 3;
    int m_nConnectType = 1;
    bool m_bConnectTypeSet = false;
    int m_nDelayTime = 1500;
    bool m_bShowFps = false;
    bool m_bShowErrorInfo = false;
    bool m_bPtzBtnShow = false;
    int m_nRecordMaxTime = 0;
    QString m_strRecordPath;
    bool m_bMultiCast = false;
    bool m_bInstantPlayback = false;
    int m_nPlaybackTime = 15;
    bool m_bShowLastFrame = false;
    QString m_strLastSnapshot;
    struct FpsCount {
        qint64 since = 0;
        int frames = 0;
        int shown = 0;
    };
    std::map<int, FpsCount> m_fps; // per port, GUI thread
    LiveReconnect m_reconnect;
    // Per live session, the watch its data pass through.
    std::map<int, std::shared_ptr<LiveDataWatch>> m_watches;
    int m_nStallMs = kDefaultStallMs;
    QTimer* m_stallTimer = nullptr;
    void OnStall(int window);
    std::function<qint64()> m_clock;
    QTimer* m_reconnectTimer = nullptr;
    // Waits for the attempt after those already made since the stream dropped.
    void StartReconnect(int window, int attempts);
    Subscription m_liveListening; // this grid's, with m_pLive
    Subscription m_talkListening; // m_pTalkListener's, with m_pTalk
};

} // namespace Wyn
