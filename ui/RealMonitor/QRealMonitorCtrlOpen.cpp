// Opening live video: trees, tasks, the tree's stream menu, shares, previews.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include "ui/RealMonitor/QTaskListener.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "hub/ModuleRegistry.h"
#include "qbx/DPrintLog.h"
#include "ui/DeviceTree/QDevTreeRClickAction.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/QFavouriteAddWnd.h"
#include "ui/DeviceTree/TreeItem.h"
#include "ui/RealMonitor/QMultiVideoPreview.h"
#include "ui/RealMonitor/QRealMonitorBar.h"
#include "ui/RealMonitor/LiveStreamPolicy.h"
#include "ui/RealMonitor/LiveViewPrompts.h"
#include "ui/RealMonitor/QRealMonitorCtrl.h"
#include "ui/RealMonitor/StreamPolicy.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/RealWndInfo.h"
#include "model/ChannelInfo.h"
#include "ui/common/QChannelId.h"

namespace Wyn {

namespace {
const char* kLog = "QRealMonitorCtrl";
int ManufacturerCode(const char* text)
{
    return QString::fromUtf8(text).trimmed().toInt();
}

// The history tree takes the current item of the organisation or favourites tree shown.
void AddSelectionToHistory(QDeviceTreeWnd* history, QDeviceTreeWnd* shown)
{
    if (!history)
        return;
    std::vector<TreeItem*> items;
    if (shown && shown->GetCurrentItem())
        items.push_back(shown->GetCurrentItem());
    history->UpdateHistory(items);
}
} // namespace

void QRealMonitorCtrl::OnTreeItemDbClicked(TreeItem* item, QWidget* tree)
{
    const QString blocked = m_tasks.BlockingText();
    if (!blocked.isEmpty()) {
        m_prompts->ShowMessage(blocked);
        return;
    }
    if (!item || !tree || !m_pPlayerWnd)
        return;
    m_pPlayerWnd->SetTaskRunning(false);
    if (tree != m_pOrgTree && tree != favTree && tree != hisTree)
        return;
    int index = -1;
    if (m_pPlayerWnd->GetFocusWnd(&index, nullptr) != 0 || index < 0)
        return;
    if (m_tasks.RunningTaskId() > 0)
        return;
    const QList<TreeItem*> opened = LiveStreamPolicy(m_pDeviceInfo)
                                        .OpenTreeItem(m_pPlayerWnd, item, &index, m_bAutoAdapt, m_nStreamType,
                                                      [this](const QString& text) { ShowNotifyDlg(text); });
    if (!opened.isEmpty() && tree != hisTree && hisTree)
        hisTree->UpdateHistory(std::vector<TreeItem*>(opened.begin(), opened.end()));
}

void QRealMonitorCtrl::OnItemDrag(TreeItem* item, int x, int y, QWidget* tree)
{
    QWidget* visible = treePage == 0 ? m_pOrgTree : treePage == 1 ? favTree : hisTree;
    if (tree != visible)
        return;
    const QString blocked = m_tasks.BlockingText();
    if (!blocked.isEmpty()) {
        m_prompts->ShowMessage(blocked);
        return;
    }
    if (!item || !tree || !m_pPlayerWnd)
        return;
    m_pPlayerWnd->SetTaskRunning(false);
    if (tree != m_pOrgTree && tree != favTree && tree != hisTree)
        return;
    // The tree gives the drop's screen point; the windows are the grid's.
    const QPoint local = m_pPlayerWnd->SmartWnd()->mapFromGlobal(QPoint(x, y));
    if (m_pPlayerWnd->SetFocusWndByPoint(local.x(), local.y()) != 0)
        return;
    int index = -1;
    if (m_pPlayerWnd->GetFocusWnd(&index, nullptr) != 0 || index < 0)
        return;
    if (m_tasks.RunningTaskId() > 0)
        return;
    const QList<TreeItem*> opened = LiveStreamPolicy(m_pDeviceInfo)
                                        .OpenTreeItem(m_pPlayerWnd, item, &index, m_bAutoAdapt, m_nStreamType,
                                                      [this](const QString& text) { ShowNotifyDlg(text); });
    if (!opened.isEmpty() && tree != hisTree && hisTree)
        hisTree->UpdateHistory(std::vector<TreeItem*>(opened.begin(), opened.end()));
}

void QRealMonitorCtrl::OnOpenVideo(QString cameraId, int streamType, int wnd)
{
    if (!m_pPlayerWnd || !m_pDeviceInfo || wnd < 0 || wnd > 64 || !taskComponent || !taskListener)
        return;
    DeviceInfo device;
    int count = 0;
    if (!LiveStreamPolicy(m_pDeviceInfo).ReadStreamCount(cameraId, &device, &count)) {
        QBX_ERROR(kLog, "OnOpenVideo: channel %s is not in the organisation", cameraId.toUtf8().constData());
        m_pPlayerWnd->CloseVideoByWnd(wnd);
        m_pPlayerWnd->QBasePlayWnd::ResetWnd(wnd, true);
        m_pPlayerWnd->ResetWnd(wnd, QCoreApplication::translate("QRealMonitorWnd", "device delete..."));
        return;
    }
    const int type = StreamPolicy::TaskOpen(streamType, count);
    m_pPlayerWnd->OpenVideo(cameraId, type, ManufacturerCode(device.strManufacturer.c_str()), wnd, 1);
    m_tasks.FollowRunningTask();
}

void QRealMonitorCtrl::OnOpenMainStream(QString cameraId)
{
    if (!m_pPlayerWnd || cameraId.isEmpty())
        return;
    int index = -1;
    m_pPlayerWnd->GetFocusWnd(&index, nullptr);
    OnOpenVideo(cameraId, 1, index);
    AddSelectionToHistory(hisTree, treePage == 0 ? m_pOrgTree : treePage == 1 ? favTree : nullptr);
}

void QRealMonitorCtrl::OnOpenAssistStream(QString cameraId)
{
    if (!m_pPlayerWnd || cameraId.isEmpty())
        return;
    DeviceInfo device;
    int count = 0;
    if (!LiveStreamPolicy(m_pDeviceInfo).ReadStreamCount(cameraId, &device, &count))
        return;
    if (count < 2) {
        m_prompts->ShowMessage(QCoreApplication::translate("QRealMonitorCtrl", "This device has no AssisStream!"));
        return;
    }
    int index = -1;
    m_pPlayerWnd->GetFocusWnd(&index, nullptr);
    OnOpenVideo(cameraId, 2, index);
    AddSelectionToHistory(hisTree, treePage == 0 ? m_pOrgTree : treePage == 1 ? favTree : nullptr);
}

void QRealMonitorCtrl::OnOpenThirdStream(QString cameraId)
{
    if (!m_pPlayerWnd || cameraId.isEmpty())
        return;
    DeviceInfo device;
    int count = 0;
    if (!LiveStreamPolicy(m_pDeviceInfo).ReadStreamCount(cameraId, &device, &count))
        return;
    if (count != 3) {
        m_prompts->ShowMessage(QCoreApplication::translate("QRealMonitorCtrl", "This device has no third stream!"));
        return;
    }
    int index = -1;
    m_pPlayerWnd->GetFocusWnd(&index, nullptr);
    OnOpenVideo(cameraId, 3, index);
    AddSelectionToHistory(hisTree, treePage == 0 ? m_pOrgTree : treePage == 1 ? favTree : nullptr);
}

void QRealMonitorCtrl::OnTreeItemRClicked(TreeItem* item, QWidget* tree)
{
    if (!item || !tree || !m_pOrgTree || !hisTree || !m_pRClickAction || item->IsTypeUnset())
        return;
    if (tree != m_pOrgTree && tree != hisTree)
        return;
    if (item->GetTypeMask().Test(KIND_VIDEO_CHANNEL))
        m_pRClickAction->SetFavouriteItems({item});
}

void QRealMonitorCtrl::OnOpenShareVideoByChannelID(QStringList channelIds, QWidget* source)
{
    if (!m_pPlayerWnd || channelIds.isEmpty() || source != this)
        return;
    if (m_tasks.RunningTaskId() > 0) {
        if (m_prompts->ShowMessage(QCoreApplication::translate("QObject", "Task is running,do you want to close them!"),
                                   3) != 1)
            return;
        m_tasks.StopTask();
    }
    if (!m_tasks.RunningProjName().isEmpty()) {
        if (m_prompts->ShowMessage(QCoreApplication::translate("QObject", "Proj is running,do you want to close them!"),
                                   3) != 1)
            return;
        m_tasks.StopProj();
    }
    int first = 0;
    if (m_pPlayerWnd->GetFocusWnd(&first, nullptr) != 0 || first < 0)
        first = 0;
    int d = channelIds.size() + first;
    const int split = m_pPlayerWnd->GetSplitNum();
    int type = 1;
    if (d <= split) {
        type = d <= 9 ? 1 : 2;
    } else if (split == 64) {
        type = 2;
        d = 64;
    } else {
        d = StreamPolicy::SplitFor(d);
        if (m_pBar)
            m_pBar->ShowSplitNum(d);
        type = d <= 9 ? 1 : 2;
    }
    const int n = qMin(d, channelIds.size());
    for (int i = 0; i < n && m_pDeviceInfo; ++i) {
        DeviceInfo device;
        const QByteArray id = channelIds[i].toUtf8();
        if (m_pDeviceInfo->GetDeviceInfoByChannel(id.constData(), &device) != 0) {
            QBX_ERROR(kLog, "shared channel %s is not in the organisation", id.constData());
            break;
        }
        m_pPlayerWnd->OpenVideo(channelIds[i], type, ManufacturerCode(device.strManufacturer.c_str()), -1, 1);
        m_pPlayerWnd->SelectNextWnd(-1);
    }
    emit sgnRealSwitchShowCtrl(SHOWN_MODULE_LIVE_VIEW, this);
}

void QRealMonitorCtrl::OnHandleDeviceZeroEncode(QString deviceId)
{
    if (!m_pDeviceInfo || !multiPreview || deviceId.isEmpty())
        return;
    const QByteArray id = deviceId.toUtf8();
    const int channels = m_pDeviceInfo->GetUnitChannelCount(id.constData(), 1);
    if (channels > 0)
        multiPreview->ShowPreview(deviceId, channels);
}

void QRealMonitorCtrl::OnPreviewVideoSelectData(QString deviceId, int splitNum, int startChannel)
{
    if (!m_pPlayerWnd || !m_pDeviceInfo || !taskComponent || !taskListener)
        return;
    int wnd = -1;
    if (m_pPlayerWnd->GetFocusWnd(&wnd, nullptr) != 0 || wnd < 0 || wnd > 64)
        return;
    DeviceInfo device;
    const QByteArray id = deviceId.toUtf8();
    if (m_pDeviceInfo->GetDeviceInfo(id.constData(), &device) != 0) {
        QBX_ERROR(kLog, "preview: device %s is not in the organisation", id.constData());
        m_pPlayerWnd->CloseVideoByWnd(wnd);
        m_pPlayerWnd->ResetWnd(wnd, QCoreApplication::translate("QRealMonitorWnd", "device delete..."));
        return;
    }
    m_pPlayerWnd->OpenVideoEx(deviceId, splitNum, startChannel, ManufacturerCode(device.strManufacturer.c_str()), -1,
                              1);
}

void QRealMonitorCtrl::onAddToFavorite(bool all)
{
    if (!m_pPlayerWnd || !m_pOrgTree || !favTree)
        return;
    if (!favouriteAddWnd) {
        favouriteAddWnd = new QFavouriteAddWnd(this);
        favouriteAddWnd->SetFavouriteTree(favTree);
    }
    QStringList channels;
    if (all) {
        m_pPlayerWnd->GetPlayingChannels(&channels, false);
    } else {
        RealWndInfo info;
        if (m_pPlayerWnd->GetFocusWndInfo(&info) == 0 && !info.strCameraId.isEmpty())
            channels << info.strCameraId;
    }
    std::vector<TreeItem*> items;
    for (const QString& id : channels) {
        if (TreeItem* item = m_pOrgTree->FindItem(id.toStdString()))
            items.push_back(item);
    }
    if (favouriteAddWnd->SetChannelItems(items) != 0)
        return;
    favouriteAddWnd->FillFolders();
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        favouriteAddWnd->move(screen->geometry().center() - favouriteAddWnd->rect().center());
    favouriteAddWnd->show();
    favouriteAddWnd->raise();
}

void QRealMonitorCtrl::OnDevTreeBtnClicked(int, TreeItem* item, QWidget*)
{
    if (!m_pPlayerWnd || !m_pOrgTree || !favTree || !item)
        return;
    RealWndInfo info;
    if (m_pPlayerWnd->GetFocusWndInfo(&info) != 0 || info.strCameraId.isEmpty())
        return;
    const std::string id = info.strCameraId.toStdString();
    m_pOrgTree->LocateItem(id);
    const QChannelId fields(info.strCameraId);
    if (m_pDeviceInfo && fields.valid && fields.unitType == Zqo::UNIT_ENCODER) {
        EncChannelInfo channel;
        int flags = 0;
        if (m_pDeviceInfo->GetChannelInfoById(id.c_str(), &channel) == 0 &&
            m_pDeviceInfo->GetChnlStatus(id.c_str(), &flags) != -1) {
            const int bit = channel.nCameraType >= 0 && channel.nCameraType <= 2 ? 6 + channel.nCameraType : 6;
            const NodeTypeMask mask = NodeTypeMask::Bits({bit, KIND_CHANNEL, KIND_VIDEO_CHANNEL});
            std::string device;
            int status = 0;
            if (m_pDeviceInfo->GetDevIdOfChnl(id, &device) != 0 ||
                m_pDeviceInfo->GetDeviceStatus(device.c_str(), &status) != 0)
                status = 0;
            const int online = status == 0 || status == 2 ? 0 : 1;
            TreeItem* org = m_pOrgTree->FindItem(id);
            const QString name = org ? org->GetName() : QString::fromStdString(channel.strName);
            favTree->AddFavourite(mask, name, info.strCameraId, online);
        }
    }
}

} // namespace Wyn
