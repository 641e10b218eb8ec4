#pragma once
// The live-view window grid: opens channels' live streams into its windows
// through the live-stream and render components, closes and reopens them,
// follows device state, and switches range selection and mouse PTZ per window.
#include <QStringList>

#include "components/RealStream/IRealStreamListener.h"
#include "ui/VideoWnd/QBasePlayWnd.h"

namespace Pavo {
class IPavoIntelligent;
}

namespace Wyn {

class IRealStreamComponent;
class IRenderComponent;
class RealWndInfo;

class QRealMonitorWnd : public QBasePlayWnd, public IRealStreamListener {
    Q_OBJECT
public:
    explicit QRealMonitorWnd(QWidget* parent = nullptr, int mode = 0);
    ~QRealMonitorWnd() override;

    // -7001 when either stream component is missing; registers the listener.
    int SetStreamComponents(IRealStreamComponent* live, IRenderComponent* render);
    void UnInit();

    // window -1: the focus window. 0, -7001 without components or window, -1 when the stream is refused.
    int OpenVideo(const QString& cameraId, int streamType, int manufacturer, int window, int flag);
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
    // Sends a rectangle in window pixels to the window's camera as the target
    // to follow, in the window's 0-8192 space; -1 without module, for window
    // 64, a window without camera or an empty rectangle.
    int TrackTargetByRange(Pavo::IPavoIntelligent* ivs, int window, int left, int top, int right, int bottom);

    // Switches the window's sound on or off (-1: the focus window).
    int OpenSound(int window);
    // Moves an open sound to the window.
    int OpenCloseSound(int window);

    // Live-stream listener (component thread).
    int OnStreamRunState(int result, int cmd, int sessionId, int callbackState, IRealStreamListener*) override;

signals:
    void sgnPtzDirectStep(int wnd, int step);
    void sgnRealStreamCloseResult(QString cameraId, int wnd, int result);
    void sgnRealStreamResult(QString cameraId, int wnd, long result, long session);
    void sgnRealMonitorFirstStream(int wnd, long session, long reserved);
    void sgnRealMonitorCloseStream(int wnd, long session, long reserved);
    void sgnOnStreamRunState(int cmd, long session);
    void sgnSelectWndChanged(int wnd);
    void sgnshowNotify(QString text);

protected:
    BaseWndInfo* NewWndInfo() override;
    int CopyWndInfo(BaseWndInfo* dst, const BaseWndInfo* src) const override;

private:
    RealWndInfo* Real(int index) const;
    int Resolve(int window) const;
    int WndBySession(int session) const;
    void CloseStream(int window, bool keepChannel);
    void HandleRunState(int result, int cmd, int session);
    static QString DeviceOf(const QString& cameraId);
    template <typename F> int ForCameraWnds(int window, const QString& cameraId, F f);

    IRealStreamComponent* m_pLive = nullptr;
    IRenderComponent* m_pRender = nullptr;
    bool m_bStreamLock = false;
    bool m_bTaskRunning = false;
};

} // namespace Wyn
