#pragma once
// The playback window grid (up to 36 windows): plays a channel's recordings
// by time into each window through the playback and render components.
#include <QPointer>

#include <set>

#include "components/Common/Subscription.h"
#include "components/Playback/IPlaybackListener.h"
#include "ui/VideoWnd/QBasePlayWnd.h"

class QPainter;

namespace Pavo {
struct ShareVideoInfo;
}

namespace Wyn {

class IDeviceInfoComponent;
class IIvsDrawComponent;
class IOprLogHandleComponent;
class IPlaybackComponent;
class IRenderComponent;
class ITVMatrixTaskComponent;
struct RenderMsg;
class QPBBtnMgr;
class QPlayBackListener;
class ITimePlayBackWndOwner;

class QTimePlayBackWnd : public QBasePlayWnd, public IPlaybackListener {
    Q_OBJECT
public:
    enum { kMaxWnds = 36 };
    explicit QTimePlayBackWnd(QWidget* parent = nullptr, int count = kMaxWnds);
    ~QTimePlayBackWnd() override;

    // -1 without playback component or renderer. Device information (the
    // decoders' addresses) and the TV-wall task are needed for sending windows
    // to a TV wall; the operation log is kept for the owner's records.
    int Init(IPlaybackComponent* playback, IRenderComponent* render, IOprLogHandleComponent* oprLog = nullptr,
             IDeviceInfoComponent* deviceInfo = nullptr, ITVMatrixTaskComponent* tvMatrix = nullptr);
    bool CanSendToMatrix() const { return m_pDeviceInfo && m_pTVMatrix; }
    IOprLogHandleComponent* OprLog() const { return m_pOprLog; }
    void UnInit();
    // The overlay of intelligent-video data: a window playing a channel of an
    // intelligent device binds its port to it, so the recording's rules and
    // objects are drawn over the picture. -1 for null.
    int SetIvsDraw(IIvsDrawComponent* ivsDraw);
    // The window's port is bound to the overlay.
    bool HasIvsOverlay(int window) const;
    // The owner's playback bridge (a QPlayBackListener): the windows' streams
    // report through it, and its end of the last file stops the window. Until
    // then the grid listens to the playback component itself. -1 for null or
    // another kind of object.
    int ConnectLastPlaybackOver(QObject* listener);
    // The module whose operations the title buttons run; without one the
    // buttons are reported by sgnWndClick and sgnWndBtnClicked.
    void SetOwner(ITimePlayBackWndOwner* owner) { m_pOwner = owner; }

    // 0 when started, -7001 without window record, -1 on failure.
    int StartSinglePlay(int window, int64_t begin, int64_t end, int reverse);
    // noRight: the window then shows "No right to playback".
    int StopSinglePlay(int window, bool noRight = false);
    int PausePlay(int window);
    int ResumePlay(int window);
    int PlayOneFrame(int window);
    // Speed in 1/1024 of normal (64 to 16384).
    int SetPlaySpeed(int window, int speed);
    // 1 sound now on, 2 now off, 0 refused, -1 bad window or no renderer, -7001 no record.
    int AudioSwitch(int window, bool on);
    // Level 0 to 5.
    int SetVolume(int window, int level);
    int SetWndInfo(int window, const BaseWndInfo& info);
    int ResetWndInfo(int window);
    void OnSelectFirstWnd();
    bool IsAnyWndPlaying() const;
    // Plays a short piece of window row's recording from time into surface
    // (another grid's cell); one preview at a time. 0, -1 when it cannot be
    // played, -7001 without record.
    int PlayBackPreview(int64_t time, int row, QWidget* surface);
    void CloseBackPreview();
    bool IsPreviewing() const { return m_nPreviewId >= 0; }
    // The preview's stream id (-1 without a preview) and its render port.
    int PreviewId() const { return m_nPreviewId; }
    int PreviewPort() const { return m_nPreviewPort; }
    // Snapshot of a playing window into folder, named after the channel: 0,
    // -1 when it plays nothing or the picture cannot be written, -7001 without record.
    int CapturePicture(int window, const QString& folder);
    QString LastSnapshotPath() const { return m_strLastSnapshot; }

    // Shows a playing window's stream on a TV-wall decoder channel too: the
    // window's stream goes to the decoder device at its address and port
    // forward, and the decoder is told the port and the window's speed.
    // 0; -1 when the window plays nothing, a component is missing, the
    // decoder's address is unknown or the forward or the request fails;
    // -7001 without record. A window already on a TV wall is moved.
    int SendToMatrix(int window, const QString& decoderDeviceId, const QString& decoderChannelId, int forward);
    // Ends the window's TV-wall playback: 0, -1 when it is on none, -7001 without record.
    int StopMatrixPlayback(int window);
    // The operator asks to send the window to a TV wall, or to stop it there.
    int RequestPlaybackMatrix(int window);

    void SetTitleBtnsVisible(bool on);
    // -1 for a button above 5.
    int SetTitleBtnEnabled(int button, bool on);
    // The window's own bar; null once another bar took its place.
    QPBBtnMgr* TitleBar() const { return m_pTitle; }
    // Takes the bar in place of the window's own.
    int SetBtnMgr(QBtnMgr* bar) override;

    int OnStreamRunState(int result, int cmd, uint32_t playbackId, uint32_t session, IPlaybackListener*) override;
    int OnCenterNextFilePlay(uint32_t playbackId, uint32_t session, uint64_t begin, IPlaybackListener*) override;
    int OnRecordTagNotify(int, int, int, const char*, const char*, int, IPlaybackListener*) override { return 0; }
    int OnGeneralJsonNotify(int, int, IPlaybackListener*) override { return 0; }
    int OnLastPlaybackOver(uint32_t playbackId, uint32_t session, int, IPlaybackListener*) override;

public slots:
    // The last file of a stream ended (from the owner's bridge).
    void OnLastPlaybackOver(uint32_t playbackId, uint32_t session, int source);

signals:
    void sgnPlayFinish(int wnd);
    void sgnStopPlayback(int port);
    void sgnCloseWnd();
    void sgnCloseAllWnd();
    // A title button of a window (after the window took the focus).
    void sgnWndBtnClicked(int wnd, int button);
    // The operator asked to download the window's recordings.
    void sgnDownloadRequest(int wnd);
    // The operator asked to send the window to a TV wall (or to stop it there).
    void sgnPlaybackMatrix(int wnd);
    // The TV-wall playback of the player port ended: result -1 (the decoder went away).
    void sgnNotifyMatrixRet(int port, int result);
    // Recordings to share with other users (the owner passes them on).
    void sgnOpenShareVideoDlg(Pavo::ShareVideoInfo* info, int count);

protected:
    void OnWndBtnClicked(int button) override;

private:
    int WndByPlayback(int playbackId) const;
    void HandleRunState(int result, int cmd, int playbackId, int session);
    void HandleOver(int playbackId);
    // Plays the channel's recording of [begin, end] on the port; on failure the stream is closed
    // and the port freed. *id: the stream id asked for.
    // reverse: the stream plays from end down to begin.
    bool PlayOnPort(const BaseWndInfo& info, int port, int64_t begin, int64_t end, int* id, bool reverse = false);
    static int OnRenderMsg(int reserved, RenderMsg* msg, void* user);
    void AttachPortOverlay(const BaseWndInfo& info, int window, int port);
    void DetachPortOverlay(int port);
    static void OnPortDraw(long port, QPainter* dc, void* user);

    IPlaybackListener* StreamListener();

    IPlaybackComponent* m_pPlayback = nullptr;
    IRenderComponent* m_pRender = nullptr;
    IOprLogHandleComponent* m_pOprLog = nullptr;
    QPointer<QPlayBackListener> m_pBridge;
    ITimePlayBackWndOwner* m_pOwner = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    ITVMatrixTaskComponent* m_pTVMatrix = nullptr;
    IIvsDrawComponent* m_pIvsDraw = nullptr;
    std::set<int> m_ivsPorts;
    QPBBtnMgr* m_pTitle = nullptr;
    bool m_bTitleVisible = true;
    QString m_strLastSnapshot;
    int m_nPreviewId = -1;
    int m_nPreviewPort = 0;
    Subscription m_listening; // this window's, with m_pPlayback, while no bridge takes the reports
};

} // namespace Wyn
