// The task editor's preview window: the tree menu that opens a channel in it, and the
// organisation changes that reopen or close it.
#include "ui/task/QTaskSetDlg.h"

#include <QMenu>
#include <cstdlib>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/TreeItem.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/RealWndInfo.h"
#include "ui/task/QTaskSetMenu.h"
#include "ui/task/TaskEditRules.h"

namespace Wyn {

bool QTaskSetDlg::PrepareTreeMenu(TreeItem* item, QWidget* tree)
{
    if (!item || !tree || tree != m_pDevTreeCtrl || !item->IsChannel())
        return false;
    if (item->GetStatus() == 0) {
        m_pOpenMenu->menuAction()->setEnabled(false);
        m_actClose->setEnabled(false);
        return true;
    }
    m_strMenuChannel = item->GetId().toStdString();
    const bool playing = PreviewPlays(m_strMenuChannel, 0);
    m_pOpenMenu->menuAction()->setEnabled(!playing);
    m_actClose->setEnabled(playing);
    m_actOpenSub->setEnabled(!m_bInstantPlayback);
    m_actOpenThree->setEnabled(!m_bInstantPlayback);
    return true;
}

void QTaskSetDlg::OnPopRCTreeMenu(TreeItem* item, QWidget* tree)
{
    if (PrepareTreeMenu(item, tree))
        m_pTreeMenu->exec(QCursor::pos());
}

void QTaskSetDlg::OnWndClick(int wnd, int, int)
{
    RealWndInfo info;
    if (m_pRealMonitorWnd->GetWndInfo(wnd, &info) != 0 || info.nVideoState == RealWndInfo::VideoIdle ||
        info.strCameraId.isEmpty())
        return;
    m_pDevTreeCtrl->LocateItem(info.strCameraId.toStdString());
}

bool QTaskSetDlg::PreviewPlaying() const
{
    RealWndInfo info;
    int focus = 0;
    if (m_pRealMonitorWnd->GetFocusWnd(&focus, nullptr) != 0 || m_pRealMonitorWnd->GetWndInfo(focus, &info) != 0)
        return false;
    return info.nVideoState != RealWndInfo::VideoIdle && info.nVideoState != RealWndInfo::VideoFailed;
}

bool QTaskSetDlg::PreviewPlays(const std::string& channelId, int streamType) const
{
    RealWndInfo info;
    if (m_pRealMonitorWnd->GetWndInfo(0, &info) != 0 || info.strCameraId.toStdString() != channelId)
        return false;
    if (info.nVideoState == RealWndInfo::VideoIdle || info.nVideoState == RealWndInfo::VideoFailed)
        return false;
    return streamType == 0 || info.nStreamType == streamType;
}

bool QTaskSetDlg::OpenPreview(const std::string& channelId, int streamType)
{
    DeviceInfo device;
    if (!m_pDeviceInfo || m_pDeviceInfo->GetChnlDeviceInfo(channelId.c_str(), &device) != 0)
        return false;
    m_pRealMonitorWnd->SetInstantPlaybackEnable(m_bInstantPlayback);
    m_pRealMonitorWnd->OpenVideo(QString::fromStdString(channelId), streamType,
                                 std::atoi(device.strManufacturer.c_str()), -1, 1);
    m_strPreviewChannel = channelId;
    return true;
}

void QTaskSetDlg::OnTaskMenuOpenVideo()
{
    if (m_strMenuChannel.empty())
        return;
    if (m_strMenuChannel != m_strPreviewChannel || !PreviewPlaying())
        OpenPreview(m_strMenuChannel, 1);
}

void QTaskSetDlg::OpenMenuChannelStream(int streamType)
{
    if (m_strMenuChannel.empty())
        return;
    const int streams = UnitStreams(m_strMenuChannel);
    if (streams < streamType) {
        ShowRefusal(streamType == 2 ? tr("This device has no AssisStream!") : tr("This device has no ThirdStream!"));
        return;
    }
    if (m_strMenuChannel != m_strPreviewChannel || !PreviewPlays(m_strMenuChannel, streamType) || !PreviewPlaying())
        OpenPreview(m_strMenuChannel, streamType);
}

void QTaskSetDlg::OnTaskMenuOpenVideoBySub()
{
    OpenMenuChannelStream(2);
}

void QTaskSetDlg::OnTaskMenuOpenVideoByThree()
{
    OpenMenuChannelStream(3);
}

void QTaskSetDlg::OnTaskMenuCloseVideo()
{
    m_pRealMonitorWnd->CloseVideoByWnd(0);
}

int QTaskSetDlg::OnDevStatusChange(const char* devId, int kind)
{
    if (kind != 1 || !m_pDeviceInfo || !devId)
        return 0;
    int status = 0;
    m_pDeviceInfo->GetDeviceStatus(devId, &status);
    if (status == 0 || status == 2)
        m_pRealMonitorWnd->OnDeviceOffline(QString::fromUtf8(devId), 0);
    else if (status == 1)
        m_pRealMonitorWnd->ReOpenDeviceVideo(QString::fromUtf8(devId));
    return 0;
}

int QTaskSetDlg::OnDeviceChange(const char* devId, int operation)
{
    if (!devId || !*devId || operation == 0)
        return -1;
    if (operation == 1)
        RemoveChannels(devId);
    RealWndInfo info;
    if (m_pRealMonitorWnd->GetWndInfo(0, &info) != 0 || info.strCameraId.isEmpty() ||
        TaskEditRules::DeviceIdOfChannel(info.strCameraId.toStdString()) != devId)
        return -1;
    const std::string channelId = info.strCameraId.toStdString();
    if (operation == 1) {
        if (info.nVideoState == RealWndInfo::VideoShown)
            m_pRealMonitorWnd->CloseVideoByWnd(0);
        return 0;
    }
    if (operation != 2)
        return 0;
    if (!m_pDeviceInfo || !m_pDeviceInfo->IsExist(channelId.c_str(), 0)) {
        m_pRealMonitorWnd->CloseVideoByWnd(0);
        return 0;
    }
    if (PreviewNeedsReopen(info))
        ReopenPreview(info);
    return 0;
}

bool QTaskSetDlg::PreviewNeedsReopen(const RealWndInfo& info) const
{
    const std::string channelId = info.strCameraId.toStdString();
    if (UnitStreams(channelId) < info.nStreamType)
        return true;
    // SetInstantPlaybackEnable marks the window's stream as locked.
    if (!info.bStreamLocked)
        return false;
    ChannelInfo channel;
    DeviceInfo device;
    if (m_pDeviceInfo->GetChnlBaseInfo(channelId.c_str(), &channel) != 0 ||
        m_pDeviceInfo->GetChnlDeviceInfo(channelId.c_str(), &device) != 0)
        return true;
    const QString title = channel.strName.empty() ? info.strCameraId : QString::fromStdString(channel.strName);
    return title != info.strTitle || std::atoi(device.strManufacturer.c_str()) != info.nManufacturer;
}

void QTaskSetDlg::ReopenPreview(const RealWndInfo& info)
{
    const RealWndInfo former = info; // closing clears the window's record
    // The device's current number, so a changed one is not reopened again at every change.
    int number = former.nManufacturer;
    DeviceInfo device;
    if (m_pDeviceInfo->GetChnlDeviceInfo(former.strCameraId.toUtf8().constData(), &device) == 0)
        number = std::atoi(device.strManufacturer.c_str());
    m_pRealMonitorWnd->CloseVideoByWnd(0);
    m_pRealMonitorWnd->OpenVideo(former.strCameraId, 1, number, 0, former.nOpenFlag);
}

int QTaskSetDlg::OnGrantChange()
{
    if (!m_pDevTreeCtrl || !m_pDeviceInfo)
        return -1;
    m_pRealMonitorWnd->CloseAllVideo(1);
    if (!m_pDevTreeCtrl->IsTreeLoaded() || !m_pDeviceInfo->IsGroupLoaded()) {
        m_pRealMonitorWnd->ReOpenAllVideo(true);
        return 0;
    }
    // Only the live channels the organisation still has come back, as they were opened.
    for (int w = 0; w < kMaxWindows; ++w) {
        RealWndInfo info;
        if (m_pRealMonitorWnd->GetWndInfo(w, &info) != 0 || info.strCameraId.isEmpty() || info.nKind != 1)
            continue;
        const std::string id = info.strCameraId.toStdString();
        if (m_pDeviceInfo->IsExist(id.c_str(), 0))
            m_pRealMonitorWnd->OpenVideo(info.strCameraId, info.nStreamType, info.nManufacturer, w, info.nOpenFlag);
        else
            m_pRealMonitorWnd->CloseVideoByWnd(w); // forgets the channel, so no later reopen brings it back
    }
    RemoveChannels(nullptr);
    return 0;
}

int QTaskSetDlg::OnGroupChange(int kind, const QString& depCode)
{
    if ((kind != 1 && kind != 2) || depCode.startsWith(QLatin1String("001")))
        return 0;
    if (!m_pDevTreeCtrl->IsTreeLoaded() || !m_pDeviceInfo || !m_pDeviceInfo->IsGroupLoaded())
        return 0;
    RemoveChannels(nullptr);
    RealWndInfo info;
    if (m_pRealMonitorWnd->GetWndInfo(0, &info) == 0 && info.nVideoState == RealWndInfo::VideoShown &&
        !info.strCameraId.isEmpty() && !m_pDeviceInfo->IsExist(info.strCameraId.toStdString().c_str(), 0))
        m_pRealMonitorWnd->CloseVideoByWnd(0);
    return 0;
}

} // namespace Wyn
