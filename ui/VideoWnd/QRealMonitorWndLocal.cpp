// What the operator does with one live window: snapshot, local recording,
// talk, fish-eye view and saving the windows as a task.
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMetaMethod>

#include "components/RealStream/IRealStreamComponent.h"
#include "components/Render/IRenderComponent.h"
#include "components/TalkStream/ITalkStreamComponent.h"
#include "components/Task/ITaskComponent.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/recordaccess/IRecordAccessComponent.h"
#include "hub/ComponentResult.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoRecordsUsers.h"
#include "ui/VideoWnd/QLocalRecord.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/QSaveVideoTaskDlg.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/QTalkStreamListener.h"
#include "ui/VideoWnd/RealWndInfo.h"
#include "ui/VideoWnd/ISnapPic.h"
#include "ui/common/QCommonText.h"
#include "ui/common/QNotifyDlg.h"

namespace Wyn {

namespace {

QString Stamp(bool millis)
{
    return QDateTime::currentDateTime().toString(millis ? QStringLiteral("yyyyMMddHHmmsszzz")
                                                        : QStringLiteral("yyyyMMddHHmmss"));
}
} // namespace

QString QRealMonitorWnd::ChannelName(const QString& cameraId) const
{
    if (m_pDeviceInfo) {
        ChannelInfo channel;
        const QByteArray id = cameraId.toUtf8();
        if (m_pDeviceInfo->GetChnlBaseInfo(id.constData(), &channel) == 0 && !channel.strName.empty())
            return QString::fromStdString(channel.strName);
    }
    return cameraId;
}

QString QRealMonitorWnd::OutputFile(const QString& fallbackFolder, const QString& cameraId, bool millis,
                                    const QString& suffix) const
{
    const QDir folder(m_strRecordPath.isEmpty() ? QDir::current().filePath(fallbackFolder) : m_strRecordPath);
    return folder.filePath(QCommon::CleanFileName(ChannelName(cameraId)) + QLatin1Char('_') + Stamp(millis) + suffix);
}

RealWndInfo* QRealMonitorWnd::OutputWnd(int window, int* w, int* rc) const
{
    *w = Resolve(window);
    const bool inRange = *w >= 0 && *w <= 64;
    *rc = inRange ? COMP_BAD_ARGUMENT : -1;
    return inRange ? Real(*w) : nullptr;
}

bool QRealMonitorWnd::FillSnapInfo(const RealWndInfo* info, SnapPicInfo* out) const
{
    if (!m_pDeviceInfo)
        return false;
    const QByteArray id = info->strCameraId.toUtf8();
    ChannelInfo channel;
    DeviceInfo device;
    if (m_pDeviceInfo->GetChnlBaseInfo(id.constData(), &channel) != 0 ||
        m_pDeviceInfo->GetChnlDeviceInfo(id.constData(), &device) != 0)
        return false;
    out->strDevId = device.strDeviceId;
    out->strDevName = device.strName;
    out->nDevType = device.nType;
    out->strChnlId = id.toStdString();
    out->strChnlName = channel.strName;
    return true;
}

int QRealMonitorWnd::CaptureMultiPicture(int window)
{
    int w = -1, rc = 0;
    RealWndInfo* info = OutputWnd(window, &w, &rc);
    if (!info)
        return rc;
    SnapPicInfo snap;
    if (!m_pSnapPic || info->nPort <= 0 || info->nVideoState == RealWndInfo::VideoIdle ||
        info->nVideoState == RealWndInfo::VideoFailed || !FillSnapInfo(info, &snap))
        return -1;
    return m_pSnapPic->MultiCapPic(snap, info->nPort);
}

int QRealMonitorWnd::CapturePicture(int window)
{
    int w = -1, rc = 0;
    RealWndInfo* info = OutputWnd(window, &w, &rc);
    if (!info)
        return rc;
    if (info->nPort <= 0 || info->nVideoState == RealWndInfo::VideoIdle ||
        info->nVideoState == RealWndInfo::VideoFailed)
        return -1;
    // The snapshot manager shows the picture, saves and catalogues it.
    if (m_pSnapPic) {
        SnapPicInfo snap;
        if (!FillSnapInfo(info, &snap))
            return -1;
        return m_pSnapPic->SingleCapPic(snap, info->nPort) < 0 ? -1 : 0;
    }
    if (!m_pRender)
        return -1;
    const QString path = OutputFile(QStringLiteral("Picture"), info->strCameraId, true, QStringLiteral(".jpg"));
    QDir().mkpath(QFileInfo(path).path());
    rc = m_pRender->SnapPicture(info->nPort, QFile::encodeName(path).constData(), RENDER_PIC_JPEG);
    if (rc != 0) {
        QBX_ERROR("videownd", "snapshot of window %d failed: %d", w, rc);
        emit sgnshowNotify(tr("Snapshot failed"));
        return -1;
    }
    m_strLastSnapshot = path;
    emit sgnshowNotify(tr("Snapshot saved: %1").arg(path), QNotifyDlg::NoticeInformation);
    return 0;
}

int QRealMonitorWnd::SwitchLocalRecord(int window)
{
    int w = -1, rc = 0;
    RealWndInfo* info = OutputWnd(window, &w, &rc);
    if (!info)
        return rc;
    if (info->nRecordSession > 0) {
        StopLocalRecord(w, tr("Record stop!"));
        return 0;
    }
    if (!m_pLive || info->nLiveSession <= 0 || info->strCameraId.isEmpty())
        return -1;
    if (!m_pLocalRecord) {
        m_pLocalRecord = new QLocalRecord(m_pLive, this);
        connect(m_pLocalRecord, &QLocalRecord::sgnStopRecord, this, [this](unsigned session, int reason) {
            for (int i = 0; i < m_infos.size(); ++i)
                if (Real(i)->nRecordSession == int(session))
                    OnRecordStopped(i, reason);
        });
    }
    int session;
    const bool catalogued = m_pRecordAccess != nullptr;
    if (catalogued) {
        // The local recording component names, writes and catalogues the file.
        m_pLocalRecord->SetRecordAccess(m_pRecordAccess);
        const QString folder =
            m_strRecordPath.isEmpty() ? QDir::current().filePath(QStringLiteral("Record")) : m_strRecordPath;
        session = m_pLocalRecord->StartRecord(info->strCameraId, info->nStreamType, folder, 1);
    } else {
        const QString path = OutputFile(QStringLiteral("Record"), info->strCameraId, false, QStringLiteral(".zav"));
        session = m_pLocalRecord->Start(info->strCameraId, info->nStreamType, path, m_nRecordMaxTime);
    }
    if (session <= 0) {
        emit sgnshowNotify(tr("Start Record Failed"));
        return -1;
    }
    info->nRecordSession = session;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (catalogued) {
        info->bRecording2 = true;
        info->nRecordStart2 = now;
        info->strRecordMode = QStringLiteral("2");
    } else {
        info->bRecording = true;
        info->nRecordStart = now;
        info->strRecordMode = QStringLiteral("1");
    }
    emit sgnshowNotify(tr("Record start!"), QNotifyDlg::NoticeInformation);
    return 0;
}

QString QRealMonitorWnd::RecordFilePath(int window) const
{
    const RealWndInfo* info = Real(window);
    return info && m_pLocalRecord ? m_pLocalRecord->FilePath(info->nRecordSession) : QString();
}

void QRealMonitorWnd::StopLocalRecord(int window, const QString& notice)
{
    RealWndInfo* info = Real(window);
    if (!info || info->nRecordSession <= 0)
        return;
    if (m_pLocalRecord)
        m_pLocalRecord->Stop(info->nRecordSession);
    info->nRecordSession = 0;
    info->bRecording = info->bRecording2 = false;
    info->nRecordStart = info->nRecordStart2 = 0;
    info->strRecordMode.clear();
    if (!notice.isEmpty())
        emit sgnshowNotify(notice);
}

void QRealMonitorWnd::OnRecordStopped(int window, int reason)
{
    QString text;
    switch (reason) {
    case QLocalRecord::Finished: text = tr("Record is Finished"); break;
    case QLocalRecord::WriteFailed: text = tr("Record can not be Written,Please check Disk"); break;
    case QLocalRecord::OpenFailed: text = tr("Record File Open Err"); break;
    default: text = tr("Record Unkown Err"); break;
    }
    StopLocalRecord(window, text);
}

int QRealMonitorWnd::SetTalkStreamComponent(ITalkStreamComponent* talk)
{
    if (!talk)
        return -1;
    if (!m_pTalkListener) {
        m_pTalkListener = new QTalkStreamListener(this);
        connect(m_pTalkListener, &QTalkStreamListener::sgnStartTalkResult, this, &QRealMonitorWnd::OnStartTalkResult);
        connect(m_pTalkListener, &QTalkStreamListener::sgnStopTalkResult, this, &QRealMonitorWnd::sgnStopTalkResult);
        connect(m_pTalkListener, &QTalkStreamListener::sgnTalkStreamException, this, &QRealMonitorWnd::OnTalkException);
    }
    m_pTalk = talk;
    if (!m_talkListening.Through(talk))
        m_talkListening = ListenWithFlag(talk, m_pTalkListener, -1);
    return 0;
}

int QRealMonitorWnd::SoundBtnClicked(int window)
{
    const int w = Resolve(window);
    RealWndInfo* info = Real(w);
    if (!info)
        return COMP_BAD_ARGUMENT;
    SelectWnd(w);
    OpenCloseSound(w);
    if (info->nVideoState != RealWndInfo::VideoShown || !m_pTalk || !m_pRender)
        return -1;
    if (info->bTalkOn) {
        StopTalk(w);
        return 0;
    }
    if (m_pTalk->RunStatus() != TALK_IDLE) {
        emit sgnshowNotify(tr("Talk is in use"));
        return -1;
    }
    if (info->bAudioOn)
        OpenSound(w); // the talk's sound takes the speaker
    const QByteArray device = DeviceOf(info->strCameraId).toUtf8();
    const int session =
        m_pTalk->StartTalk(device.constData(), 1, m_pRender->GetDataCallback(), m_pRender->GetDataUser(), w);
    if (session < 0) {
        QBX_ERROR("videownd", "talk with %s refused: %d", device.constData(), session);
        emit sgnshowNotify(tr("Start talk failed"));
        return -1;
    }
    int port = 0;
    if (m_pRender->AllocPort(IRenderComponent::PORT_TALK, &port, 0, 0, 0) == 0) {
        int type = TALK_AUDIO_AMR, bits = 16, rate = 8000;
        m_pTalk->GetDefaultMediaTran(&type, &bits, &rate);
        m_pRender->BindPortSession(port, session);
        m_pRender->PlayPort(port);
        m_pRender->OpenSound(port);
        m_pRender->SetAudioCaptureCallback(port, m_pTalk->GetSdkAudioCallback(), m_pTalk->GetSdkAudioUser());
        if (m_pRender->OpenAudioCapture(port, type, bits, rate) != 0)
            QBX_ERROR("videownd", "talk with %s has no microphone", device.constData());
        info->nTalkPort = port;
    }
    info->nTalkSession = session;
    info->bTalkOn = true;
    return 0;
}

void QRealMonitorWnd::ReleaseTalk(RealWndInfo* info)
{
    if (m_pRender && info->nTalkPort > 0) {
        m_pRender->CloseAudioCapture(info->nTalkPort);
        m_pRender->CloseSound(info->nTalkPort, false);
        m_pRender->StopPort(info->nTalkPort);
        m_pRender->FreePort(info->nTalkPort, nullptr);
    }
    info->bTalkOn = false;
    info->nTalkSession = info->nTalkPort = 0;
}

void QRealMonitorWnd::StopTalk(int window)
{
    RealWndInfo* info = Real(window);
    if (!info || !info->bTalkOn)
        return;
    ReleaseTalk(info);
    if (m_pTalk) {
        const QByteArray device = DeviceOf(info->strCameraId).toUtf8();
        m_pTalk->StopTalk(device.constData(), 1);
    }
}

int QRealMonitorWnd::WndByTalkSession(int session) const
{
    for (int i = 0; i < m_infos.size(); ++i)
        if (Real(i)->bTalkOn && Real(i)->nTalkSession == session)
            return i;
    return -1;
}

void QRealMonitorWnd::OnStartTalkResult(int result, const QString& deviceId, int session, long type, long bits,
                                        long rate, long state)
{
    const int w = WndByTalkSession(session);
    if (w >= 0 && result != 0) {
        QBX_ERROR("videownd", "talk of window %d failed: %d", w, result);
        ReleaseTalk(Real(w));
        emit sgnshowNotify(tr("Start talk failed"));
    }
    emit sgnStartTalkResult(result, deviceId, session, type, bits, rate, state);
}

void QRealMonitorWnd::OnTalkException(int result, long session, const QString& deviceId, long state)
{
    const int w = WndByTalkSession(int(session));
    if (w >= 0) {
        QBX_ERROR("videownd", "talk of window %d broke off: %d", w, result);
        StopTalk(w);
        emit sgnshowNotify(tr("Talk is interrupted"));
    }
    emit sgnTalkStreamException(result, session, deviceId, state);
}

int QRealMonitorWnd::RequestInstantPlayback(int window)
{
    const int w = Resolve(window);
    const RealWndInfo* info = Real(w);
    if (!info)
        return COMP_BAD_ARGUMENT;
    if (!info->bInstantPlayback || info->nVideoState != RealWndInfo::VideoShown)
        return -1;
    emit sgnInstantPlayback(w, info->strCameraId, info->nPlaybackTime);
    return 0;
}

int QRealMonitorWnd::MarkInstantPlayback(int window, bool on)
{
    RealWndInfo* info = Real(window);
    if (!info || (on && info->nLiveSession <= 0))
        return -1;
    // The live picture is drawn with its live session as the key.
    info->nInstantSession = on ? info->nLiveSession : 0;
    return 0;
}

int QRealMonitorWnd::SetTaskComponent(ITaskComponent* task)
{
    if (!task)
        return -1;
    m_pTask = task;
    return 0;
}

int QRealMonitorWnd::SetRecordComponent(IRecordAccessComponent* record)
{
    if (!record)
        return -1;
    m_pRecordAccess = record;
    if (m_nRecordMaxTime > 0)
        m_pRecordAccess->SetRecordTime(m_nRecordMaxTime);
    return 0;
}

int QRealMonitorWnd::SetSnapPic(ISnapPic* snap)
{
    if (!snap)
        return -1;
    m_pSnapPic = snap;
    return 0;
}

int QRealMonitorWnd::SetWndTaskPause(bool on)
{
    for (int i = 0; i < m_infos.size(); ++i)
        Real(i)->bTaskPause = on;
    return 0;
}

int QRealMonitorWnd::PauseWndTask(int window, bool pause)
{
    RealWndInfo* info = Real(Resolve(window));
    if (!info)
        return COMP_BAD_ARGUMENT;
    if (!m_bTaskRunning)
        return -1;
    info->bTaskPause = pause;
    emit sgnPauseTaskChanged(info->nWndIndex, pause);
    return 0;
}

int QRealMonitorWnd::ShareWndVideo(int window)
{
    RealWndInfo* info = Real(Resolve(window));
    if (!info)
        return COMP_BAD_ARGUMENT;
    if (info->strCameraId.isEmpty() || info->nVideoState != RealWndInfo::VideoShown ||
        !isSignalConnected(QMetaMethod::fromSignal(&QRealMonitorWnd::sgnOpenShareVideoDlg)))
        return -1;
    // The receiver owns the records.
    auto* records = new Pavo::ShareVideoInfo[1];
    const QByteArray id = info->strCameraId.toUtf8();
    qbx::DStr::strcpy_x(records[0].channelId, sizeof records[0].channelId, id.constData());
    emit sgnOpenShareVideoDlg(records, 1);
    return 0;
}

int QRealMonitorWnd::RefreshDeviceWnds(const QString& deviceId, int operation)
{
    if (deviceId.isEmpty())
        return -1;
    if (operation != 2 || !m_pDeviceInfo)
        return 0;
    int count = 0;
    for (int i = 0; i < m_infos.size(); ++i) {
        RealWndInfo* info = Real(i);
        if (info->strCameraId.isEmpty() || DeviceOf(info->strCameraId) != deviceId)
            continue;
        ++count;
        if (info->bMultiPreview || info->bFishRender)
            continue;
        EncChannelInfo channel;
        const QByteArray id = info->strCameraId.toUtf8();
        info->nCameraFun = m_pDeviceInfo->GetChnlInfo(id.constData(), &channel) == 0 ? CameraFunOf(channel) : 3;
    }
    return count;
}

int QRealMonitorWnd::BuildTaskInfo(Task_Info* task) const
{
    // A task's own layout is no layout of the operator's.
    const bool custom = CustomSplitInUse() && m_pSmartWnd->GetCustomSplitFlag();
    const int count = custom ? m_pSmartWnd->GetCustomSplit().count : GetSplitNum();
    if (custom)
        task->split = m_pSmartWnd->GetCustomSplit();
    else
        task->split.count = -1;
    for (int i = 0; i < count && i < m_infos.size(); ++i) {
        const RealWndInfo* info = Real(i);
        Task_Wnd_Info wnd;
        wnd.wndIndex = i;
        if (!info->strCameraId.isEmpty()) {
            Task_Chnl_Info channel;
            channel.channelId = info->strCameraId.toStdString();
            channel.text = ChannelName(info->strCameraId).toStdString();
            channel.streamType = info->nStreamType;
            channel.stayTime = 15;
            wnd.channels.push_back(channel);
        }
        task->windows.push_back(wnd);
    }
    return count;
}

int QRealMonitorWnd::SaveRealMonitorInfo(const char* path)
{
    if (!m_pTask)
        return COMP_BAD_ARGUMENT;
    if (!path || !*path)
        return -1;
    Task_Info task;
    const int count = BuildTaskInfo(&task);
    return m_pTask->SaveRealMonitorTask(path, "RealMonitorInfo", count, task);
}

int QRealMonitorWnd::BuildVideoTask()
{
    if (!m_pTask)
        return COMP_BAD_ARGUMENT;
    if (!IsAnyWndPlaying())
        return -1;
    QSaveVideoTaskDlg dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    Task_Info task;
    const int count = BuildTaskInfo(&task);
    const std::string name = dialog.TextValue().trimmed().toStdString();
    const int rc = m_pTask->AddTaskEx(name.c_str(), count, "", task);
    if (rc != 0) {
        QBX_ERROR("videownd", "video task %s not saved: %d", name.c_str(), rc);
        emit sgnshowNotify(tr("Save task failed"));
        return rc;
    }
    // The task list lives with the platform: the new task is sent there at once.
    m_pTask->SaveTaskToServer();
    emit sgnshowNotify(tr("Save task success"), QNotifyDlg::NoticeInformation);
    return 0;
}

int QRealMonitorWnd::SetWndFisheye(bool on, int window)
{
    const int w = Resolve(window);
    RealWndInfo* info = Real(w);
    if (!info)
        return COMP_BAD_ARGUMENT;
    if (on)
        info->nCameraFun = 1;
    info->bFishRender = on;
    if (!on)
        info->nFishFitMode = info->nFishDisplayMode = 0;
    emit sgnFisheyeModeChanged(w, info->nFishFitMode, info->nFishDisplayMode);
    return 0;
}

int QRealMonitorWnd::FisheyeControl(int window, int btnType, int fitMode, int displayMode, int step)
{
    const int w = Resolve(window);
    RealWndInfo* info = Real(w);
    if (!info)
        return COMP_BAD_ARGUMENT;
    if (!info->bFishRender || info->nLiveSession <= 0 || btnType < 0 || step < 0)
        return -1;
    const bool changed = info->nFishFitMode != fitMode || info->nFishDisplayMode != displayMode;
    info->nFishFitMode = fitMode;
    info->nFishDisplayMode = displayMode;
    if (changed)
        emit sgnFisheyeModeChanged(w, fitMode, displayMode);
    return 0;
}

int QRealMonitorWnd::GetFisheyeQuadrant(int displayMode, int window) const
{
    const int w = Resolve(window);
    const RealWndInfo* info = Real(w);
    if (!info || displayMode != 4 || info->lastClick.x() < 0)
        return 0;
    const QRect r = m_pSmartWnd->WndRect(w);
    if (r.isEmpty())
        return 0;
    const bool right = info->lastClick.x() >= r.width() / 2, lower = info->lastClick.y() >= r.height() / 2;
    return 1 + (right ? 1 : 0) + (lower ? 2 : 0);
}

} // namespace Wyn
