// TV walls and their tasks in the TV-wall task editor: lists, thumbnails,
// selection, and the changes other views and the platform report.
#include <QApplication>
#include <QDesktopWidget>
#include <QCheckBox>
#include <algorithm>
#include <QPushButton>
#include <QStandardItemModel>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "qbx/DPrintLog.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/RealWndInfo.h"
#include "ui/common/QThumbWidget.h"
#include "ui/common/QCommonMessage.h"
#include "ui/tvwall/QEyeControlDlg.h"
#include "ui/tvwall/QGraphicConfigWnd.h"
#include "ui/tvwall/QListShowArea.h"
#include "ui/tvwall/QMatrixTaskListener.h"
#include "ui/tvwall/QScreenThumbnail.h"
#include "ui/common/WaitingWidget.h"
#include "ui/tvwall/TVWallNotice.h"
#include "ui/tvwall/QSetMatrixTaskDlg.h"

#include "ui/tvwall/QSetMatrixPlanDlg.h"
#include "ui/tvwall/QTVPushButton.h"
#include "ui/tvwall/QTVWallScreenSwitchDlg.h"
#include "ui/tvwall/TVWallBusyIndicator.h"
#include "ui/tvwall/TVWallSelection.h"

namespace Wyn {

namespace {
const char* const kLog = "QSetMatrixTaskDlg";

// The list area shows the tiles of one kind, the selected one marked.
void ShowThumbs(QListShowArea* area, const QMap<int, QScreenThumbnail*>& map, int selected)
{
    area->ClearThumbs();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        it.value()->SetSelected(it.key() == selected);
        area->AddThumb(it.value());
    }
}
} // namespace

void QSetMatrixTaskDlg::ClearWallThumbs()
{
    m_thumbs.Clear(m_thumbs.Walls(), m_btnTVWallList->isChecked());
}

void QSetMatrixTaskDlg::ClearTaskThumbs()
{
    m_thumbs.Clear(m_thumbs.Tasks(), m_btnTVTaskList->isChecked());
}

void QSetMatrixTaskDlg::RefreshWallThumbList()
{
    if (m_btnTVWallList->isChecked())
        ShowThumbs(m_pListShowArea, m_thumbs.Walls(), m_state.CurTVWallId());
}

void QSetMatrixTaskDlg::RefreshTaskThumbList()
{
    if (m_pPlanDlg && m_pPlanDlg->isVisible())
        m_pPlanDlg->SetTaskList(m_book.Tasks());
    if (m_btnTVTaskList->isChecked())
        ShowThumbs(m_pListShowArea, m_thumbs.Tasks(), m_state.CurTaskId() == -1 ? -2 : m_state.CurTaskId());
}

void QSetMatrixTaskDlg::LoadTVWallList()
{
    if (!m_pTVMatrixTask)
        return;
    std::vector<std::pair<int, std::string>> walls;
    m_pTVMatrixTask->GetValidTVWallList(walls);
    m_book.SetWalls(walls);
    QStringList names;
    for (const auto& w : walls)
        names << QString::fromStdString(w.second);
    // The form's 100 pixels cut the walls' names ("Con...Wall"): the button takes what the widest needs.
    m_btnTVWallList->FitWidth(names, 100, 260);
    if (!m_book.Walls().empty()) {
        TVWallSelection::MakeCurrent(m_book.FirstWallId(), m_state, m_pWndGraphicConfig, m_pScreenSwitchDlg,
                                     m_pTVMatrixTask);
        SelectTVWall(m_book.FirstWallId());
        m_btnTVWallList->SetElidedText(QString::fromStdString(m_book.Walls().front().name));
    }
    ClearWallThumbs();
    ClearTaskThumbs();
    // A wall's screens come with its configuration, asked for when it becomes current:
    // until then its tile says so rather than standing blank.
    for (const TVWallNameEntry& w : m_book.Walls()) {
        QScreenThumbnail* t = m_thumbs.Make(TVWallThumbs::kWallThumb, w.id, QString::fromStdString(w.name));
        t->ShowUnknownLayout();
        m_thumbs.Walls().insert(w.id, t);
    }
    RefreshWallThumbList();
    RefreshTaskThumbList();
}

void QSetMatrixTaskDlg::SelectTVWall(int wallId)
{
    if (!m_pTVMatrixTask)
        return;
    m_state.SetCurTaskId(-1);
    if (wallId != -1) {
        m_pTVMatrixTask->GetTaskListFromServer(wallId);
        m_pTVMatrixTask->GetProjectFile(wallId);
    }
    ClearTaskTable();
    m_pWndGraphicConfig->ClearScreens();
    m_pScreenSwitchDlg->ClearSwitchWall();
    m_state.SetCurTVWallId(wallId);
    m_pWndGraphicConfig->SetTVWallId(wallId);
    m_pScreenSwitchDlg->SetTVWallId(wallId);
    for (const TVWallNameEntry& w : m_book.Walls()) {
        if (w.id != wallId)
            continue;
        m_btnTVWallList->SetElidedText(QString::fromStdString(w.name));
        m_btnTVTaskList->SetElidedText(tr("New Task"));
        SetTaskRunState(false);
        for (auto it = m_thumbs.Walls().cbegin(); it != m_thumbs.Walls().cend(); ++it)
            it.value()->SetSelected(it.key() == wallId);
        break;
    }
}

void QSetMatrixTaskDlg::SwitchTVWall(int wallId, bool broadcast)
{
    TVWallBusyIndicator::Close(m_pWaitingWidget);
    if (wallId == m_state.CurTVWallId())
        return;
    if (m_pPlanDlg && m_pPlanDlg->isVisible())
        m_pPlanDlg->hide();
    if (!m_book.HasWall(wallId))
        return;
    if (m_state.IsModified() && QCommon::ShowMessageBox(this, tr("Task has been modified,give up or not"),
                                                        QCommon::MsgOkCancel) != QCommon::AnswerOk)
        return;
    if (broadcast && m_pTVMatrixTask) {
        m_pTVMatrixTask->NotifyTVWallUpdate(wallId, m_pMatrixListener);
        m_pTVMatrixTask->SelectTVWall(wallId);
    }
    SelectTVWall(wallId);
}

void QSetMatrixTaskDlg::OnTVWallConfigLoaded(int wallId)
{
    if (m_state.CurTVWallId() == -1)
        return;
    if (m_pTVMatrixTask) {
        m_pWndGraphicConfig->ClearTask();
        m_pWndGraphicConfig->ClearScreens();
        m_pWndGraphicConfig->setGeometry(m_wgtWndBk->rect());
        m_pWndGraphicConfig->LoadTVWallScreens();
        m_pWndGraphicConfig->OpenDefaultWindows();
        m_pWndGraphicConfig->SetOperatorMode(m_btnOperator->isChecked());
        if (QScreenThumbnail* t = m_thumbs.Walls().value(wallId)) {
            TVWallScreenMap screens;
            m_pTVMatrixTask->GetWallScreens(&screens);
            t->SetScreenLayout(screens, TVWallScreenWndMap());
        }
    }
    m_pScreenSwitchDlg->ReloadSwitchWall();
}

void QSetMatrixTaskDlg::LoadTaskList()
{
    if (!m_pTVMatrixTask)
        return;
    std::list<TVWallTaskRef> tasks;
    m_pTVMatrixTask->GetTaskList(tasks);
    m_book.SetTasks(tasks);
    m_state.SetCurTaskId(-1);
    for (const TVWallTaskRef& t : m_book.Tasks())
        m_pTVMatrixTask->GetTaskInfoFromServer(m_state.CurTVWallId(), t.id);
    int running = -1;
    m_pTVMatrixTask->GetCurrentTaskId(m_state.CurTVWallId(), &running);
    // The tiles of ids listed again are kept, blank until their content comes.
    QMap<int, QScreenThumbnail*> old;
    old.swap(m_thumbs.Tasks());
    auto tile = [&](int id, const QString& title) {
        QScreenThumbnail* t = old.take(id);
        if (!t)
            return m_thumbs.Make(TVWallThumbs::kTaskThumb, id, title);
        t->SetScreenInfo(id, title, QString());
        t->ShowBlankLayout();
        t->SetSelected(false);
        return t;
    };
    m_thumbs.Tasks().insert(-1, tile(-1, QString()));
    for (const TVWallTaskRef& t : m_book.Tasks()) {
        QScreenThumbnail* thumb = tile(t.id, QString::fromStdString(t.name));
        thumb->SetOnline(t.id == running);
        m_thumbs.Tasks().insert(t.id, thumb);
    }
    m_thumbs.Clear(old, m_btnTVTaskList->isChecked());
    RefreshTaskThumbList();
}

void QSetMatrixTaskDlg::OnTaskInfoLoaded()
{
    TVWallBusyIndicator::Close(m_pWaitingWidget);
    if (!m_pTVMatrixTask)
        return;
    // Contents of other tasks arrive too; they must not undo edits of the open one.
    if (m_state.CurTaskId() != -1 && !m_state.IsModified()) {
        m_pWndGraphicConfig->LoadTask(m_state.CurTaskId());
        ReloadChannelTable();
    }
    // Every arriving task content draws its own thumbnail.
    TVWallScreenMap screens;
    m_pTVMatrixTask->GetWallScreens(&screens);
    for (auto it = m_thumbs.Tasks().begin(); it != m_thumbs.Tasks().end(); ++it)
        if (it.key() != -1)
            it.value()->LoadTaskLayout(*m_pTVMatrixTask, it.key(), screens);
}

void QSetMatrixTaskDlg::SelectTask(int taskId, bool query)
{
    const TVWallTaskRef* record = m_book.FindTask(taskId);
    if (taskId != -1 && !record)
        return;
    if (m_state.IsModified() && QCommon::ShowMessageBox(this, tr("Task has been modified,give up or not"),
                                                        QCommon::MsgOkCancel) != QCommon::AnswerOk)
        return;
    ClearTaskTable();
    if (taskId == -1) {
        m_btnModelLine->setChecked(false);
        m_state.SetCurTaskId(-1);
        m_pWndGraphicConfig->OpenDefaultWindows();
        m_btnTVTaskList->SetElidedText(tr("New Task"));
        SetTaskRunState(false);
        return;
    }
    m_btnMatrix->setEnabled(!record->online);
    m_btnModelLine->setChecked(record->online != 0);
    m_state.SetCurTaskId(taskId);
    m_btnTVTaskList->SetElidedText(QString::fromStdString(record->name));
    if (query && m_pTVMatrixTask) {
        m_pTVMatrixTask->GetTaskInfoFromServer(m_state.CurTVWallId(), taskId);
        // Until the content arrives (or its failure is reported).
        TVWallBusyIndicator::Show(m_pWaitingWidget, this);
    } else {
        OnTaskInfoLoaded();
    }
}

void QSetMatrixTaskDlg::SelectTaskFromThumb(int taskId, bool broadcast)
{
    if (taskId == m_state.CurTaskId())
        return;
    if (broadcast && m_pTVMatrixTask)
        m_pTVMatrixTask->NotifyTaskInfoUpdate(m_state.CurTVWallId(), taskId, m_pMatrixListener);
    SelectTask(taskId, broadcast);
    for (auto it = m_thumbs.Tasks().cbegin(); it != m_thumbs.Tasks().cend(); ++it)
        it.value()->SetSelected(it.key() == m_state.CurTaskId() && it.key() == taskId);
}

void QSetMatrixTaskDlg::UpdateTVTaskInfo(int wallId, int taskId)
{
    if (wallId != m_state.CurTVWallId()) {
        QBX_ERROR(kLog, "TVWall Id is different");
        return;
    }
    SelectTaskFromThumb(taskId, false);
}

void QSetMatrixTaskDlg::OnThumbnailOperator(int id, int kind, int operation, QWidget* thumb, QString text)
{
    switch (operation) {
    case TVWallThumbs::kThumbClicked: OnThumbnailSelected(kind, id); break;
    case TVWallThumbs::kThumbDeleted: DeleteTask(id); break;
    case TVWallThumbs::kThumbRenamed: RenameTask(id, thumb, text); break;
    default: break;
    }
}

void QSetMatrixTaskDlg::OnThumbnailSelected(int kind, int id)
{
    if (kind == TVWallThumbs::kWallThumb) {
        SwitchTVWall(id, true);
        m_btnTVWallList->setChecked(false);
    } else {
        SelectTaskFromThumb(id, true);
        m_btnTVTaskList->setChecked(false);
    }
    // The eye starts again: the drawing fills its area, the miniature closes.
    if (m_pWndGraphicConfig && m_pBtnEye && m_pEyeControlDlg) {
        m_pWndGraphicConfig->setGeometry(m_wgtWndBk->rect());
        m_pBtnEye->setChecked(false);
        m_pEyeControlDlg->hide();
    }
    m_pListShowArea->ClearThumbs();
    m_pListShowArea->hide();
}

void QSetMatrixTaskDlg::OnBtnTVWallListClick()
{
    m_btnTVTaskList->setChecked(false);
    m_pListShowArea->ClearThumbs();
    if (!m_btnTVWallList->isChecked()) {
        m_pListShowArea->hide();
        return;
    }
    const QRect bk = m_wgtWndBk->geometry();
    m_pListShowArea->setGeometry(QRect(QPoint(bk.left() + 16, bk.top() + 9), QPoint(bk.right() + 16, bk.top() + 148)));
    m_pListShowArea->show();
    m_pListShowArea->raise();
    ShowThumbs(m_pListShowArea, m_thumbs.Walls(), m_state.CurTVWallId());
}

void QSetMatrixTaskDlg::OnBtnTVTaskListClick()
{
    m_btnTVWallList->setChecked(false);
    m_pListShowArea->ClearThumbs();
    if (!m_btnTVTaskList->isChecked()) {
        m_pListShowArea->hide();
        return;
    }
    const QRect bk = m_wgtWndBk->geometry();
    m_pListShowArea->setGeometry(QRect(QPoint(bk.left() + 16, bk.top() + 9), QPoint(bk.right() + 16, bk.top() + 148)));
    m_pListShowArea->show();
    m_pListShowArea->raise();
    ShowThumbs(m_pListShowArea, m_thumbs.Tasks(), m_state.CurTaskId() == -1 ? -2 : m_state.CurTaskId());
}

void QSetMatrixTaskDlg::OnTVWallNotifyMsg(int kind, uint32_t wallId)
{
    if (!m_pTVMatrixTask || kind > 3)
        return;
    QBX_INFO(kLog, "QSetMatrixTaskDlg::OnTVWallNotifyMsg nOptType=%d tvWallID=%d", kind, int(wallId));
    const int id = int(wallId);
    std::string name;
    const bool found = m_pTVMatrixTask->GetTVWallName(id, name) == 0;
    const bool listed = m_book.HasWall(id);
    if (kind == 0) {
        if (!found || !m_book.AddWall(id, name))
            return;
        if (m_state.CurTVWallId() == -1) {
            TVWallSelection::MakeCurrent(id, m_state, m_pWndGraphicConfig, m_pScreenSwitchDlg, m_pTVMatrixTask);
            SelectTVWall(id);
            TVWallNotice::Queue(m_pNotifyDlg, tr("modify tvwall info"));
        }
        m_thumbs.Walls().insert(id, m_thumbs.Make(TVWallThumbs::kWallThumb, id, QString::fromStdString(name)));
        RefreshWallThumbList();
        return;
    }
    if (kind == 1) {
        if (found)
            m_book.RenameWall(id, name);
        if (listed && id == m_state.CurTVWallId()) {
            m_pTVMatrixTask->SelectTVWall(id);
            SelectTVWall(id);
            TVWallNotice::Queue(m_pNotifyDlg, tr("modify tvwall info"));
            if (m_pPlanDlg && m_pPlanDlg->isVisible())
                m_pPlanDlg->SetTVWallName(QString::fromStdString(name));
        }
        if (QScreenThumbnail* t = m_thumbs.Walls().value(id))
            t->SetScreenInfo(id, found ? QString::fromStdString(name) : QString(), QString());
        return;
    }
    m_book.RemoveWall(id);
    if (id == m_state.CurTVWallId()) {
        ClearTaskThumbs();
        RefreshTaskThumbList();
        m_book.ClearTasks();
        m_btnTVTaskList->SetElidedText(tr("New Task"));
        m_btnTVWallList->SetElidedText(QString());
        if (m_pPlanDlg)
            m_pPlanDlg->hide();
        if (!m_book.Walls().empty()) {
            TVWallSelection::MakeCurrent(m_book.FirstWallId(), m_state, m_pWndGraphicConfig, m_pScreenSwitchDlg,
                                         m_pTVMatrixTask);
            SelectTVWall(m_book.FirstWallId());
        } else {
            SelectTVWall(-1);
        }
        TVWallNotice::Queue(m_pNotifyDlg, kind == 2 ? tr("delete a tvwall") : tr("modify tvwall info"));
    }
    m_thumbs.Remove(m_thumbs.Walls(), id, m_btnTVWallList->isChecked());
}

void QSetMatrixTaskDlg::OnTaskUpdateNotify(int kind, int wallId, int taskId)
{
    if (!m_pTVMatrixTask || wallId != m_state.CurTVWallId())
        return;
    QString notice;
    if (kind == 0) {
        if (!m_thumbs.Tasks().contains(taskId))
            m_thumbs.Tasks().insert(taskId,
                                    m_thumbs.Make(TVWallThumbs::kTaskThumb, taskId,
                                                  QString::fromStdString(m_pTVMatrixTask->GetTaskName(taskId))));
        notice = tr("add TvWall task!");
    } else if (kind == 1) {
        if (QScreenThumbnail* t = m_thumbs.Tasks().value(taskId); t && taskId != -1)
            t->SetScreenInfo(taskId, QString::fromStdString(m_pTVMatrixTask->GetTaskName(taskId)), QString());
        notice = tr("Modify TvWall task!");
    } else if (kind == 2) {
        m_book.RemoveTask(taskId);
        if (taskId == m_state.CurTaskId()) {
            m_state.SetModified(false);
            m_state.SetCurTaskId(-1);
            SelectTask(-1, true);
        }
        m_thumbs.Remove(m_thumbs.Tasks(), taskId, m_btnTVTaskList->isChecked());
        notice = tr("Delete TvWall task!");
    }
    if (isVisible())
        TVWallNotice::Queue(m_pNotifyDlg, notice);
    RefreshTaskThumbList();
}

int QSetMatrixTaskDlg::OnGroupChanged(int type, QString depCode)
{
    if (m_pCurTree && m_nMode == 0)
        m_pCurTree->ReloadTree(true);
    if ((type == 1 || type == 2) && !depCode.startsWith(QLatin1String("001")))
        return CheckPreviewRight();
    return 0;
}

int QSetMatrixTaskDlg::CheckPreviewRight()
{
    if (!m_pDeviceInfo || !m_pCurTree || !m_state.CheckDevice() || !m_pDeviceInfo->HasSecondDepartmentTree())
        return 0;
    // Channels that left the organisation leave the task, and the preview
    // of such a camera closes.
    m_pWndGraphicConfig->RemoveChnlFromTaskWnd(nullptr);
    RealWndInfo info;
    if (m_pRealMonitorWnd && m_pRealMonitorWnd->GetWndInfo(0, &info) == 0 && !info.strCameraId.isEmpty() &&
        !m_pDeviceInfo->IsIdInDep(nullptr, info.strCameraId.toStdString().c_str(), true))
        OnMenuCloseVideo();
    return 0;
}

} // namespace Wyn
