// Monitor tasks, projects, the TV wall and closing the module.
#include <QCoreApplication>
#include "ui/RealMonitor/QTaskListener.h"
#include "qbx/DPrintLog.h"
#include "ui/RealMonitor/QRealMonitorBar.h"
#include "ui/RealMonitor/LiveViewPrompts.h"
#include "ui/RealMonitor/QRealMonitorCtrl.h"
#include "ui/DeviceTree/QDeviceTreeCtrl.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/tvwall/ITvMatrixWindow.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/RealWndInfo.h"

namespace Wyn {

namespace {
const char* kLog = "QRealMonitorCtrl";
} // namespace

int QRealMonitorCtrl::SetTaskComponent(ITaskComponent* task)
{
    if (!m_pPlayerWnd || !task)
        return -1;
    m_pPlayerWnd->SetTaskComponent(task);
    taskComponent = task;
    if (!taskListener) {
        taskListener = new QTaskListener(this);
        qRegisterMetaType<SmartWnd_SplitInfo_t>("SmartWnd_SplitInfo_t");
        QTaskListener* l = taskListener;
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
    // Setting the listener again starts its run state afresh.
    if (!m_taskListening.Through(task))
        m_taskListening.Reset();
    m_tasks.Attach(task, taskListener);
    m_tasks.setPauseMarks = [this](bool on) {
        if (!m_pPlayerWnd)
            return false;
        m_pPlayerWnd->SetWndTaskPause(on);
        return true;
    };
    m_tasks.onStopped = [this] {
        if (m_pPlayerWnd)
            m_pPlayerWnd->SetTaskRunning(false);
        if (m_pBar)
            m_pBar->ConnectSplitSlider(true);
    };
    if (task->SetListener(taskListener) == 0 && !m_taskListening)
        m_taskListening = Subscription(task, [task, l = taskListener] { task->DeleteListener(l); });
    return 0;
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
    m_pPlayerWnd->SetTaskPausedFlag(on);
    return 0;
}

int QRealMonitorCtrl::SetProjRunning(bool on)
{
    if (!m_pPlayerWnd)
        return -1;
    m_pPlayerWnd->SetProjRunning(on);
    return 0;
}

void QRealMonitorCtrl::OnVideoTaskNotify(int taskId, int type, void* userValue, QString projName)
{
    if (m_pBar && m_tasks.TakeTaskNotice(type, userValue, projName))
        m_pBar->OnTaskNotify(taskId, type);
}

void QRealMonitorCtrl::OnVideoProjNotify(QString projName, int type, void* userValue)
{
    if (m_pBar && m_tasks.TakeProjNotice(type, userValue))
        m_pBar->OnProjNotify(projName, type);
}

void QRealMonitorCtrl::OnSpliteWindow(int n)
{
    if (!m_pPlayerWnd || !m_pBar)
        return;
    m_splits.TaskLayout(false);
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
    m_splits.TaskLayout(true);
    m_pBar->ConnectSplitSlider(false);
    m_pPlayerWnd->SetCustomSplitFlag(true);
    m_pPlayerWnd->SetCustomSplit(&layout);
}

void QRealMonitorCtrl::OnRecoverWindow()
{
    if (!m_pPlayerWnd || !m_pBar)
        return;
    if (m_splits.CustomSplitActive()) {
        m_pBar->ShowSplitNum(m_splits.CustomSplitCount());
        m_pPlayerWnd->SetCustomSplitFlag(true);
        m_pPlayerWnd->SetCustomSplit(m_splits.CustomSplit());
        m_splits.TaskEnded();
        return;
    }
    m_splits.TaskEnded();
    if (m_splits.TaskSplitActive())
        m_pPlayerWnd->SetCustomSplitFlag(false);
    m_pPlayerWnd->SetSplitNum(m_splits.SplitNum());
    m_pBar->ShowSplitNum(m_splits.SplitNum());
}

void QRealMonitorCtrl::OnCloseAllWnd()
{
    if (!m_pPlayerWnd)
        return;
    m_pPlayerWnd->CloseAllVideo(0);
    m_pPlayerWnd->SetTaskRunning(false);
    if (m_pBar)
        m_pBar->ConnectSplitSlider(true);
    if (!m_splits.KeepsLayoutOnCloseAll() && m_pBar) {
        m_pPlayerWnd->SetCustomSplitFlag(false);
        m_pPlayerWnd->SetSplitNum(m_splits.SplitNum());
        m_pBar->ShowSplitNum(m_splits.SplitNum());
    }
}

void QRealMonitorCtrl::OnpBarCurrentTaskChanged(int id)
{
    m_tasks.SwitchToTask(id);
}

void QRealMonitorCtrl::OnpBarCurrentProjChanged(QString name)
{
    m_tasks.SwitchToProj(name);
}

void QRealMonitorCtrl::onPauseTaskChanged(int wnd, bool pause)
{
    m_tasks.PauseWindow(wnd, pause);
}

void QRealMonitorCtrl::OnSaveTaskClicked()
{
    if (!m_pPlayerWnd)
        return;
    QStringList playing;
    m_pPlayerWnd->GetPlayingChannels(&playing, false);
    if (playing.isEmpty()) {
        m_prompts->ShowMessage(QCoreApplication::translate("QObject", "No camera is playing in all windows!"));
        return;
    }
    if (m_pPlayerWnd->TaskRunning()) {
        QBX_ERROR(kLog, "Task is running");
        return;
    }
    m_pPlayerWnd->BuildVideoTask();
}

void QRealMonitorCtrl::OnTvWallClicked()
{
    if (!m_pTvWallTask || !m_pClientInit || !m_pDeviceInfo || !m_pPavoEntity || !m_pRealStream || !m_pRender ||
        !m_pOprLog || !m_pTreeMsgTransfer || !m_pPtzComponent)
        return;
    if (!tvWallDlg) {
        tvWallDlg = NewTvMatrixWindow(this);
        tvWallDlg->SetTreeMsgTransfer(m_pTreeWorker);
        tvWallDlg->Init(m_pTvWallTask, m_pClientInit, m_pDeviceInfo, m_pPavoEntity, m_pRealStream, m_pRender, m_pOprLog,
                        m_pTreeMsgTransfer, m_pPtzComponent, 0);
        tvWallDlg->SetTreeLoaded(m_pOrgTree && m_pOrgTree->IsTreeLoaded());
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
        m_prompts->ShowMessage(QCoreApplication::translate("QObject", "No camera is playing in all windows!"));
        return;
    }
    if (!tvWallDlg)
        return;
    std::vector<std::string> ids;
    for (const QString& id : playing)
        ids.push_back(id.toStdString());
    tvWallDlg->SetChannels(ids);
    tvWallDlg->ShowOnTop();
}

void QRealMonitorCtrl::CloseModule()
{
    if (m_tasks.RunningTaskId() > 0 || !m_tasks.RunningProjName().isEmpty()) {
        if (m_pBar)
            m_pBar->StopCurrent();
        return;
    }
    if (!m_pPlayerWnd)
        return;
    QStringList playing;
    m_pPlayerWnd->GetPlayingChannels(&playing, false);
    if (!playing.isEmpty() && taskComponent)
        m_pPlayerWnd->SaveRealMonitorInfo(m_tasks.RealMonitorInfoPath().toUtf8().constData());
    m_pPlayerWnd->CloseAllVideo(0);
}

} // namespace Wyn
