#include "ui/VideoWnd/QRealMonitorWnd.h"

#include <QElapsedTimer>
#include <QTimer>
#include <memory>

#include <QMetaObject>

#include "components/IvsDraw/CIvsPortLink.h"
#include "components/RealStream/IRealStreamComponent.h"
#include "components/Render/IRenderComponent.h"
#include "components/TalkStream/ITalkStreamComponent.h"
#include "hub/ComponentResult.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/PavoCmdIds.h"
#include "ui/VideoWnd/QLocalRecord.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/QTalkStreamListener.h"
#include "ui/VideoWnd/RealWndInfo.h"
#include "ui/common/QChannelId.h"

namespace Wyn {

namespace {
const int kMulticastTrack = 701;
} // namespace

QRealMonitorWnd::QRealMonitorWnd(QWidget* parent, int) : QBasePlayWnd(parent)
{
    auto steady = std::make_shared<QElapsedTimer>();
    steady->start();
    m_clock = [steady] { return steady->elapsed(); };
    m_reconnectTimer = new QTimer(this);
    m_reconnectTimer->setInterval(250);
    connect(m_reconnectTimer, &QTimer::timeout, this, &QRealMonitorWnd::RunDueReconnects);
    m_stallTimer = new QTimer(this);
    m_stallTimer->setInterval(500);
    connect(m_stallTimer, &QTimer::timeout, this, &QRealMonitorWnd::CheckStalls);
    connect(m_pSmartWnd, &QSmartWnd::sgnPtzDirectStep, this, &QRealMonitorWnd::OnMouseStep);
    connect(m_pSmartWnd, &QSmartWnd::sgnPtzMouseDirect, this, [this](int wnd, int direction, int) {
        OnMouseDirect(wnd, direction);
        emit sgnStopAuto();
    });
    connect(m_pSmartWnd, &QSmartWnd::sgnPtzMouseStop, this, &QRealMonitorWnd::OnMouseStop);
    connect(m_pSmartWnd, &QSmartWnd::sgnFocusChanged, this, [this](int, int now) { emit sgnSelectWndChanged(now); });
    connect(m_pSmartWnd, &QSmartWnd::sgnClick, this, [this](int w, int x, int y) {
        RealWndInfo* info = Real(w);
        if (!info)
            return;
        info->lastClick = QPoint(x, y) - m_pSmartWnd->WndRect(w).topLeft();
        // In follow mode a click on a tracked object makes it the camera's target
        // (the overlay counts in the pixels of the picture's surface).
        QWidget* surface = m_pSmartWnd->GetWndHandle(w);
        if (info->nTrackFlag == 1 && surface) {
            const QPoint at = surface->mapFrom(m_pSmartWnd, QPoint(x, y));
            TrackObjectAt(w, at.x(), at.y());
        }
    });
}

QRealMonitorWnd::~QRealMonitorWnd()
{
    UnInit();
}

BaseWndInfo* QRealMonitorWnd::NewWndInfo()
{
    return new RealWndInfo;
}

int QRealMonitorWnd::CopyWndInfo(BaseWndInfo* dst, const BaseWndInfo* src) const
{
    if (!dst || !src)
        return -1;
    auto* d = dynamic_cast<RealWndInfo*>(dst);
    auto* s = dynamic_cast<const RealWndInfo*>(src);
    if (d && s)
        *d = *s;
    else
        *dst = *src;
    return 0;
}

RealWndInfo* QRealMonitorWnd::Real(int index) const
{
    return static_cast<RealWndInfo*>(Info(index));
}

int QRealMonitorWnd::Resolve(int window) const
{
    return window == -1 ? m_pSmartWnd->GetFocusWnd() : window;
}

int QRealMonitorWnd::SetStreamComponents(IRealStreamComponent* live, IRenderComponent* render,
                                         IOprLogHandleComponent* oprLog)
{
    if (!live || !render)
        return COMP_BAD_ARGUMENT;
    m_pOprLog = oprLog;
    m_pLive = live;
    m_pRender = render;
    if (!m_liveListening.Through(live))
        m_liveListening = ListenWithFlag(live, static_cast<IRealStreamListener*>(this), -1);
    // A connect type set before the component came is handed over now; the
    // component's default is left alone otherwise (other grids share it).
    if (m_bConnectTypeSet)
        SetConnectType(m_nConnectType);
    return 0;
}

void QRealMonitorWnd::UnInit()
{
    // The PTZ and log components go with the login.
    m_pPtz = nullptr;
    m_pOprLog = nullptr;
    m_mouseDirection.clear();
    if (!m_pLive)
        return;
    CloseAllVideo(0);
    if (m_pLocalRecord)
        m_pLocalRecord->StopAll();
    m_talkListening.Reset();
    m_pTalk = nullptr;
    m_liveListening.Reset();
    m_pLive = nullptr;
    m_pRender = nullptr;
    // The SDK's modules may go after this: the rule queries' link lets go of them now.
    m_ivsLink.reset();
}

int QRealMonitorWnd::OpenVideo(const QString& cameraIdIn, int streamType, int manufacturer, int window, int flag)
{
    const QString cameraId = cameraIdIn; // may be the record's own text, which closing clears
    const int w = Resolve(window);
    RealWndInfo* info = Real(w);
    if (!m_pLive || !m_pRender || !info) {
        QBX_ERROR("videownd", "open of window %d refused: %s", window,
                  info ? "no stream components" : "no such window");
        return COMP_BAD_ARGUMENT;
    }
    if (cameraId.isEmpty() || streamType < 1 || streamType > 3)
        return -1;
    CloseStream(w, false);
    const QByteArray id = cameraId.toUtf8();
    if (flag == 1 && !HasLiveRight(id)) {
        m_pSmartWnd->SetWndText(w, tr("No device right"));
        QBX_ERROR("videownd", "open of %s in window %d refused: no live right", id.constData(), w);
        return -1;
    }
    info->strCameraId = cameraId;
    info->nStreamType = streamType;
    info->nManufacturer = manufacturer;
    info->nOpenFlag = flag;
    info->nKind = 1;
    info->bStreamLocked = m_bStreamLock;
    TakeOpenOptions(info);
    info->nVideoState = RealWndInfo::VideoRequested;
    m_pSmartWnd->SetWndText(w, tr("video requesting..."));

    int port = 0;
    const int created = m_pRender->CreatePort(IRenderComponent::PORT_LIVE, m_pSmartWnd->GetWndHandle(w), &port, 0);
    if (created != 0) {
        info->nVideoState = RealWndInfo::VideoFailed;
        m_pSmartWnd->SetWndText(w, FailText(tr("video request failed"), created));
        return -1;
    }
    if (m_pRender->SetPortPlayDelay(port, info->nDelayTime) != 0)
        QBX_ERROR("videownd", "Change delay time failed! window %d port %d", w, port);
    // Multicast needs the channel's group; without one, or when the SDK
    // refuses the multicast open, the window opens as unicast.
    int session = -1;
    std::shared_ptr<LiveDataWatch> watch = LiveDataWatch::Make(m_pRender->GetDataCallback(), m_pRender->GetDataUser());
    if (info->bMultiCast && !info->strMultiCastIp.isEmpty()) {
        session = m_pLive->GetMulticastStream(id.constData(), streamType, LiveDataWatch::Callback(), watch->User(), w,
                                              kMulticastTrack);
        if (session <= 0)
            QBX_ERROR("videownd", "multicast open of %s refused (%d): opened as unicast", id.constData(), session);
    }
    if (session <= 0)
        session = m_pLive->GetStream(id.constData(), streamType, LiveDataWatch::Callback(), watch->User(), w, 0);
    if (session <= 0) {
        m_pRender->FreePort(port, nullptr);
        info->nVideoState = RealWndInfo::VideoFailed;
        m_pSmartWnd->SetWndText(w, FailText(tr("video request failed"), session));
        QBX_ERROR("videownd", "live stream of %s refused: %d", id.constData(), session);
        return -1;
    }
    m_pRender->BindPortSession(port, session);
    AttachPortOverlay(w, port);
    m_pRender->PlayPort(port);
    info->nPort = port;
    info->nLiveSession = session;
    info->nVideoState = RealWndInfo::VideoStream;
    watch->lastDataAt = m_clock();
    m_watches[session] = std::move(watch);
    if (m_nStallMs > 0 && !m_stallTimer->isActive())
        m_stallTimer->start();
    return 0;
}

void QRealMonitorWnd::CloseStream(int window, bool keepChannel)
{
    RealWndInfo* info = Real(window);
    if (!info)
        return;
    // Whatever closes the window ends its reconnecting, unless that puts it back.
    m_reconnect.Stop(window);
    const QString camera = info->strCameraId;
    const int session = info->nLiveSession;
    const bool open = session > 0 || info->nPort > 0;
    if (info->nRecordSession > 0)
        StopLocalRecord(window, QString());
    if (info->bTalkOn)
        StopTalk(window);
    if (open && m_bShowLastFrame)
        KeepLastFrame(window);
    if (session > 0 && m_pLive)
        m_pLive->CloseStream(session);
    if (session > 0)
        m_watches.erase(session);
    if (info->nPort > 0 && m_pRender) {
        m_pRender->StopPort(info->nPort);
        m_pRender->FreePort(info->nPort, nullptr);
        DetachPortOverlay(info->nPort);
        m_fps.erase(info->nPort);
    }
    const int type = info->nStreamType, manufacturer = info->nManufacturer, flag = info->nOpenFlag;
    const bool multi = info->bMultiPreview;
    const int previewSplit = info->nPreviewSplit, previewFirst = info->nPreviewFirst;
    m_pSmartWnd->SetCellRangeSelect(window, false);
    m_pSmartWnd->SetCellMousePtz(window, false);
    info->Reset();
    if (keepChannel) {
        info->strCameraId = camera;
        info->nStreamType = type;
        info->nManufacturer = manufacturer;
        info->nOpenFlag = flag;
        info->bMultiPreview = multi;
        info->nPreviewSplit = previewSplit;
        info->nPreviewFirst = previewFirst;
    }
    m_pSmartWnd->SetWndText(window, QString());
    if (!(open && m_bShowLastFrame))
        m_pSmartWnd->SetWndBackground(window, 1);
    if (open) {
        emit sgnRealMonitorCloseStream(window, session, 0);
        emit sgnRealStreamCloseResult(camera, window, 1);
    }
}

int QRealMonitorWnd::CloseVideoByWnd(int window)
{
    const int w = Resolve(window);
    if (!Real(w))
        return COMP_BAD_ARGUMENT;
    CloseStream(w, false);
    return 0;
}

int QRealMonitorWnd::CloseAllVideo(int)
{
    for (int i = 0; i < m_infos.size(); ++i)
        CloseStream(i, true);
    return 0;
}

int QRealMonitorWnd::ReOpenAllVideo(int flag)
{
    for (int i = 0; i < m_infos.size(); ++i) {
        RealWndInfo* info = Real(i);
        if (!info->strCameraId.isEmpty() && info->nKind == 1)
            ReOpen(i, flag);
    }
    return 0;
}

QString QRealMonitorWnd::DeviceOf(const QString& cameraId)
{
    return QChannelId(cameraId).deviceId;
}

int QRealMonitorWnd::ReOpenDeviceVideo(const QString& deviceId)
{
    for (int i = 0; i < m_infos.size(); ++i) {
        RealWndInfo* info = Real(i);
        if (!info->strCameraId.isEmpty() && DeviceOf(info->strCameraId) == deviceId)
            ReOpen(i, info->nOpenFlag);
    }
    return 0;
}

int QRealMonitorWnd::OnDeviceOffline(const QString& deviceId, int removed)
{
    for (int i = 0; i < m_infos.size(); ++i) {
        RealWndInfo* info = Real(i);
        if (info->strCameraId.isEmpty() || DeviceOf(info->strCameraId) != deviceId)
            continue;
        CloseStream(i, removed == 0);
        m_pSmartWnd->SetWndText(i, removed ? tr("device delete...") : tr("Device is offline"));
    }
    return 0;
}

int QRealMonitorWnd::ResetWnd(int window, const QString& text)
{
    const int w = Resolve(window);
    if (!Real(w))
        return COMP_BAD_ARGUMENT;
    QBasePlayWnd::ResetWnd(w, true);
    m_pSmartWnd->SetWndText(w, text);
    return 0;
}

int QRealMonitorWnd::SwitchStreamType(int window, int streamType)
{
    const int w = Resolve(window);
    RealWndInfo* info = Real(w);
    if (!info || info->strCameraId.isEmpty())
        return COMP_BAD_ARGUMENT;
    if (info->bStreamLocked)
        return -1;
    if (info->nStreamType == streamType)
        return 0;
    const int previous = info->nStreamType;
    const int result = OpenVideo(info->strCameraId, streamType, info->nManufacturer, w, info->nOpenFlag);
    Real(w)->nPrevStreamType = previous;
    return result;
}

int QRealMonitorWnd::GetPlayingChannels(QStringList* channels, bool all) const
{
    if (!channels)
        return -1;
    channels->clear();
    for (int i = 0; i < m_infos.size(); ++i) {
        const RealWndInfo* info = Real(i);
        if (info->nLiveSession <= 0 || info->bMultiPreview || info->strCameraId.isEmpty())
            continue;
        if (all || !channels->contains(info->strCameraId))
            channels->append(info->strCameraId);
    }
    return channels->size();
}

bool QRealMonitorWnd::IsAnyWndPlaying() const
{
    for (int i = 0; i < m_infos.size(); ++i)
        if (Real(i)->nLiveSession > 0)
            return true;
    return false;
}

int QRealMonitorWnd::SetInstantPlaybackEnable(bool on)
{
    m_bStreamLock = on;
    return 0;
}

void QRealMonitorWnd::SetTaskRunning(bool on)
{
    m_bTaskRunning = on;
    m_pSmartWnd->SetChangeOrderEnable(!on);
}

int QRealMonitorWnd::SelectWnd(int index)
{
    if (index < 0 || index > 63 || !Real(index))
        return -1;
    const int old = m_pSmartWnd->GetFocusWnd();
    if (m_pSmartWnd->SetFocusWnd(index) != 0)
        return -1;
    if (old != index)
        emit sgnSelectWndChanged(index);
    return 0;
}

int QRealMonitorWnd::MoveFocus(int direction)
{
    return m_pSmartWnd->MoveFocus(direction);
}

int QRealMonitorWnd::SelectNextWnd(int index)
{
    return m_pSmartWnd->SelectNextWnd(index);
}

int QRealMonitorWnd::SetFocusWndByPoint(int x, int y)
{
    const int w = m_pSmartWnd->WndAt(QPoint(x, y));
    if (w < 0)
        return -1;
    return SelectWnd(w);
}

int QRealMonitorWnd::SetCellPtzState(bool on, int window)
{
    const int w = Resolve(window);
    if (w < 0 || w >= m_pSmartWnd->VisibleWndCount())
        return -1;
    return m_pSmartWnd->SetCellRangeSelect(w, on);
}

template <typename F>
int QRealMonitorWnd::ForCameraWnds(int window, const QString& cameraId, F f)
{
    int hits = 0;
    for (int i = 0; i < m_infos.size(); ++i) {
        if ((window >= 0 && i != window) || Real(i)->strCameraId != cameraId || cameraId.isEmpty())
            continue;
        f(i, Real(i));
        ++hits;
    }
    return hits > 0 ? 0 : -1;
}

int QRealMonitorWnd::SetPtz3DSite(bool on, int window, const QString& cameraId)
{
    return ForCameraWnds(window, cameraId, [&](int i, RealWndInfo* info) {
        info->b3DSite = on;
        m_pSmartWnd->SetCellRangeSelect(i, on);
    });
}

int QRealMonitorWnd::SetPtzMouseSimulate(bool on, int window, const QString& cameraId)
{
    return ForCameraWnds(window, cameraId, [&](int i, RealWndInfo* info) {
        info->bMouseSimulate = on;
        m_pSmartWnd->SetCellMousePtz(i, on);
    });
}

int QRealMonitorWnd::SetTrackFlag(int window, int value)
{
    if (window >= 64 || !Real(window))
        return -1;
    Real(window)->nTrackFlag = value;
    return 0;
}

int QRealMonitorWnd::OpenSound(int window)
{
    const int w = Resolve(window);
    RealWndInfo* info = Real(w);
    if (!info)
        return COMP_BAD_ARGUMENT;
    if (!m_pRender || info->nPort <= 0 || info->bTalkOn)
        return -1;
    if (info->bAudioOn) {
        m_pRender->CloseSound(info->nPort, false);
        info->bAudioOn = false;
        return 0;
    }
    for (int i = 0; i < m_infos.size(); ++i)
        if (i != w && Real(i)->bAudioOn) {
            m_pRender->CloseSound(Real(i)->nPort, false);
            Real(i)->bAudioOn = false;
        }
    if (m_pRender->OpenSound(info->nPort) != 0)
        return -1;
    info->bAudioOn = true;
    return 0;
}

int QRealMonitorWnd::OpenCloseSound(int window)
{
    RealWndInfo* info = Real(window);
    if (!info)
        return COMP_BAD_ARGUMENT;
    bool anyOn = false;
    for (int i = 0; i < m_infos.size(); ++i)
        anyOn = anyOn || (i != window && Real(i)->bAudioOn);
    if (anyOn && !info->bAudioOn)
        return OpenSound(window);
    return 0;
}

int QRealMonitorWnd::WndBySession(int session) const
{
    for (int i = 0; i < m_infos.size(); ++i)
        if (Real(i)->nLiveSession == session)
            return i;
    return -1;
}

int QRealMonitorWnd::OnStreamRunState(int result, int cmd, int sessionId, int, IRealStreamListener*)
{
    QMetaObject::invokeMethod(
        this, [this, result, cmd, sessionId] { HandleRunState(result, cmd, sessionId); }, Qt::QueuedConnection);
    return 0;
}

int QRealMonitorWnd::OnVideoLock(int result, int cmd, const char* cameraId)
{
    const QString camera = QString::fromUtf8(cameraId ? cameraId : "");
    QMetaObject::invokeMethod(
        this, [this, result, cmd, camera] { HandleVideoLock(result, cmd, camera); }, Qt::QueuedConnection);
    return 0;
}

void QRealMonitorWnd::HandleVideoLock(int result, int cmd, const QString& cameraId)
{
    bool shown = false;
    for (int i = 0; i < m_infos.size() && !shown; ++i)
        shown = !cameraId.isEmpty() && Real(i)->strCameraId == cameraId;
    if (!shown)
        return;
    if (cmd == Pavo::PAVO_CMD_LOCK_VIDEO_NOTIFY)
        emit sgnLockVideoNotify(cameraId);
    else if (cmd == Pavo::PAVO_CMD_LOCK_VIDEO && result != 0)
        emit sgnLockVideoFailed(cameraId);
}

void QRealMonitorWnd::HandleRunState(int result, int cmd, int session)
{
    emit sgnOnStreamRunState(cmd, session);
    const int w = WndBySession(session);
    if (w < 0)
        return;
    RealWndInfo* info = Real(w);
    switch (cmd) {
    case Pavo::PAVO_CMD_OPEN_VIDEO_EX:
        emit sgnRealStreamResult(info->strCameraId, w, result, session);
        if (result != 0) {
            // A failed attempt of a reconnecting window waits for the next one.
            LiveReconnect::Entry retry;
            const bool reconnecting = m_reconnect.Take(w, &retry);
            CloseStream(w, true);
            info->nVideoState = RealWndInfo::VideoFailed;
            m_pSmartWnd->SetWndText(
                w, FailText(reconnecting ? tr("video disconnected, reconnecting...") : tr("video request failed"),
                            result));
            if (reconnecting)
                m_reconnect.Put(w, retry);
        }
        break;
    case Pavo::PAVO_CMD_VIDEO_RECEIVE_FIRST_DATA:
        if (m_reconnect.Has(w))
            QBX_INFO("videownd", "window %d plays again after %d attempts", w, m_reconnect.Attempts(w));
        m_reconnect.Stop(w);
        info->nVideoState = RealWndInfo::VideoShown;
        m_pSmartWnd->SetWndText(w, QString());
        emit sgnRealMonitorFirstStream(w, session, 0);
        break;
    case Pavo::PAVO_CMD_VIDEO_RTSP_DISCONNECT: {
        // A stream that drops again before it played keeps the back-off reached.
        LiveReconnect::Entry retry;
        const bool reconnecting = m_reconnect.Take(w, &retry);
        CloseStream(w, true);
        emit sgnshowNotify(tr("video disconnected"));
        StartReconnect(w, reconnecting ? retry.attempts : 0);
        break;
    }
    default: break;
    }
}

void QRealMonitorWnd::SetReconnectClock(std::function<qint64()> clock)
{
    if (clock)
        m_clock = std::move(clock);
}

void QRealMonitorWnd::StartReconnect(int window, int attempts)
{
    const RealWndInfo* info = Real(window);
    if (!info || info->strCameraId.isEmpty())
        return;
    m_reconnect.Attempted(window, attempts, m_clock());
    m_pSmartWnd->SetWndText(window, tr("video disconnected, reconnecting..."));
    QBX_INFO("videownd", "window %d: the stream of %s dropped, reconnecting", window,
             info->strCameraId.toUtf8().constData());
    if (!m_reconnectTimer->isActive())
        m_reconnectTimer->start();
}

void QRealMonitorWnd::RunDueReconnects()
{
    const qint64 now = m_clock();
    for (int w : m_reconnect.Due(now)) {
        RealWndInfo* info = Real(w);
        if (!info || info->strCameraId.isEmpty() || !m_pLive) {
            m_reconnect.Stop(w);
            continue;
        }
        const int attempts = m_reconnect.Attempts(w) + 1;
        const QByteArray id = info->strCameraId.toUtf8();
        if (info->nOpenFlag == 1 && !HasLiveRight(id)) {
            // The right went while the window waited: it stays closed.
            m_reconnect.Stop(w);
            CloseStream(w, false);
            m_pSmartWnd->SetWndText(w, tr("No device right"));
            continue;
        }
        QBX_INFO("videownd", "window %d: reconnect attempt %d of %s", w, attempts, id.constData());
        const int rc = ReOpen(w, info->nOpenFlag);
        m_reconnect.Attempted(w, attempts, now);
        if (rc != 0)
            m_pSmartWnd->SetWndText(w, tr("video disconnected, reconnecting..."));
    }
    if (m_reconnect.Empty())
        m_reconnectTimer->stop();
}

void QRealMonitorWnd::SetStallTimeout(int ms)
{
    m_nStallMs = ms > 0 ? ms : 0;
    if (m_nStallMs == 0)
        m_stallTimer->stop();
    else if (!m_watches.empty())
        m_stallTimer->start();
}

bool QRealMonitorWnd::IsStalled(int window) const
{
    const RealWndInfo* info = Real(window);
    if (!info || info->nLiveSession <= 0)
        return false;
    auto it = m_watches.find(info->nLiveSession);
    return it != m_watches.end() && it->second->stalled;
}

int QRealMonitorWnd::ShownFps(int window) const
{
    const RealWndInfo* info = Real(window);
    if (!info || info->nPort <= 0 || IsStalled(window))
        return 0;
    auto it = m_fps.find(info->nPort);
    return it == m_fps.end() ? 0 : it->second.shown;
}

void QRealMonitorWnd::CheckStalls()
{
    const qint64 now = m_clock();
    for (int w = 0; w < m_infos.size(); ++w) {
        const RealWndInfo* info = Real(w);
        auto it = info->nLiveSession > 0 ? m_watches.find(info->nLiveSession) : m_watches.end();
        if (it == m_watches.end())
            continue;
        LiveDataWatch& watch = *it->second;
        const uint64_t bytes = watch.Bytes();
        if (bytes != watch.seenBytes) {
            watch.seenBytes = bytes;
            watch.lastDataAt = now;
            if (watch.stalled) {
                // The server answers again before the attempt: the stream goes on.
                watch.stalled = false;
                m_reconnect.Stop(w);
                m_pSmartWnd->SetWndText(w, QString());
                QBX_INFO("videownd", "window %d: data of %s come again", w, info->strCameraId.toUtf8().constData());
            }
            continue;
        }
        if (!watch.stalled && m_nStallMs > 0 && now - watch.lastDataAt >= m_nStallMs)
            OnStall(w);
    }
    if (m_watches.empty())
        m_stallTimer->stop();
}

void QRealMonitorWnd::OnStall(int window)
{
    RealWndInfo* info = Real(window);
    auto it = m_watches.find(info->nLiveSession);
    it->second->stalled = true;
    QBX_INFO("videownd", "window %d: no data of %s for %d ms, reconnecting", window,
             info->strCameraId.toUtf8().constData(), int(m_clock() - it->second->lastDataAt));
    m_pSmartWnd->SetWndText(window, tr("No data, reconnecting..."));
    // The frozen picture shows a frame rate of 0 until the stream is opened again.
    if (info->nPort > 0)
        m_fps[info->nPort] = FpsCount();
    if (QWidget* surface = m_pSmartWnd->GetWndHandle(window)) {
        surface->update();
        for (QWidget* child : surface->findChildren<QWidget*>())
            child->update();
    }
    // A window already waiting for its next attempt keeps the back-off it reached.
    if (!m_reconnect.Has(window))
        m_reconnect.Attempted(window, 0, m_clock());
    if (!m_reconnectTimer->isActive())
        m_reconnectTimer->start();
}

} // namespace Wyn
