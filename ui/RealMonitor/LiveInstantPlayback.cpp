#include "ui/RealMonitor/LiveInstantPlayback.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

#include "qbx/DPrintLog.h"
#include "ui/RealMonitor/QInstantPlaybackDlg.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"

namespace Wyn {

namespace {
const char* kLog = "QRealMonitorCtrl";
const char* kObjectName = "liveInstantPlayback";
} // namespace

LiveInstantPlayback::LiveInstantPlayback(QWidget* dialogParent, QRealMonitorWnd* grid)
    : QObject(dialogParent), m_pDialogParent(dialogParent), m_pGrid(grid)
{
    setObjectName(QLatin1String(kObjectName));
}

LiveInstantPlayback* LiveInstantPlayback::Of(QObject* module)
{
    return module ? module->findChild<LiveInstantPlayback*>(QLatin1String(kObjectName), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

int LiveInstantPlayback::SetComponents(IPlaybackComponent* playback, IDownloadComponent* download)
{
    if (!m_pGrid || !playback)
        return -1;
    m_pPlayback = playback;
    m_pDownload = download;
    return 0;
}

void LiveInstantPlayback::Play(int wnd, const QString& cameraId, int seconds, IRenderComponent* render,
                               IDeviceInfoComponent* deviceInfo)
{
    if (!m_pGrid || !m_pPlayback || !render || cameraId.isEmpty() || seconds <= 0)
        return;
    if (!m_pDlg) {
        m_pDlg = new QInstantPlaybackDlg(m_pDialogParent);
        if (m_pDlg->Init(m_pPlayback, render, m_pDownload, deviceInfo) != 0) {
            delete m_pDlg;
            m_pDlg = nullptr;
            return;
        }
        connect(m_pDlg, &QInstantPlaybackDlg::sgnDownloadRequest, this, &LiveInstantPlayback::Download);
        connect(m_pDlg, &QInstantPlaybackDlg::sgnNotice, this, &LiveInstantPlayback::sgnNotice);
        connect(m_pDlg, &QInstantPlaybackDlg::sgnClosed, this, [this] { MarkWnd(-1); });
    }
    const qint64 end = QDateTime::currentSecsSinceEpoch();
    QBX_INFO(kLog, "instant playback of window %d: %s, %d s", wnd, cameraId.toUtf8().constData(), seconds);
    const bool played = m_pDlg->Play(cameraId, end - seconds, end) == 0;
    MarkWnd(played ? wnd : -1);
    if (!played)
        emit sgnNotice(QCoreApplication::translate("QObject", "Playback failed"));
}

void LiveInstantPlayback::MarkWnd(int wnd)
{
    if (m_pGrid && m_nMarkedWnd >= 0)
        m_pGrid->MarkInstantPlayback(m_nMarkedWnd, false);
    m_nMarkedWnd = m_pGrid && wnd >= 0 && m_pGrid->MarkInstantPlayback(wnd, true) == 0 ? wnd : -1;
}

void LiveInstantPlayback::Download(const QString& cameraId, qint64 begin, qint64 end)
{
    if (!m_pDlg || cameraId.isEmpty() || cameraId != m_pDlg->ChannelId() || end <= begin)
        return;
    if (!m_pDownload) {
        emit sgnNotice(QCoreApplication::translate("QObject", "Download failed"));
        return;
    }
    const QString folder = m_pGrid && !m_pGrid->RecordPath().isEmpty()
                               ? m_pGrid->RecordPath()
                               : QDir::currentPath() + QStringLiteral("/Download");
    m_pDlg->Download(folder);
}

void LiveInstantPlayback::Release()
{
    MarkWnd(-1);
    delete m_pDlg;
    m_pDlg = nullptr;
    m_pPlayback = nullptr;
    m_pDownload = nullptr;
}

} // namespace Wyn
