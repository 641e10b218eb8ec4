// Monitor tasks, projects, the TV wall and closing the module.
#include <QCoreApplication>
#include "ui/RealMonitor/QTaskListener.h"
#include "qbx/DPrintLog.h"
#include "ui/RealMonitor/QRealMonitorBar.h"
#include "ui/RealMonitor/QRealMonitorCtrl.h"
#include "ui/DeviceTree/QDeviceTreeCtrl.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/tvwall/QEmapTVMatrixWnd.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/RealWndInfo.h"

namespace Wyn {

namespace {
const char* kLog = "QRealMonitorCtrl";
QString Tr(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}
} // namespace

int QRealMonitorCtrl::SetTaskComponent(ITaskComponent* task)
{
    if (!m_pPlayerWnd || !task)
        return -1;
    m_pPlayerWnd->SetTaskComponent(task);
    m_pTaskComponent = task;
    if (!m_pTaskListener) {
        m_pTaskListener = new QTaskListener(this);
        qRegisterMetaType<SmartWnd_SplitInfo_t>("SmartWnd_SplitInfo_t");
        QTaskListener* l = m_pTaskListener;
        connect(
            l, &QTaskListener::sgnOnProjNotify, this,
            [this](QString name, int type, void* user) { OnVideoProjNotify(name, type, user); }, Qt::QueuedConnection);
        connect(
            l, &QTaskListener::sgnOnTaskNotify, this,
            [this](int id, int type, void* user, QString name) { OnVideoTaskNotify(id, type, user, name); },
            Qt::QueuedConnection);
        connect(
            l, &QTaskListener::sgnOnOpenVideo, this,
            [this](QString id, int type, int wnd) { OnOpenVideo(id, type, wnd); }, Qt::QueuedConnection);
        connect(l, qOverload<int>(&QTaskListener::sgnOnSpliteWindow), this, [this](int n) { OnSpliteWindow(n); });
        connect(l, qOverload<SmartWnd_SplitInfo_t>(&QTaskListener::sgnOnSpliteWindow), this,
                [this](SmartWnd_SplitInfo_t layout) { OnSpliteWindow(layout); });
        connect(l, &QTaskListener::sgnOnRecoverWindow, this, [this] { OnRecoverWindow(); });
        connect(
            l, &QTaskListener::sgnOnGetPlayWndInfo, this, [this](int a, int b) { OnGetPlayWndInfo(a, b); },
            Qt::QueuedConnection);
        connect(l, &QTaskListener::sgnOnCloseAllWnd, this, [this] { OnCloseAllWnd(); });
    }
    task->SetListener(m_pTaskListener);
    return 0;
}

int QRealMonitorCtrl::StartTask(int id)
{
    if (!m_pTaskComponent || !m_pTaskListener)
        return -1;
    m_pTaskComponent->StartTask(id, m_pTaskListener, nullptr);
    m_nTaskId = id;
    m_nTaskState = 0;
    return 0;
}

int QRealMonitorCtrl::PauseTask()
{
    if (!m_pTaskComponent || !m_pTaskListener || !m_pPlayerWnd)
        return -1;
    m_pTaskComponent->PauseTask(m_pTaskListener);
    SetTaskPaused(true);
    return 0;
}

int QRealMonitorCtrl::ResumeTask()
{
    if (!m_pTaskComponent || !m_pTaskListener || !m_pPlayerWnd)
        return -1;
    m_pTaskComponent->ResumeTask(m_pTaskListener);
    SetTaskPaused(false);
    return 0;
}

int QRealMonitorCtrl::StopTask()
{
    if (!m_pTaskComponent || !m_pTaskListener)
        return -1;
    m_pTaskComponent->StopTask(m_pTaskListener, nullptr);
    if (m_pPlayerWnd)
        m_pPlayerWnd->SetTaskRunning(false);
    if (m_pBar)
        m_pBar->ConnectSplitSlider(true);
    m_nTaskState = -1;
    return 0;
}

int QRealMonitorCtrl::StartProj(const QString& name)
{
    if (!m_pTaskComponent || !m_pTaskListener)
        return -1;
    m_pTaskComponent->StartProj(name.toStdString(), m_pTaskListener);
    m_nTaskState = 1;
    m_nTaskId = -1;
    return 0;
}

int QRealMonitorCtrl::PauseProj()
{
    if (!m_pTaskComponent || !m_pTaskListener || !m_pPlayerWnd)
        return -1;
    m_pTaskComponent->PauseTaskOrProj(m_pTaskListener);
    SetTaskPaused(true);
    return 0;
}

int QRealMonitorCtrl::ResumeProj()
{
    if (!m_pTaskComponent || !m_pTaskListener || !m_pPlayerWnd)
        return -1;
    m_pTaskComponent->ResumeTaskOrProj(m_pTaskListener);
    SetTaskPaused(false);
    return 0;
}

int QRealMonitorCtrl::StopProj()
{
    if (!m_pTaskComponent || !m_pTaskListener)
        return -1;
    m_pTaskComponent->StopProj(m_pTaskListener);
    if (m_pPlayerWnd)
        m_pPlayerWnd->SetTaskRunning(false);
    if (m_pBar)
        m_pBar->ConnectSplitSlider(true);
    m_nTaskState = -1;
    return 0;
}

void QRealMonitorCtrl::SetTaskPaused(bool on)
{
    if (m_pPlayerWnd)
        m_pPlayerWnd->SetWndTaskPause(on);
}

bool QRealMonitorCtrl::IsTaskOrProjRunning()
{
    return RunningTaskId() >= 0 || !RunningProjName().isEmpty();
}

int QRealMonitorCtrl::SetTaskRunning(bool on)
{
    if (!m_pPlayerWnd)
        return -1;
    m_pPlayerWnd->SetTaskRunning(on);
    return 0;
}

int QRealMonitorCtrl::SetTaskPausedFlag(bool on)
{
    if (!m_pPlayerWnd)
        return -1;
    m_bTaskPausedFlag = on;
    return 0;
}

int QRealMonitorCtrl::SetProjRunning(bool on)
{
    if (!m_pPlayerWnd)
        return -1;
    m_bProjRunningFlag = on;
    return 0;
}

void QRealMonitorCtrl::OnVideoTaskNotify(int taskId, int type, void* userValue, QString projName)
{
    if (!m_pBar || !m_pTaskListener)
        return;
    const bool ours = userValue == static_cast<ITaskListener*>(m_pTaskListener);
    if ((type == 4 || type == 5 || type == 14 || type == 15) && !ours)
        return;
    if (!projName.isEmpty())
        return;
    if (type == 4)
        m_nTaskState = 0;
    else if (type == 5)
        m_nTaskState = -1;
    m_pBar->OnTaskNotify(taskId, type);
}

void QRealMonitorCtrl::OnVideoProjNotify(QString projName, int type, void* userValue)
{
    if (!m_pBar)
        return;
    const bool ours = m_pTaskListener && userValue == static_cast<ITaskListener*>(m_pTaskListener);
    if ((type == 19 || type == 20) && !ours)
        return;
    if (type == 19)
        m_nTaskState = 1;
    else if (type == 20)
        m_nTaskState = -1;
    m_pBar->OnProjNotify(projName, type);
}

void QRealMonitorCtrl::OnSpliteWindow(int n)
{
    if (!m_pPlayerWnd || !m_pBar)
        return;
    m_nSplitMode = 0;
    m_bTaskSplitActive = false;
    m_pPlayerWnd->SetRowColFlag(true);
    m_pPlayerWnd->SetCustomSplitFlag(false);
    m_pPlayerWnd->SetSplitNum(n);
    m_pBar->ConnectSplitSlider(false);
    m_pBar->ShowSplitNum(n);
}

void QRealMonitorCtrl::OnSpliteWindow(SmartWnd_SplitInfo_t layout)
{
    if (!m_pPlayerWnd || !m_pBar)
        return;
    m_nSplitMode = 0;
    m_bTaskSplitActive = true;
    m_pBar->ConnectSplitSlider(false);
    m_pPlayerWnd->SetCustomSplitFlag(true);
    m_pPlayerWnd->SetCustomSplit(&layout);
}

void QRealMonitorCtrl::RestoreOperatorSplit()
{
    if (m_bTaskSplitActive)
        m_pPlayerWnd->SetCustomSplitFlag(false);
    m_pPlayerWnd->SetSplitNum(m_nSplitNum);
    m_pBar->ShowSplitNum(m_nSplitNum);
}

void QRealMonitorCtrl::OnRecoverWindow()
{
    if (!m_pPlayerWnd || !m_pBar)
        return;
    if (m_bCustomSplitActive) {
        m_pBar->ShowSplitNum(m_nCustomSplitCount);
        m_pPlayerWnd->SetCustomSplitFlag(true);
        m_pPlayerWnd->SetCustomSplit(&m_customSplit);
        m_nSplitMode = -1;
        return;
    }
    m_nSplitMode = -1;
    RestoreOperatorSplit();
}

void QRealMonitorCtrl::OnCloseAllWnd()
{
    if (!m_pPlayerWnd)
        return;
    m_pPlayerWnd->CloseAllVideo(0);
    m_pPlayerWnd->SetTaskRunning(false);
    if (m_pBar)
        m_pBar->ConnectSplitSlider(true);
    if (!((m_bCustomSplitActive && m_nSplitMode != 1) || m_bTaskSplitActive) && m_pBar) {
        m_pPlayerWnd->SetCustomSplitFlag(false);
        m_pPlayerWnd->SetSplitNum(m_nSplitNum);
        m_pBar->ShowSplitNum(m_nSplitNum);
    }
}

void QRealMonitorCtrl::OnpBarCurrentTaskChanged(int id)
{
    if (!m_pTaskComponent || !m_pTaskListener)
        return;
    if (m_nTaskState == 1) {
        m_pTaskComponent->StopProj(m_pTaskListener);
    } else if (m_nTaskState == 0) {
        const int running = m_pTaskComponent->GetRunningTaskId(m_pTaskListener);
        if (running == id)
            return;
        if (running > 0)
            m_pTaskComponent->StopTask(m_pTaskListener, nullptr);
    } else {
        return;
    }
    m_pTaskComponent->StartTask(id, m_pTaskListener, nullptr);
    m_nTaskId = id;
    m_nTaskState = 0;
}

void QRealMonitorCtrl::OnpBarCurrentProjChanged(QString name)
{
    if (!m_pTaskComponent || !m_pTaskListener)
        return;
    if (m_nTaskState == 1) {
        if (QString::fromStdString(m_pTaskComponent->GetRunningProjName(m_pTaskListener)) == name)
            return;
        m_pTaskComponent->StopProj(m_pTaskListener);
    } else if (m_nTaskState == 0) {
        if (m_pTaskComponent->GetRunningTaskId(m_pTaskListener) > 0)
            m_pTaskComponent->StopTask(m_pTaskListener, nullptr);
    } else {
        return;
    }
    m_pTaskComponent->StartProj(name.toStdString(), m_pTaskListener);
    m_nTaskState = 1;
}

void QRealMonitorCtrl::onPauseTaskChanged(int wnd, bool pause)
{
    if (m_pTaskComponent && m_pTaskListener)
        m_pTaskComponent->PauseTaskByWndIndex(m_pTaskListener, wnd, pause);
}

void QRealMonitorCtrl::OnSaveTaskClicked()
{
    if (!m_pPlayerWnd)
        return;
    QStringList playing;
    m_pPlayerWnd->GetPlayingChannels(&playing, false);
    if (playing.isEmpty()) {
        ShowMessage(Tr("No camera is playing in all windows!"));
        return;
    }
    if (m_pPlayerWnd->TaskRunning()) {
        QBX_ERROR(kLog, "Task is running");
        return;
    }
    BuildVideoTask();
}

int QRealMonitorCtrl::BuildVideoTask()
{
    if (!m_pPlayerWnd || !m_pTaskComponent)
        return -1;
    const int rc = m_pPlayerWnd->BuildVideoTask();
    if (rc != 0)
        return rc;
    // The new task is kept with the platform and offered in the bar at once.
    if (m_pTaskComponent->SaveTaskToServer() != 0)
        QBX_ERROR(kLog, "the new task is kept locally, not saved to the server");
    if (m_pBar)
        m_pBar->ReloadTaskList();
    return 0;
}

void QRealMonitorCtrl::OnTvWallClicked()
{
    if (!m_pTvWallTask || !m_pClientInit || !m_pDeviceInfo || !m_pPavoEntity || !m_pRealStream || !m_pRender ||
        !m_pOprLog || !m_pTreeMsgTransfer || !m_pPtzComponent)
        return;
    if (!m_pTvWallDlg) {
        m_pTvWallDlg = new QEmapTVMatrixWnd(this);
        m_pTvWallDlg->setModal(false);
        m_pTvWallDlg->SetTreeMsgTransfer(m_pTreeWorker);
        m_pTvWallDlg->Init(m_pTvWallTask, m_pClientInit, m_pDeviceInfo, m_pPavoEntity, m_pRealStream, m_pRender,
                           m_pOprLog, m_pTreeMsgTransfer, m_pPtzComponent, 0);
        m_pTvWallDlg->SetTreeLoaded(m_pOrgTree && m_pOrgTree->IsTreeLoaded());
    }
    emit sgnShowTvWall();
}

void QRealMonitorCtrl::OnShowTvWall()
{
    if (!m_pPlayerWnd)
        return;
    QStringList playing;
    m_pPlayerWnd->GetPlayingChannels(&playing, false);
    if (playing.isEmpty()) {
        ShowMessage(Tr("No camera is playing in all windows!"));
        return;
    }
    if (!m_pTvWallDlg)
        return;
    std::vector<std::string> ids;
    for (const QString& id : playing)
        ids.push_back(id.toStdString());
    m_pTvWallDlg->SetChannels(ids);
    m_pTvWallDlg->show();
    m_pTvWallDlg->raise();
}

void QRealMonitorCtrl::CloseModule()
{
    if (m_pTaskComponent && m_pTaskListener &&
        (m_pTaskComponent->GetRunningTaskId(m_pTaskListener) > 0 ||
         !m_pTaskComponent->GetRunningProjName(m_pTaskListener).empty())) {
        if (m_pBar)
            m_pBar->StopCurrent();
        return;
    }
    if (!m_pPlayerWnd)
        return;
    QStringList playing;
    m_pPlayerWnd->GetPlayingChannels(&playing, false);
    if (!playing.isEmpty() && m_pTaskComponent)
        m_pPlayerWnd->SaveRealMonitorInfo(m_strRealMonitorInfoPath.toUtf8().constData());
    m_pPlayerWnd->CloseAllVideo(0);
}

} // namespace Wyn
