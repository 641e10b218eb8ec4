// The live window grid's options, the rights check and the combined
// preview opening.
#include <QDateTime>
#include <QPainter>

#include "components/RealStream/IRealStreamComponent.h"
#include "components/Render/IRenderComponent.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "hub/ComponentResult.h"
#include "qbx/DPrintLog.h"
#include "ui/VideoWnd/QPtzBtnMgr.h"
#include "components/recordaccess/IRecordAccessComponent.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/RealWndInfo.h"
#include "model/ChannelInfo.h"

namespace Wyn {

namespace {
// Media type the live view asks the server for with its transport.
const int kLiveMediaType = 3;
} // namespace

int QRealMonitorWnd::SetPlayMode(int mode)
{
    if (mode < 1 || mode > 4)
        return -1;
    m_nPlayMode = mode;
    ApplyPlayDelay();
    return 0;
}

int QRealMonitorWnd::SetConnectType(int type)
{
    if (type < 0 || type > 2)
        return -1;
    m_nConnectType = type;
    m_bConnectTypeSet = true;
    if (m_pLive)
        m_pLive->SetDefaultMediaTran(type, kLiveMediaType);
    return 0;
}

int QRealMonitorWnd::SetDelayTime(int ms)
{
    if (ms < 0 || ms > kMaxDelayMs)
        return -1;
    m_nDelayTime = ms;
    if (m_nPlayMode == 4)
        ApplyPlayDelay();
    return 0;
}

int QRealMonitorWnd::PlayDelay() const
{
    switch (m_nPlayMode) {
    case 1: return 0;
    case 2: return kSmoothDelayMs;
    case 4: return m_nDelayTime;
    default: return kPoiseDelayMs;
    }
}

void QRealMonitorWnd::ApplyPlayDelay()
{
    const int delay = PlayDelay();
    for (int i = 0; i < m_infos.size(); ++i) {
        RealWndInfo* info = Real(i);
        info->nPlayMode = m_nPlayMode;
        if (info->nPort <= 0 || !m_pRender)
            continue;
        if (m_pRender->SetPortPlayDelay(info->nPort, delay) != 0) {
            QBX_ERROR("videownd", "Change delay time failed! window %d port %d", i, info->nPort);
            continue;
        }
        info->nDelayTime = delay;
    }
}

int QRealMonitorWnd::SetShowFps(bool on)
{
    m_bShowFps = on;
    m_fps.clear();
    for (int i = 0; i < m_infos.size(); ++i)
        if (Real(i)->nPort > 0)
            QBasePlayWnd::ResetWnd(i, false);
    return 0;
}

int QRealMonitorWnd::SetShowErrorInfo(bool on)
{
    m_bShowErrorInfo = on;
    return 0;
}

QString QRealMonitorWnd::FailText(const QString& text, int code) const
{
    return m_bShowErrorInfo ? QStringLiteral("%1(%2)").arg(text).arg(code) : text;
}

int QRealMonitorWnd::SetRecordMaxTime(int seconds)
{
    m_nRecordMaxTime = seconds > 0 ? seconds : 0;
    if (m_pRecordAccess && m_nRecordMaxTime > 0)
        m_pRecordAccess->SetRecordTime(m_nRecordMaxTime);
    return 0;
}

int QRealMonitorWnd::SetRecordPath(const QString& folder)
{
    if (folder.trimmed().isEmpty())
        return -1;
    m_strRecordPath = folder;
    return 0;
}

int QRealMonitorWnd::SetMultiCastEnable(bool on)
{
    m_bMultiCast = on;
    return 0;
}

int QRealMonitorWnd::SetInstantPlayback(bool on)
{
    m_bInstantPlayback = on;
    return 0;
}

int QRealMonitorWnd::SetPlaybackTime(int seconds)
{
    if (seconds <= 0)
        return -1;
    m_nPlaybackTime = seconds;
    return 0;
}

int QRealMonitorWnd::SetShowLastFrame(bool on)
{
    m_bShowLastFrame = on;
    return 0;
}

int QRealMonitorWnd::CameraFunOf(const EncChannelInfo& channel)
{
    const QString functions = QString::fromStdString(channel.strCameraFunctions).toLower();
    if (channel.nCameraType == 1 || functions.contains(QLatin1String("ptz")))
        return 0;
    if (functions.contains(QLatin1String("fisheye")) || functions.contains(QLatin1String("fish-eye")))
        return 1;
    if (functions.contains(QLatin1String("focus")))
        return 2;
    return 3;
}

void QRealMonitorWnd::TakeOpenOptions(RealWndInfo* info) const
{
    info->nPlayMode = m_nPlayMode;
    info->nDelayTime = PlayDelay();
    info->bMultiCast = m_bMultiCast;
    EncChannelInfo channel;
    const QByteArray id = info->strCameraId.toUtf8();
    const bool known = m_pDeviceInfo && m_pDeviceInfo->GetChnlInfo(id.constData(), &channel) == 0;
    info->nCameraFun = known ? CameraFunOf(channel) : 3;
    info->strTitle = known && !channel.strName.empty() ? QString::fromStdString(channel.strName) : info->strCameraId;
    info->bCompare = known;
    info->strCompareName = known ? QString::fromStdString(channel.strName) : QString();
    info->nCompareNumber = known ? channel.nChannelIndex : 0;
    if (m_bMultiCast && known) {
        info->strMultiCastIp = QString::fromStdString(channel.strMulticastIp);
        info->nMultiCastPort = channel.nMulticastPort;
    }
    info->bInstantPlayback = m_bInstantPlayback;
    info->nPlaybackTime = m_nPlaybackTime;
}

bool QRealMonitorWnd::HasLiveRight(const QByteArray& cameraId) const
{
    if (!m_pDeviceInfo)
        return true;
    return m_pDeviceInfo->IsRight(cameraId.constData(), Zqo::RIGHT_LIVE, Zqo::UNIT_ENCODER);
}

void QRealMonitorWnd::KeepLastFrame(int window)
{
    QWidget* surface = m_pSmartWnd->GetWndHandle(window);
    if (!surface)
        return;
    const QPixmap last = surface->grab();
    m_pSmartWnd->SetWndBackground(window, 0);
    m_pSmartWnd->SetWndPixmap(window, &last, 0, 0, 1.0, 1.0, 0);
}

void QRealMonitorWnd::DrawTitle(const QString& title, QPainter* dc)
{
    if (title.isEmpty() || !dc->device())
        return;
    QFont font = dc->font();
    font.setPixelSize(14);
    dc->setFont(font);
    const QFontMetrics fm(font);
    const QString text = fm.elidedText(title, Qt::ElideRight, dc->device()->width() / 2);
    const int height = fm.height() + 6;
    // In the bottom left corner: the top holds the recording mark, the frame rate and the overlay's counts.
    const QRect box(0, dc->device()->height() - height, fm.horizontalAdvance(text) + 12, height);
    dc->fillRect(box, QColor(0, 0, 0, 150));
    dc->setPen(Qt::white);
    dc->drawText(box.adjusted(6, 0, -6, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
}

void QRealMonitorWnd::DrawFps(int port, QPainter* dc, bool stalled)
{
    FpsCount& c = m_fps[port];
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (c.since == 0)
        c.since = now;
    if (stalled) {
        // Paints of the frozen picture are no frames.
        c = FpsCount();
    } else {
        ++c.frames;
        if (now - c.since >= 1000) {
            c.shown = int(c.frames * 1000 / (now - c.since));
            c.frames = 0;
            c.since = now;
        }
    }
    const QString text = QStringLiteral("%1 fps").arg(c.shown);
    QFont font = dc->font();
    font.setPixelSize(14);
    dc->setFont(font);
    const QRect box = QFontMetrics(font).boundingRect(text).adjusted(-4, -2, 4, 2);
    // In the top right corner: the recording mark holds the top left.
    const int width = dc->device() ? dc->device()->width() : box.width() + 8;
    const QRect at(QPoint(qMax(4, width - box.width() - 4), 4), box.size());
    dc->fillRect(at, QColor(0, 0, 0, 160));
    dc->setPen(Qt::white);
    dc->drawText(at, Qt::AlignCenter, text);
}

int QRealMonitorWnd::OpenVideoEx(const QString& deviceId, int previewSplit, int firstChannel, int manufacturer,
                                 int window, int flag)
{
    const int w = Resolve(window);
    if (!Real(w))
        return COMP_BAD_ARGUMENT;
    if (deviceId.isEmpty() || deviceId.contains(QLatin1Char('$')) || previewSplit < 1 || firstChannel < 0)
        return -1;
    // The combined picture comes on the stream of its first channel.
    const QString channel = QStringLiteral("%1$1$0$%2").arg(deviceId).arg(firstChannel);
    const int rc = OpenVideo(channel, 1, manufacturer, w, flag);
    RealWndInfo* info = Real(w);
    if (!info->strCameraId.isEmpty()) {
        info->bMultiPreview = true;
        info->nPreviewSplit = previewSplit;
        info->nPreviewFirst = firstChannel;
    }
    return rc;
}

int QRealMonitorWnd::ReOpen(int window, int flag)
{
    const RealWndInfo* info = Real(window);
    if (!info)
        return COMP_BAD_ARGUMENT;
    if (info->bMultiPreview)
        return OpenVideoEx(DeviceOf(info->strCameraId), info->nPreviewSplit, info->nPreviewFirst, info->nManufacturer,
                           window, flag);
    return OpenVideo(info->strCameraId, info->nStreamType, info->nManufacturer, window, flag);
}

void QRealMonitorWnd::SetPtzBtnShow(bool on)
{
    m_bPtzBtnShow = on;
    if (m_pPtzBtnMgr)
        PlacePtzBtn(m_pPtzBtnMgr->Wnd());
}

int QRealMonitorWnd::CreatePtzBtnMgr()
{
    if (m_pPtzBtnMgr)
        return -1;
    m_pPtzBtnMgr = new QPtzBtnMgr(m_pSmartWnd);
    connect(m_pPtzBtnMgr, &QPtzBtnMgr::sgnPtzBtnClicked, this, [this](int wnd, bool on) {
        if (RealWndInfo* info = Real(wnd))
            SetPtzMouseSimulate(on, wnd, info->strCameraId);
    });
    connect(this, &QBasePlayWnd::sgnVideoWndIn, this, &QRealMonitorWnd::PlacePtzBtn);
    connect(m_pSmartWnd, &QSmartWnd::sgnSplitChanged, m_pPtzBtnMgr, &QWidget::hide);
    return 0;
}

void QRealMonitorWnd::PlacePtzBtn(int wnd)
{
    if (!m_pPtzBtnMgr)
        return;
    RealWndInfo* info = Real(wnd);
    if (!m_bPtzBtnShow || !info || info->nVideoState != RealWndInfo::VideoShown || info->nCameraFun != 0) {
        m_pPtzBtnMgr->ShowAt(-1, QRect(), false);
        return;
    }
    m_pPtzBtnMgr->ShowAt(wnd, m_pSmartWnd->WndRect(wnd), info->bMouseSimulate);
}

} // namespace Wyn
