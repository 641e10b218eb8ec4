#include "ui/RealMonitor/QInstantPlaybackDlg.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "components/Download/DownloadRecords.h"
#include "components/Download/IDownloadComponent.h"
#include "components/Playback/IPlaybackComponent.h"
#include "components/Render/IRenderComponent.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "hub/IHubComponent.h"
#include "qbx/DPrintLog.h"
#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/VideoWnd/QPBRClickAction.h"
#include "ui/VideoWnd/QTimePlayBackWnd.h"
#include "ui/common/QCommonSkin.h"

namespace Wyn {

namespace {
const char* kLog = "QInstantPlaybackDlg";
} // namespace

QInstantPlaybackDlg::QInstantPlaybackDlg(QWidget* parent) : QBmpDialog(parent)
{
    setObjectName(QStringLiteral("QInstantPlaybackDlg"));
    setWindowFlags(windowFlags() | Qt::Dialog);
    setWindowTitle(QCoreApplication::translate("QObject", "instant playbacking"));
    resize(480, 330);
    SetResizable(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->setSpacing(2);
    auto* top = new QHBoxLayout;
    m_pTitle = new QLabel(this);
    m_pTitle->setObjectName(QStringLiteral("labelTitle"));
    m_pBtnClose = new QPushButton(this);
    m_pBtnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_pBtnClose->setMinimumSize(36, 21);
    m_pBtnClose->setText(QStringLiteral("\u00d7"));
    m_pBtnClose->setToolTip(QCoreApplication::translate("QObject", "Close"));
    top->addWidget(m_pTitle, 1);
    top->addWidget(m_pBtnClose);
    layout->addLayout(top);
    m_pGrid = new QTimePlayBackWnd(this, 1);
    m_pGrid->setObjectName(QStringLiteral("m_pPlayWnd"));
    m_pGrid->SetSplitNum(1);
    m_pGrid->SetTitleBtnsVisible(false);
    layout->addWidget(m_pGrid, 1);
    QString sheet;
    if (QCommon::ReadFileToString(
            QStringLiteral("skin/theme/QRealMonitorCtrl/") + objectName() + QStringLiteral(".qss"), sheet))
        setStyleSheet(sheet);
    m_pMenu = new QPBRClickAction(m_pGrid, this);
    m_pGrid->OnSWRClick(true, m_pMenu);
    connect(m_pGrid, &QTimePlayBackWnd::sgnDownloadRequest, this,
            [this](int) { emit sgnDownloadRequest(m_strCameraId, m_nBegin, m_nEnd); });
    connect(m_pBtnClose, &QPushButton::clicked, this, [this] {
        Stop();
        hide();
        emit sgnClosed();
    });
    hide();
}

QInstantPlaybackDlg::~QInstantPlaybackDlg()
{
    m_downloadListening.Reset();
    if (m_pDownload) {
        for (long id : m_downloads)
            m_pDownload->StopDownload(int(id), 1);
    }
    Stop();
    m_pGrid->UnInit();
}

IDownloadComponent* QInstantPlaybackDlg::HubDownload(const HubComponents& hub)
{
    return hub.get<IDownloadComponent>(HUB_DOWNLOAD);
}

int QInstantPlaybackDlg::Init(IPlaybackComponent* playback, IRenderComponent* render, IDownloadComponent* download,
                              IDeviceInfoComponent* deviceInfo)
{
    if (!playback || !render)
        return -1;
    if (m_pGrid->Init(playback, render) != 0)
        return -1;
    m_pPlayback = playback;
    m_pRender = render;
    m_pDownload = download;
    m_pDeviceInfo = deviceInfo;
    m_pMenu->SetDeviceInfoComponent(deviceInfo);
    return 0;
}

int QInstantPlaybackDlg::Play(const QString& cameraId, qint64 begin, qint64 end)
{
    if (!m_pPlayback || !m_pRender || cameraId.isEmpty() || end <= begin)
        return -1;
    Stop();
    m_strCameraId = cameraId;
    m_nBegin = begin;
    m_nEnd = end;
    std::string channel, device;
    QString title = cameraId;
    const QByteArray id = cameraId.toUtf8();
    if (m_pDeviceInfo && m_pDeviceInfo->GetChnlAndDevName(id.constData(), &channel, &device) == 0)
        title = QString::fromStdString(device) + QStringLiteral(" - ") + QString::fromStdString(channel);
    m_pTitle->setText(title + QStringLiteral("  ") +
                      QDateTime::fromSecsSinceEpoch(begin).toString(QStringLiteral("hh:mm:ss")) +
                      QStringLiteral(" - ") + QDateTime::fromSecsSinceEpoch(end).toString(QStringLiteral("hh:mm:ss")));
    BaseWndInfo info;
    info.strChannelId = cameraId;
    info.nRecordSource = PLAYBACK_SOURCE_CENTRE;
    m_pGrid->SetWndInfo(0, info);
    show();
    raise();
    if (m_pGrid->StartSinglePlay(0, begin, end, 0) != 0) {
        QBX_ERROR(kLog, "instant playback of %s could not start", id.constData());
        return -1;
    }
    BaseWndInfo played;
    if (m_pGrid->GetWndInfo(0, &played) == 0 && played.nPort > 0) {
        m_nMarkPort = played.nPort;
        m_mark = WndMarkState();
        m_mark.instantSession = played.nPort;
        m_pRender->SetPortDrawCallback(played.nPort, &QInstantPlaybackDlg::DrawMark, this);
    }
    return 0;
}

void QInstantPlaybackDlg::Stop()
{
    if (m_nMarkPort > 0 && m_pRender)
        m_pRender->SetPortDrawCallback(m_nMarkPort, nullptr, nullptr);
    m_nMarkPort = 0;
    if (m_pPlayback)
        m_pGrid->StopSinglePlay(0);
}

void QInstantPlaybackDlg::DrawMark(long port, QPainter* dc, void* user)
{
    auto* self = static_cast<QInstantPlaybackDlg*>(user);
    if (!self || !dc || port != self->m_nMarkPort)
        return;
    QRect rect;
    if (self->m_pGrid->GetWndRect(0, &rect, nullptr) != 0 || rect.isEmpty())
        return;
    LiveWndMarks::Draw(dc, QRect(QPoint(0, 0), rect.size()), port, self->m_mark, QDateTime::currentSecsSinceEpoch());
}

int QInstantPlaybackDlg::Download(const QString& folder)
{
    if (!m_pDownload || m_strCameraId.isEmpty() || m_nEnd <= m_nBegin)
        return -1;
    if (!QDir().mkpath(folder)) {
        QBX_ERROR(kLog, "download folder cannot be made");
        return -6;
    }
    const QByteArray id = m_strCameraId.toUtf8();
    std::string channel, device;
    if (!m_pDeviceInfo || m_pDeviceInfo->GetChnlAndDevName(id.constData(), &channel, &device) != 0)
        channel = id.toStdString();
    DeviceInfo dev;
    int manufacturer = 0;
    if (m_pDeviceInfo && m_pDeviceInfo->GetChnlDeviceInfo(id.constData(), &dev) == 0)
        manufacturer = QString::fromStdString(dev.strManufacturer).toInt();
    char name[260] = {};
    MakeDownloadFileName(name, sizeof name, device.c_str(), channel.c_str(), m_nBegin, m_nEnd, "0", "ts");
    const QString path = QDir(folder).filePath(QString::fromUtf8(name));
    const QByteArray file = path.toUtf8();
    if (!m_downloadListening.Through(m_pDownload))
        m_downloadListening = ListenWithFlag(m_pDownload, static_cast<IDownloadListener*>(this), 0);
    const int rc =
        m_pDownload->DownloadCenterStreamByTime(id.constData(), m_nBegin, m_nEnd, file.constData(), 0, manufacturer,
                                                this, 0, 0, channel.c_str(), device.c_str(), 0);
    if (rc < 0) {
        QBX_ERROR(kLog, "download of %s refused: %d", id.constData(), rc);
        emit sgnNotice(QCoreApplication::translate("QObject", "Download failed"));
        return rc;
    }
    m_downloads.insert(rc);
    m_strLastPath = path;
    emit sgnNotice(QCoreApplication::translate("QObject", "Start download") + QStringLiteral(": ") + path);
    return rc;
}

// Reports come on the download component's threads; the dialog takes them on its own.
int QInstantPlaybackDlg::OnDownloadResult(int result, int, long id, IDownloadListener*)
{
    if (result < 0) {
        QPointer<QInstantPlaybackDlg> self(this);
        QMetaObject::invokeMethod(
            this,
            [self, id] {
                if (self)
                    self->DownloadDone(id, false, QCoreApplication::translate("QObject", "Download failed"));
            },
            Qt::QueuedConnection);
    }
    return 0;
}

int QInstantPlaybackDlg::OnFileDownloadFinish(int result, std::string path, uint64_t, int64_t, int64_t, long id,
                                              IDownloadListener*, int)
{
    const QString text = result == 0 ? QCoreApplication::translate("QObject", "Download finished") +
                                           QStringLiteral(": ") + QString::fromStdString(path)
                                     : QCoreApplication::translate("QObject", "Download failed");
    QPointer<QInstantPlaybackDlg> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, id, ok = result == 0, text] {
            if (self)
                self->DownloadDone(id, ok, text);
        },
        Qt::QueuedConnection);
    return 0;
}

void QInstantPlaybackDlg::DownloadDone(long id, bool, const QString& text)
{
    if (!m_downloads.erase(id))
        return;
    emit sgnNotice(text);
}

} // namespace Wyn
