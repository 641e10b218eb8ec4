// Time playback: module events of the hub, playback error texts, title
// buttons and TV-wall playback.
#include <QTimer>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/Download/IDownloadComponent.h"
#include "components/Render/IRenderComponent.h"
#include "qbx/DMutex.h"
#include "qbx/DPrintLog.h"
#include "ui/VideoWnd/BaseWndInfo.h"
#include "ui/VideoWnd/QDownloadListener.h"
#include "ui/VideoWnd/QPlayBackListener.h"
#include "ui/VideoWnd/QTimePlayBackWnd.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonNames.h"
#include "ui/playback/QPlayBackCtrlBar.h"
#include "ui/playback/QPlaybackProgressModule.h"
#include "ui/playback/QTimePlayBackCtrl.h"
#include "ui/playback/PlayWndInfo.h"
#include "ui/playback/TimePlaybackMarks.h"
#include "ui/playback/TimePlaybackPlayState.h"
#include "ui/playback/TimePlaybackRecords.h"
#include "ui/playback/TimePlaybackScreen.h"
#include "ui/playbackdlg/QDownLoadMgrDlg.h"
#include "ui/playbackdlg/QDownloadByDlg.h"
#include "ui/playbackdlg/QRecFilterWnd.h"
#include "ui/playbackdlg/QTagMgrDlg.h"
#include "ui/playbackdlg/QUDSChnlSelTreeWnd.h"
#include "ui/query/QQueryRecordCtrl.h"
#include "model/ChannelInfo.h"
#include "ui/common/QChannelId.h"

namespace Wyn {

namespace {
const char* kLog = "QTimePlayBackCtrl";
const int kMatrixForwardBase = 9501;
} // namespace

int QTimePlayBackCtrl::UnInitModule()
{
    if (m_c.download)
        m_c.download->StopAllDownloads();
    for (int i = 0; i < kWnds; ++i) {
        m_pPlay->StopReconnect(i);
        m_pGrid->ResetWndInfo(i);
    }
    m_pPlayTimer->stop();
    m_pPlay->SetPlayTimerRunning(false);
    m_pRecords->Clear();
    m_pMarks->ClearPendingLocks();
    m_pLockTimer->stop();
    m_pGrid->UnInit();
    m_playbackListening.Reset();
    m_pQueryPanel->UnInit();
    m_downloadListening.Reset();
    if (m_pPicker) {
        m_pPicker->UnInit();
        delete m_pPicker;
    }
    m_pTagMgr->UnInit();
    m_c = TimePlaybackComponents();
    m_pSnap = nullptr;
    m_pRender = nullptr;
    m_pPlayback = nullptr;
    m_pOprLog = nullptr;
    return 0;
}

int QTimePlayBackCtrl::OnCmsDisconnected()
{
    if (!m_pPlay->SetOffline(true))
        return 0;
    QBX_INFO(kLog, "central server lost: windows stopped, module disabled");
    if (m_pPicker)
        m_pPicker->OnCMSDisconnect();
    CloseAllWndsForUnInit();
    if (m_c.download)
        m_c.download->StopAllDownloads();
    m_pQueryPanel->ClearRecordDates();
    m_pDownloadDlg->hide();
    m_pDownloadMgr->hide();
    m_pFilterWnd->hide();
    m_pPlayBackCtrlBar->UpdateByWndInfo(nullptr, false);
    SetModuleEnabled(false);
    return 0;
}

void QTimePlayBackCtrl::CloseAllWndsForUnInit()
{
    for (int i = 0; i < kWnds; ++i) {
        m_pPlay->StopReconnect(i);
        m_pGrid->StopSinglePlay(i);
        ResetBar(i);
    }
    CheckPlayingState();
    UpdateCtrlBar();
}

int QTimePlayBackCtrl::OnLoginComplete()
{
    if (!m_pPlay->SetOffline(false))
        return 0;
    QBX_INFO(kLog, "logged in again: module enabled");
    SetModuleEnabled(true);
    if (m_pPicker)
        m_pPicker->OnLoginComplete();
    return 0;
}

void QTimePlayBackCtrl::SetModuleEnabled(bool on)
{
    m_pQueryPanel->SetCtrlEnabled(on);
    m_pProgress->SetCtrlEnabled(on);
    UpdateWndButtons(nullptr);
    m_pFilterWnd->hide();
}

void QTimePlayBackCtrl::CloseWndsWithoutRight()
{
    for (int i = 0; i < kWnds; ++i) {
        const BaseWndInfo info = WndInfo(m_pGrid, i);
        if (info.strChannelId.isEmpty() || !m_c.deviceInfo ||
            m_c.deviceInfo->IsRight(info.strChannelId.toUtf8().constData(), Zqo::RIGHT_PLAYBACK, Zqo::UNIT_ENCODER))
            continue;
        m_pPlayBackCtrlBar->UpdateByWndInfo(nullptr, false);
        m_pPlay->StopReconnect(i);
        m_pGrid->StopSinglePlay(i, true);
        ResetBar(i);
    }
}

int QTimePlayBackCtrl::OnGrantChange()
{
    return OnRightChange();
}

int QTimePlayBackCtrl::OnRightChange()
{
    CloseWndsWithoutRight();
    m_pQueryPanel->ClearRecordDates();
    if (m_c.download && m_c.deviceInfo) {
        std::vector<int> stop;
        {
            qbx::DMutexGuard guard(m_c.download->GetTaskLock());
            for (const auto& task : m_c.download->GetTaskTable())
                if (!m_c.deviceInfo->IsRight(task.second->strChannelId.c_str(), Zqo::RIGHT_DOWNLOAD, Zqo::UNIT_ENCODER))
                    stop.push_back(task.second->nDownloadId);
        }
        for (int id : stop)
            m_c.download->StopDownload(id, 1);
    }
    m_pDownloadDlg->hide();
    m_pDownloadMgr->hide();
    m_pFilterWnd->hide();
    CheckWndChannels();
    return 0;
}

int QTimePlayBackCtrl::OnDeviceChange(const char* devId, int changeType)
{
    if (changeType != 1 || !devId || !*devId)
        return -1;
    return HandleDeviceRemoved(QString::fromUtf8(devId));
}

int QTimePlayBackCtrl::HandleDeviceRemoved(const QString& id)
{
    if (!m_c.render || !m_c.playback || !m_c.deviceInfo)
        return -1;
    const bool channelMode = id.contains(QLatin1Char('$'));
    for (int w = 0; w < kWnds; ++w) {
        BaseWndInfo info = WndInfo(m_pGrid, w);
        if (info.strChannelId.isEmpty() ||
            (channelMode ? info.strChannelId != id : QChannelId(info.strChannelId).deviceId != id))
            continue;
        const QString channel = info.strChannelId;
        m_pPlay->StopReconnect(w);
        if (info.nPlayState != PLAY_IDLE)
            m_pGrid->StopSinglePlay(w);
        m_pGrid->ResetWnd(w, true);
        m_pGrid->SetWndText(w, channelMode ? tr("Chnl has been removed") : tr("Device has been removed"));
        QBX_INFO(kLog, "%s %s removed: window %d stopped", channelMode ? "channel" : "device", id.toUtf8().constData(),
                 w);
        SetBarPlayTime(w, QNoDstDateTime::fromTime_t(0));
        ClearBarRecords(w);
        ClearBarTagMarks(w);
        m_pProgress->RefreshRow(w);
        info = WndInfo(m_pGrid, w);
        info.Reset();
        m_pMarks->ClearWndLocks(w);
        m_pGrid->SetWndInfo(w, info);
        m_pProgress->SetRowText(w, tr("Window%1").arg(w + 1));
        m_pDownloadDlg->ClearChannelFiles(channel);
        m_pDownloadDlg->hide();
    }
    CheckPlayingState();
    StopDeviceDownloads(id);
    UpdateCtrlBar();
    return 0;
}

void QTimePlayBackCtrl::StopDeviceDownloads(const QString& id)
{
    if (!m_c.download || id.isEmpty())
        return;
    const bool channelMode = id.contains(QLatin1Char('$'));
    std::vector<int> stop;
    {
        qbx::DMutexGuard guard(m_c.download->GetTaskLock());
        for (const auto& task : m_c.download->GetTaskTable()) {
            const QString channel = QString::fromStdString(task.second->strChannelId);
            if (task.second->nRecordSource == PLAYBACK_SOURCE_DEVICE &&
                (channelMode ? channel == id : QChannelId(channel).deviceId == id))
                stop.push_back(task.second->nDownloadId);
        }
    }
    for (int downloadId : stop)
        m_c.download->StopDownload(downloadId, 1);
    if (!stop.empty())
        QCommon::ShowMessageBox(this,
                                channelMode ? tr("Chnl is offline or removed, stop to download!")
                                            : tr("Device is offline or removed, stop to download!"),
                                QCommon::MsgOk);
}

int QTimePlayBackCtrl::OnDevStatusChange(const char* id, int nodeType, int)
{
    if (nodeType != 1 || !id || !*id || !m_c.render || !m_c.playback || !m_c.deviceInfo)
        return -1;
    int status = 0;
    m_c.deviceInfo->GetDeviceStatus(id, &status);
    if (status != 2 && status != 0)
        return -1;
    const QString device = QString::fromUtf8(id);
    const bool wasPlaying = m_pGrid->IsAnyWndPlaying();
    bool matched = false;
    int stopped = 0;
    for (int w = 0; w < kWnds; ++w) {
        const BaseWndInfo info = WndInfo(m_pGrid, w);
        if (info.nRecordSource != PLAYBACK_SOURCE_DEVICE || info.strChannelId.isEmpty() ||
            QChannelId(info.strChannelId).deviceId != device)
            continue;
        matched = true;
        if (info.nPlayState != PLAY_IDLE || m_pPlay->IsReconnecting(w)) {
            m_pPlay->StopReconnect(w);
            m_pGrid->StopSinglePlay(w);
            m_pGrid->ResetWnd(w, false);
            m_pGrid->SetWndText(w, tr("Device is offline"));
            ++stopped;
        }
    }
    QBX_INFO(kLog, "device %s offline: %d device-record windows stopped", id, stopped);
    if (!wasPlaying) {
        m_pPlay->SetMultiPlay(false);
        m_pPlayTimer->stop();
        m_pPlay->SetPlayTimerRunning(false);
    }
    if (matched)
        StopDeviceDownloads(device);
    CheckPlayingState();
    UpdateCtrlBar();
    return 0;
}

int QTimePlayBackCtrl::OnGroupChange(int type, QString depCode)
{
    if ((type == 1 || type == 2) && !depCode.startsWith(QLatin1String("001")))
        CheckWndChannels();
    return 0;
}

void QTimePlayBackCtrl::CheckWndChannels()
{
    // Before the organisation is loaded every channel would look removed.
    if (!m_c.deviceInfo || !m_pQueryPanel->IsTreeLoaded() || !m_c.deviceInfo->IsOrgLoaded())
        return;
    for (int i = 0; i < kWnds; ++i) {
        const QString channel = WndInfo(m_pGrid, i).strChannelId;
        if (!channel.isEmpty() && !m_c.deviceInfo->IsItemExist(0, channel.toUtf8().constData(), 1))
            HandleDeviceRemoved(channel);
    }
}

QString QTimePlayBackCtrl::GetPlaybackErrorText(int code)
{
    switch (code) {
    case 1: return tr("Fail to parse protocol");
    case 2: return tr("Fail to send data");
    case 3: return tr("Net connect fails");
    case 4: return tr("Already login");
    case 5: return tr("Already logout");
    case 6: return tr("Fail to parse XML");
    case 7: return tr("No right to playback");
    case 8: return tr("Unknow Device");
    case 9: return tr("Unknow Channel");
    case 10: return tr("Device is offline");
    case 11: return tr("RTSP connect fails");
    case 12: return tr("RTP listening fails");
    case 13: return tr("RTP connect fails");
    case 14: return tr("RTSP transport fails");
    case 15: return tr("Command has been canceled");
    case 16: return tr("Unknow Session");
    case 430: return tr("service no register");
    case 527: return tr("SS service reconnect");
    case 545: return tr("SS service unavaliable");
    case -7312: return tr("fail to write file");
    default: return QStringLiteral("%1%2").arg(tr("Playback Error Reason: "), QCommon::CovertErrorNameByType(code));
    }
}

void QTimePlayBackCtrl::ShowPlaybackError(int w, int code)
{
    if (w < 0 || w >= kWnds)
        return;
    m_pGrid->ResetWnd(w, false);
    m_pGrid->SetWndText(w, GetPlaybackErrorText(code));
}

void QTimePlayBackCtrl::OnPlaybackMatrix(int w)
{
    const BaseWndInfo info = WndInfo(m_pGrid, w);
    if (info.bOnMatrix) {
        m_pGrid->StopMatrixPlayback(w);
        return;
    }
    if (info.nPlayState == PLAY_IDLE || m_pPicker)
        return;
    m_pPicker = new QUDSChnlSelTreeWnd(this);
    m_pPicker->Init(m_c.deviceInfo, m_c.entity, m_c.treeWorker);
    m_pPicker->raise();
    m_pPicker->show();
    m_pPicker->SetWndIndex(w);
    connect(m_pPicker.data(), &QUDSChnlSelTreeWnd::sgnOnChnlSelected, this, &QTimePlayBackCtrl::OnMatrixChnlSelected);
}

void QTimePlayBackCtrl::OnMatrixChnlSelected(std::string channelId, int w)
{
    if (m_pPicker) {
        m_pPicker->UnInit();
        m_pPicker->deleteLater();
        m_pPicker = nullptr;
    }
    if (w < 0 || w >= kWnds)
        return;
    const QString id = QString::fromStdString(channelId);
    for (int i = 0; i < kWnds; ++i) {
        const BaseWndInfo info = WndInfo(m_pGrid, i);
        // A window re-sent after its own restart keeps its channel.
        if (i != w && info.nPlayState != PLAY_IDLE && info.bOnMatrix && info.strMatrixChannel == id) {
            QBX_INFO(kLog, "window %d not sent: decoder channel %s shows window %d", w, channelId.c_str(), i);
            QCommon::ShowMessageBox(this, tr("the channel is Matrix,please select another channel!"), QCommon::MsgOk);
            return;
        }
    }
    if (id.isEmpty() || !m_c.deviceInfo)
        return;
    ChannelInfo decoder;
    if (m_c.deviceInfo->GetChnlBaseInfo(channelId.c_str(), &decoder) != 0) {
        QBX_INFO(kLog, "decoder channel %s not in the organisation", channelId.c_str());
        return;
    }
    int status = 0;
    m_c.deviceInfo->GetDeviceStatus(decoder.strDeviceId.c_str(), &status);
    if (status != 1) {
        ShowNotifyDlg(tr("Device is offline"));
        return;
    }
    if (m_pGrid->SendToMatrix(w, QString::fromStdString(decoder.strDeviceId), id,
                              kMatrixForwardBase + decoder.nChannelIndex) != 0)
        ShowNotifyDlg(tr("Fail to send playback to matrix"));
}

void QTimePlayBackCtrl::OnPlaybackMatrixResult(int port, int result)
{
    for (int w = 0; w < kWnds; ++w) {
        BaseWndInfo info = WndInfo(m_pGrid, w);
        if (info.nPort != port)
            continue;
        if (info.nPlayState != PLAY_IDLE && result == -1) {
            if (!info.bMatrixRestart) {
                info.bOnMatrix = false;
                ShowNotifyDlg(tr("Matrix playback stop"));
            }
        }
        info.bMatrixRestart = false;
        m_pGrid->SetWndInfo(w, info);
        return;
    }
}

} // namespace Wyn
