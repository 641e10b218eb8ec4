#pragma once
// The live-view window grid: opens channels' live streams into its windows
// through the live-stream and render components, closes and reopens them,
// follows device state, and switches range selection and mouse PTZ per window.
#include <QStringList>

#include <set>

#include "components/RealStream/IRealStreamListener.h"
#include "ui/VideoWnd/QBasePlayWnd.h"

class QPainter;

namespace Pavo {
class IPavoEntity;
}

namespace Wyn {

class IDeviceInfoComponent;
class IIvsDrawComponent;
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
    template <typename F>
    int ForCameraWnds(int window, const QString& cameraId, F f);
    // The port's drawing hook, and the overlay when the camera's device is intelligent.
    void AttachPortOverlay(int window, int port);
    // After the port is closed.
    void DetachPortOverlay(int port);
    static void OnPortDraw(long port, QPainter* dc, void* user);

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
};

} // namespace Wyn
