#include "ui/playbackdlg/QDownloadByDlg.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTabWidget>
#include <QVBoxLayout>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/common/QCommonSkin.h"
#include "ui/playbackdlg/QDownloadByFileWnd.h"
#include "ui/playbackdlg/QDownloadByTimeWnd.h"

namespace Wyn {

QDownloadByDlg::QDownloadByDlg(QWidget* parent) : QBmpDialog(parent)
{
    setObjectName("QDownloadByDlg");
    resize(480, 587);
    setWindowTitle(QCoreApplication::translate("QDownloadByDlg", "QDownloadByDlg"));
    auto* column = new QVBoxLayout(this);
    column->setObjectName("verticalLayout");
    column->setSpacing(0);
    const QMargins m = column->contentsMargins();
    column->setContentsMargins(m.left(), 0, m.right(), m.bottom());
    column->addItem(new QSpacerItem(20, 3, QSizePolicy::Minimum, QSizePolicy::Fixed));
    // The title row stands on the skin's title band.
    auto* titleBar = new QWidget(this);
    titleBar->setObjectName("m_wgtTitle");
    titleBar->setAttribute(Qt::WA_StyledBackground, true);
    titleBar->setStyleSheet(
        "QWidget#m_wgtTitle { background-color: #31507a; } QLabel { color: #ffffff; background: transparent; }");
    auto* title = new QHBoxLayout(titleBar);
    title->setObjectName("horizontalLayout");
    title->setContentsMargins(0, 0, 0, 0);
    title->setSpacing(0);
    title->addItem(new QSpacerItem(5, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    labelvideodownload = new QLabel(QCoreApplication::translate("QDownloadByDlg", "video download"), this);
    labelvideodownload->setObjectName("labelvideodownload");
    title->addWidget(labelvideodownload);
    title->addItem(new QSpacerItem(12, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    labelChannel = new QLabel(this);
    labelChannel->setObjectName("labelChannel");
    title->addWidget(labelChannel);
    title->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName("m_btnClose");
    m_btnClose->setFixedSize(36, 23);
    title->addWidget(m_btnClose);
    title->addItem(new QSpacerItem(5, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    column->addWidget(titleBar);
    column->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    tabWidget = new QTabWidget(this);
    tabWidget->setObjectName("tabWidget");
    tabWidget->setAcceptDrops(true);
    column->addWidget(tabWidget);
    setWindowFlags(windowFlags() | Qt::Dialog);

    m_pByFileWnd = new QDownloadByFileWnd(this);
    m_pByTimeWnd = new QDownloadByTimeWnd(this);
    connect(m_pByFileWnd, &QDownloadByFileWnd::sgnDiskSpaceSizeChanged, m_pByTimeWnd,
            &QDownloadByTimeWnd::OnDiskSpaceChangedNotify);
    tabWidget->insertTab(0, m_pByFileWnd, tr("DownloadByFile"));
    tabWidget->setCurrentIndex(0);
    tabWidget->insertTab(1, m_pByTimeWnd, tr("DownloadByTime"));
    connect(tabWidget, &QTabWidget::currentChanged, this, &QDownloadByDlg::OnTabChanged);
    connect(m_btnClose, &QPushButton::clicked, this, &QDownloadByDlg::OnClose);

    // Polished first, so that the skin reaches the children already polished under the console's sheet.
    QCommon::LoadSkin(this, QStringLiteral("QPlayBackCtrl"));
    // The rows of the time tab under this sheet may need more than the form's width: the dialog grows to them.
    m_pByTimeWnd->FitRows();
    setMinimumWidth(qMax(minimumWidth(), layout()->totalMinimumSize().width()));
}

QDownloadByDlg::~QDownloadByDlg() = default;

int QDownloadByDlg::SetComponents(IDownloadComponent* download, IDeviceInfoComponent* deviceInfo,
                                  IOprLogHandleComponent* oprLog)
{
    if (!m_pByFileWnd || !m_pByTimeWnd || !oprLog)
        return -1;
    m_pDeviceInfo = deviceInfo;
    m_pByFileWnd->Init(download, deviceInfo, oprLog);
    m_pByTimeWnd->Init(download, deviceInfo, oprLog);
    m_pByFileWnd->SetPlayBackCtrl(parent());
    m_pByTimeWnd->SetPlayBackCtrl(parent());
    return 0;
}

int QDownloadByDlg::SetWndInfo(const BaseWndInfo* info)
{
    if (!info || !m_pByFileWnd || !m_pByTimeWnd)
        return -1;
    m_pByFileWnd->SetRecordInfo(info);
    m_pByTimeWnd->SetRecordInfo(info);
    ChannelInfo channel;
    const std::string id = info->strChannelId.toStdString();
    if (m_pDeviceInfo && !id.empty() && m_pDeviceInfo->GetChnlBaseInfo(id.c_str(), &channel) == 0 &&
        !channel.strName.empty())
        labelChannel->setText(QString::fromStdString(channel.strName));
    else
        labelChannel->setText(info->strChannelId);
    return 0;
}

void QDownloadByDlg::SetTimeBounds(int64_t lower, int64_t upper)
{
    if (m_pByTimeWnd)
        m_pByTimeWnd->SetTimeBounds(uint64_t(lower), uint64_t(upper));
}

void QDownloadByDlg::ShowTimeRange(const QDateTime& begin, const QDateTime& end)
{
    if (!m_pByTimeWnd)
        return;
    tabWidget->setCurrentIndex(1);
    m_pByTimeWnd->SetRecordCutTime(begin, end);
}

void QDownloadByDlg::SetDownloadDate(int year, int month, int day)
{
    if (m_pByTimeWnd)
        m_pByTimeWnd->SetQueryDate(year, month, day);
}

int QDownloadByDlg::ClearChannelFiles(const QString& channelId)
{
    if (channelId.isEmpty() || !m_pByFileWnd)
        return -1;
    m_pByFileWnd->ClearChannelRecords(channelId);
    return 0;
}

void QDownloadByDlg::UpdateDownloadState(const QString& channelId, long downloadId, int rowKey, int progress, int state)
{
    if (channelId.isEmpty())
        return;
    if (m_pByFileWnd)
        m_pByFileWnd->UpdateDownloadState(channelId, rowKey, progress, state);
    if (m_pByTimeWnd)
        m_pByTimeWnd->UpdateDownloadState(int(downloadId), progress, state);
}

void QDownloadByDlg::ClearTimeDownloadId(long downloadId)
{
    if (m_pByTimeWnd)
        m_pByTimeWnd->ForgetDownloadId(int(downloadId));
}

void QDownloadByDlg::ResetDownload(long downloadId)
{
    if (m_pByTimeWnd)
        m_pByTimeWnd->OnDownloadedRemoved(int(downloadId));
    if (m_pByFileWnd)
        m_pByFileWnd->OnDownloadedRemoved(int(downloadId));
}

void QDownloadByDlg::ReplaceDownloadId(int oldId, int newId)
{
    if (m_pByTimeWnd)
        m_pByTimeWnd->ReplaceDownloadId(oldId, newId);
}

void QDownloadByDlg::OnTabChanged(int nIndex)
{
    if (nIndex == 0) {
        m_pByFileWnd->show();
        m_pByTimeWnd->hide();
    } else if (nIndex == 1) {
        m_pByFileWnd->hide();
        m_pByTimeWnd->show();
    }
}

void QDownloadByDlg::OnClose()
{
    done(0);
}

void QDownloadByDlg::hideEvent(QHideEvent* event)
{
    if (m_pByTimeWnd)
        m_pByTimeWnd->SaveRows();
    emit sgnDlgClose();
    event->accept();
}

} // namespace Wyn
