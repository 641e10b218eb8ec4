// Saving, sending, starting and stopping tasks, opening windows and the
// preview of the TV-wall task editor.
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>

#include "components/DeviceInfo/DeviceInfoRecords.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/Ptz/IPtzComponent.h"
#include "qbx/DPrintLog.h"
#include "ui/DeviceTree/TreeItem.h"
#include "ui/VideoWnd/RealWndInfo.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/common/QCommonMessage.h"
#include "ui/tvwall/DeviceAbility.h"
#include "ui/tvwall/QGraphicConfigWnd.h"
#include "ui/tvwall/QListShowArea.h"
#include "ui/tvwall/QMatrixTaskListener.h"
#include "ui/tvwall/QScreenThumbnail.h"
#include "ui/tvwall/QSetMatrixTaskDlg.h"

#include "ui/tvwall/QSetMatrixPlanDlg.h"
#include "ui/tvwall/QTVMatrixTableView.h"
#include "ui/tvwall/QTVPushButton.h"
#include "ui/tvwall/QTVWallScreenSwitchDlg.h"
#include "ui/tvwall/TVWallPopupPlace.h"
#include "ui/tvwall/QTVWallSetOpenWndNumDlg.h"
#include "ui/tvwall/QTaskSaveDlg.h"
#include "model/ChannelInfo.h"

namespace Wyn {

namespace {
const char* const kLog = "QSetMatrixTaskDlg";

// The camera of preview window 0, empty when it plays nothing.
QString PreviewCamera(QRealMonitorWnd* preview)
{
    RealWndInfo info;
    if (preview->GetWndInfo(0, &info) != 0)
        return QString();
    return info.strCameraId;
}
} // namespace

bool QSetMatrixTaskDlg::HasRunningPlan(int wallId)
{
    return m_sender.HasRunningPlan(wallId);
}

void QSetMatrixTaskDlg::OnBnClickSendToWall()
{
    if (!m_state.IsOnline() && HasRunningPlan(m_state.CurTVWallId()) &&
        QCommon::ShowMessageBox(this, tr("Current TVWall has plan running,is cancel the plan?"),
                                QCommon::MsgOkCancel) != QCommon::AnswerOk)
        return;
    if (m_state.CurTVWallId() < 0)
        return;
    m_pWndGraphicConfig->SaveTaskToComponent();
    if (!m_pTVMatrixTask)
        return;
    emit sgnOperSequence(m_sender.SendWholeTask(m_state.CurTVWallId(), m_state.CurTaskId()));
    m_nRunningTaskId = m_state.CurTaskId();
    for (auto it = m_thumbs.Tasks().cbegin(); it != m_thumbs.Tasks().cend(); ++it)
        it.value()->SetOnline(it.key() == m_state.CurTaskId());
}

void QSetMatrixTaskDlg::OnBnClickedModeOnline()
{
    if (!m_state.IsOnline() && HasRunningPlan(m_state.CurTVWallId()) &&
        QCommon::ShowMessageBox(this, tr("Current TVWall has plan running,is cancel the plan?"),
                                QCommon::MsgOkCancel) != QCommon::AnswerOk) {
        m_btnModelLine->setChecked(false);
        return;
    }
    m_state.SetOnline(!m_state.IsOnline());
    m_pWndGraphicConfig->SetOnlineMode(m_state.IsOnline());
    m_btnMatrix->setEnabled(!m_state.IsOnline());
    SetTaskRunState(false);
    if (m_state.IsOnline())
        OnBnClickSendToWall();
    m_nRunningTaskId = -1;
}

void QSetMatrixTaskDlg::OnBnClickSaveTask()
{
    if (m_state.CurTVWallId() < 0 || !m_pTVMatrixTask) {
        QCommon::ShowMessageBox(this, tr("No TVWall for save task!"), QCommon::MsgOk);
        return;
    }
    TVWallScreenMap screens;
    m_pTVMatrixTask->GetWallScreens(&screens);
    if (m_state.CurTaskId() == -1) {
        if (!m_sender.HasDecoders()) {
            QCommon::ShowMessageBox(this, tr("No decoder binded"), QCommon::MsgOk);
            return;
        }
        QTaskSaveDlg dlg(this);
        dlg.SetTaskComponent(m_pTVMatrixTask);
        if (dlg.exec() != QDialog::Accepted)
            return;
        const QString name = dlg.GetTaskName();
        m_pWndGraphicConfig->SaveTaskToComponent();
        const int id =
            m_pTVMatrixTask->AddTask(name.toUtf8().constData(), m_state.CurTVWallId(), "", m_pMatrixListener);
        if (id < 0) {
            QCommon::ShowMessageBox(
                this, id == int(TaskAddFailure::NoDecoder) ? tr("No decoder binded") : tr("Fail to create task"),
                QCommon::MsgOk);
            return;
        }
        m_state.SetModified(false);
        m_state.SetCurTaskId(id);
        QScreenThumbnail* t = m_thumbs.Make(TVWallThumbs::kTaskThumb, id, name);
        TVWallWndChannelMap channels;
        TVWallScreenWndMap layout;
        m_pTVMatrixTask->GetTVWallTaskInfo(&channels, &layout);
        t->SetScreenLayout(screens, layout);
        delete m_thumbs.Tasks().value(id);
        m_thumbs.Tasks().insert(id, t);
        std::list<TVWallTaskRef> tasks;
        m_pTVMatrixTask->GetTaskList(tasks);
        m_book.SetTasks(tasks);
        m_btnTVTaskList->SetElidedText(name);
    } else {
        m_pWndGraphicConfig->SaveTaskToComponent();
        const QString name = QString::fromStdString(m_pTVMatrixTask->GetTaskName(m_state.CurTaskId()));
        if (m_pTVMatrixTask->ModifyTask(m_state.CurTaskId()) < 0) {
            QCommon::ShowMessageBox(this, tr("task modify failed!"), QCommon::MsgOk);
            return;
        }
        m_state.SetModified(false);
        if (QScreenThumbnail* t = m_thumbs.Tasks().value(m_state.CurTaskId())) {
            TVWallWndChannelMap channels;
            TVWallScreenWndMap layout;
            m_pTVMatrixTask->GetTVWallTaskInfo(&channels, &layout);
            t->SetScreenLayout(screens, layout);
            t->SetScreenInfo(m_state.CurTaskId(), name, QString());
        }
    }
    RefreshTaskThumbList();
}

void QSetMatrixTaskDlg::DeleteTask(int taskId)
{
    if (taskId == -1 || !m_pTVMatrixTask)
        return;
    if (taskId == m_state.CurTaskId() &&
        QCommon::ShowMessageBox(this, QObject::tr("The selected task is showing int the grafic,Are sure to delete!"),
                                QCommon::MsgOkCancel) != QCommon::AnswerOk)
        return;
    if (m_pTVMatrixTask->IsTaskInProject(m_state.CurTVWallId(), taskId)) {
        QCommon::ShowMessageBox(this, QObject::tr("TVWall project is using current task, can not delete!"),
                                QCommon::MsgOk);
        return;
    }
    m_pTVMatrixTask->DeleteTask(taskId, m_pMatrixListener);
    m_book.RemoveTask(taskId);
    if (taskId == m_state.CurTaskId()) {
        m_state.SetModified(false);
        m_state.SetCurTaskId(-1);
        SelectTask(-1, true);
    }
    m_thumbs.Remove(m_thumbs.Tasks(), taskId, m_btnTVTaskList->isChecked());
    RefreshTaskThumbList();
}

void QSetMatrixTaskDlg::RenameTask(int taskId, QWidget* thumb, const QString& name)
{
    const TVWallTaskRef* record = m_book.FindTask(taskId);
    if (!record || name == QString::fromStdString(record->name))
        return;
    const QString oldName = QString::fromStdString(record->name);
    if (!CheckTaskName(name)) {
        if (auto* t = qobject_cast<QScreenThumbnail*>(thumb))
            t->SetTitle(oldName);
        return;
    }
    if (!m_pTVMatrixTask)
        return;
    m_pTVMatrixTask->ModifyTaskBaseInfo(taskId, name.toUtf8().constData(), 0, m_pMatrixListener);
    const std::string stored = m_pTVMatrixTask->GetTaskName(taskId);
    m_book.RenameTask(taskId, stored);
    if (QScreenThumbnail* t = m_thumbs.Tasks().value(taskId))
        t->SetScreenInfo(taskId, QString::fromStdString(stored), QString());
    RefreshTaskThumbList();
}

bool QSetMatrixTaskDlg::CheckTaskName(const QString& raw)
{
    QString refusal;
    switch (m_sender.CheckTaskName(raw, QObject::tr("Add Task"))) {
    case TaskNameRefusal::None: return true;
    case TaskNameRefusal::Empty: refusal = tr("Task name can't be empty"); break;
    case TaskNameRefusal::BadCharacter: refusal = tr("&<>'\" can't exist in task name"); break;
    case TaskNameRefusal::TooLong: refusal = tr("Task name should be within 21"); break;
    case TaskNameRefusal::Reserved: refusal = QObject::tr("Task name is not Add Task"); break;
    case TaskNameRefusal::Taken: refusal = tr("Task name already exists"); break;
    }
    QCommon::ShowMessageBox(this, refusal, QCommon::MsgOk);
    return false;
}

void QSetMatrixTaskDlg::SetTaskRunState(bool running)
{
    m_btnStart->setEnabled(running &&
                           TVWallTaskSender::CanDriveWall(m_state.IsOnline(), m_nRunningTaskId, m_state.CurTaskId()));
    m_btnStart->setChecked(false);
    m_btnStart->setToolTip(tr("task stop"));
}

void QSetMatrixTaskDlg::OnBtnTaskStartClick()
{
    const bool start = m_btnStart->isChecked();
    m_pWndGraphicConfig->StartOrStopAll(start, !m_btnOperator->isChecked());
    m_btnStart->setToolTip(start ? tr("task start") : tr("task stop"));
}

void QSetMatrixTaskDlg::OnTaskStartOrStop(bool start, int wallId, int screenId, int wndId)
{
    if (!m_pTVMatrixTask || !TVWallTaskSender::CanDriveWall(m_state.IsOnline(), m_nRunningTaskId, m_state.CurTaskId()))
        return;
    m_sender.StartOrStop(start, wallId, screenId, wndId);
    if (start)
        m_nStartedWallId = wallId;
}

void QSetMatrixTaskDlg::OnBtnTVPlanClick()
{
    if (m_state.CurTVWallId() < 0) {
        QCommon::ShowMessageBox(this, tr("No TV wall can be operaorting Plan!"), QCommon::MsgOk);
        return;
    }
    if (!m_pPlanDlg) {
        m_pPlanDlg = new QSetMatrixPlanDlg(this);
        m_pPlanDlg->SetTVMatrixComponent(m_pTVMatrixTask);
        m_pPlanDlg->resize(1024, 700);
        m_pPlanDlg->move(mapToGlobal(QPoint(0, 0)) + QPoint((width() - 1024) / 2, (height() - 700) / 2));
    }
    m_pPlanDlg->SetTVWall(m_state.CurTVWallId(), QString::fromStdString(m_book.WallName(m_state.CurTVWallId())),
                          m_book.Tasks());
    m_pPlanDlg->show();
    m_pPlanDlg->raise();
}

// Window opening.

void QSetMatrixTaskDlg::OnScreenClick(int deviceType, bool combined)
{
    m_clickedDeviceType = deviceType;
    m_clickedCombined = combined;
    const int kind = DeviceAbility::GetAbilityType(deviceType, combined);
    QStringList counts;
    if (kind == 0 || kind == 1)
        counts = DeviceAbility::GetSplitList(deviceType, combined);
    else
        QBX_ERROR(kLog, "OnScreenClick(nDevType:%d, isCombin:%d) has no ability", deviceType, int(combined));
    UpdateOpenWndButtons(counts, kind);
    m_chAddFrame->setChecked(false);
    m_chAddFrame->setEnabled(DeviceAbility::IsAddFrameDevice(deviceType));
    int screenId = 0, wnd = 0;
    if (m_chAddFrame->isEnabled() && m_pWndGraphicConfig->GetCurSelWnd(&screenId, &wnd) == 0)
        m_chAddFrame->setChecked(m_pWndGraphicConfig->GetWndFrameState(screenId, wnd));
    ReloadChannelTable();
}

void QSetMatrixTaskDlg::UpdateOpenWndButtons(const QStringList& counts, int kind)
{
    if (m_btnOperator->isChecked())
        return;
    for (auto it = m_openButtons.cbegin(); it != m_openButtons.cend(); ++it)
        it.key()->setEnabled(it.value() == kCustomOpenWndCount ? kind == 0
                                                               : counts.contains(QString::number(it.value())));
}

void QSetMatrixTaskDlg::OnBtnOperatorClick()
{
    m_pWndGraphicConfig->SetOperatorMode(m_btnOperator->isChecked());
    if (m_btnOperator->isChecked()) {
        for (auto it = m_openButtons.cbegin(); it != m_openButtons.cend(); ++it)
            it.key()->setEnabled(true);
        return;
    }
    m_pWndGraphicConfig->SetAllChecked(false);
    const int kind = DeviceAbility::GetAbilityType(m_clickedDeviceType, m_clickedCombined);
    if (kind == 0 || kind == 1)
        UpdateOpenWndButtons(DeviceAbility::GetSplitList(m_clickedDeviceType, m_clickedCombined), kind);
}

void QSetMatrixTaskDlg::OnBtnOpenWndClick()
{
    auto* b = qobject_cast<QPushButton*>(sender());
    if (b && m_openButtons.contains(b))
        OpenWndByCount(m_openButtons.value(b));
    OnOpenWndChange();
}

void QSetMatrixTaskDlg::OpenWndByCount(int count)
{
    if (count == kCustomOpenWndCount) {
        if (!m_pOpenWndNumDlg) {
            m_pOpenWndNumDlg = new QTVWallSetOpenWndNumDlg(this);
            connect(m_pOpenWndNumDlg, &QTVWallSetOpenWndNumDlg::sgnSetNumFinish, this,
                    &QSetMatrixTaskDlg::setMatrixOpenNum);
        }
        m_pOpenWndNumDlg->show();
        return;
    }
    if (count == -1)
        return;
    if (m_btnOperator->isChecked()) {
        std::vector<TVWallCheckedScreen> checked;
        m_pWndGraphicConfig->GetCheckedScreens(&checked);
        for (const TVWallCheckedScreen& s : checked) {
            const int kind = DeviceAbility::GetAbilityType(s.deviceType, s.combined);
            const int limit = kind == 0   ? m_pWndGraphicConfig->GetMaxOpenWndNum(s.screenId)
                              : kind == 1 ? m_pWndGraphicConfig->GetMaxSplitNum(s.screenId)
                                          : -1;
            OnBnClickOpenSpliteWnd(kind, std::min(limit, count), s.screenId);
        }
        return;
    }
    OnBnClickOpenSpliteWnd(DeviceAbility::GetAbilityType(m_clickedDeviceType, m_clickedCombined), count,
                           m_pWndGraphicConfig->CurScreen());
}

void QSetMatrixTaskDlg::OnBnClickOpenSpliteWnd(int kind, int count, int screenId)
{
    if (kind == 0) {
        CreateNewWindow(count, screenId);
    } else if (kind == 1) {
        SplitScreenWindows(count, screenId);
    } else {
        QBX_ERROR(kLog, "OnBnClickOpenSpliteWnd(nType[%d]) has no ability", kind);
        QCommon::ShowMessageBox(this, tr("Please select one available screen"), QCommon::MsgOk);
    }
}

void QSetMatrixTaskDlg::CreateNewWindow(int count, int screenId)
{
    if (count < 1) {
        QBX_ERROR(kLog, "CreateNewWindow: %d", count);
        return;
    }
    const int result = m_pWndGraphicConfig->CreateNewWindow(count, screenId, m_btnLock->isChecked());
    if (result == -1) {
        QCommon::ShowMessageBox(this, tr("This screen don't support opening window"), QCommon::MsgOk);
        return;
    }
    if (result < 0) {
        QCommon::ShowMessageBox(this, tr("Please select one available screen"), QCommon::MsgOk);
        return;
    }
    m_state.SetModified(true);
    if (result > 0)
        QCommon::ShowMessageBox(
            this,
            QStringLiteral("%1%2%3%4")
                .arg(QObject::tr("the max open wnd of the screen is"), tr(" "), QString::number(result), tr(".")),
            QCommon::MsgOk);
}

void QSetMatrixTaskDlg::SplitScreenWindows(int count, int screenId)
{
    if (m_state.CurTVWallId() < 0 || !m_pWndGraphicConfig->IsSplitScreen(screenId))
        return;
    const int before = m_pWndGraphicConfig->GetSplitNum(screenId);
    m_pWndGraphicConfig->SplitScreen(count, screenId);
    const int after = m_pWndGraphicConfig->GetSplitNum(screenId);
    if (m_state.IsOnline())
        m_pWndGraphicConfig->SendScreenOper(0, after, 3, screenId);
    if (before != after)
        m_state.SetModified(true);
}

void QSetMatrixTaskDlg::setMatrixOpenNum(int rows, int cols)
{
    if (m_btnOperator->isChecked()) {
        m_pWndGraphicConfig->SetOpenGrid(rows, cols);
        std::vector<TVWallCheckedScreen> checked;
        m_pWndGraphicConfig->GetCheckedScreens(&checked);
        for (const TVWallCheckedScreen& s : checked)
            if (DeviceAbility::GetAbilityType(s.deviceType, s.combined) == 0)
                CreateNewWindow(std::min(m_pWndGraphicConfig->GetMaxOpenWndNum(s.screenId), rows * cols), s.screenId);
        return;
    }
    int screenId = 0, wnd = 0;
    if (DeviceAbility::GetAbilityType(m_clickedDeviceType, m_clickedCombined) != 0 ||
        m_pWndGraphicConfig->GetCurSelWnd(&screenId, &wnd) != 0)
        return;
    const int limit = m_pWndGraphicConfig->GetMaxOpenWndNum(screenId);
    if (rows * cols <= limit) {
        m_pWndGraphicConfig->SetOpenGrid(rows, cols);
        CreateNewWindow(rows * cols, screenId);
    } else {
        QCommon::ShowMessageBox(
            this,
            QStringLiteral("%1%2%3%4")
                .arg(tr("The open num should not bigger than"), tr(" "), QString::number(limit), tr(".")),
            QCommon::MsgOk);
    }
}

void QSetMatrixTaskDlg::OnBnClickedClear()
{
    if (m_state.CurTVWallId() < 0)
        return;
    if (QCommon::ShowMessageBox(this, tr("Are you sure to clear the information of every screen?"),
                                QCommon::MsgOkCancel) != QCommon::AnswerOk)
        return;
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_pWndGraphicConfig->ClearTask();
    m_pWndGraphicConfig->OpenDefaultWindows();
    if (m_state.IsOnline()) {
        m_btnMatrix->click();
        OnBnClickSendToWall();
    }
    m_state.SetModified(m_state.CurTaskId() != -1);
    m_btnOperator->setChecked(false);
    m_btnLock->setChecked(false);
    OnOpenWndChange();
}

void QSetMatrixTaskDlg::SendScreenClear(int screenId)
{
    if (m_state.CurTVWallId() < 0)
        return;
    m_pWndGraphicConfig->SaveTaskToComponent();
    if (!m_pTVMatrixTask)
        return;
    emit sgnOperSequence(m_sender.ClearScreen(m_state.CurTVWallId(), screenId, m_state.CurTaskId()));
}

void QSetMatrixTaskDlg::OnClearSingleScreen(int screenId)
{
    if (m_state.CurTVWallId() < 0)
        return;
    m_pModel->removeRows(0, m_pModel->rowCount());
    if (m_state.IsOnline()) {
        m_btnMatrix->click();
        SendScreenClear(screenId);
    }
    m_state.SetModified(m_state.CurTaskId() != -1);
    ReloadChannelTable();
    m_btnLock->setChecked(false);
    emit sgnLockBtnChange(false);
}

void QSetMatrixTaskDlg::OnBnClickedSwitch()
{
    if (!m_pScreenSwitchDlg->isVisible())
        PlaceOverOwner(this, m_pScreenSwitchDlg);
    m_pScreenSwitchDlg->show();
    m_pScreenSwitchDlg->raise();
}

void QSetMatrixTaskDlg::OnBtnAddFrameClick()
{
    const bool on = m_chAddFrame->isChecked();
    m_chAddFrame->setToolTip(on ? tr("Cancel Add Frame") : tr("Add Frame"));
    m_pWndGraphicConfig->AddFrame(on);
}

void QSetMatrixTaskDlg::OnCheckDialogLockClick()
{
    emit sgnLockBtnChange(m_btnLock->isChecked());
}

// Preview.

void QSetMatrixTaskDlg::OnPopRCTreeMenu(TreeItem* item, QWidget* tree)
{
    // Offline channels (state 0) and other nodes get no menu.
    if (!item || !tree || !m_pCurTree || !m_pWndMenu || !item->IsVideoChannel() || item->GetStatus() == 0)
        return;
    m_strRClickChnlId = item->GetId().toStdString();
    const bool playing = PreviewCamera(m_pRealMonitorWnd) == item->GetId();
    m_pActOpenVideo->setEnabled(!playing);
    m_pActCloseVideo->setEnabled(playing);
    m_pActOpenSub->setEnabled(!m_bInstantPlayback);
    m_pActOpenThree->setEnabled(!m_bInstantPlayback);
    m_pActOpenMain->setEnabled(true);
    m_pWndMenu->popup(QCursor::pos());
}

void QSetMatrixTaskDlg::OnBnClickedOpenVideo()
{
    const int row = m_tableViewVideo->currentIndex().row();
    TVWallChannel_t c;
    if (row < 0 || m_pWndGraphicConfig->GetChannel(row, &c) != 0 || c.channelId.empty() || !m_pDeviceInfo)
        return;
    if (PreviewCamera(m_pRealMonitorWnd) == QString::fromStdString(c.channelId))
        return;
    DeviceInfo dev;
    if (m_pDeviceInfo->GetChnlDeviceInfoEx(c.channelId, &dev) != 0)
        return;
    m_pRealMonitorWnd->OpenVideo(QString::fromStdString(c.channelId), 1, std::atoi(dev.strManufacturer.c_str()), -1, 1);
    UpdatePtzPanel();
}

void QSetMatrixTaskDlg::UpdatePtzPanel()
{
    if (!m_pPtz || !m_pDeviceInfo)
        return;
    // A live window's camera is in its live record, not in the base record's channel.
    RealWndInfo info;
    if (m_pRealMonitorWnd->GetWndInfo(0, &info) != 0 || info.strCameraId.isEmpty())
        return;
    const QByteArray camera = info.strCameraId.toUtf8();
    if (m_pPtz->HasPtzRight(camera.constData()) > 0 &&
        m_pDeviceInfo->IsRight(camera.constData(), Zqo::RIGHT_PTZ, Zqo::UNIT_ENCODER)) {
        m_pRealMonitorWnd->SetPtzMouseSimulate(true, 0, info.strCameraId);
        m_wgtPtzCtrl->show();
    }
}

void QSetMatrixTaskDlg::OnMenuOpenVideo()
{
    int maker = 0;
    const char* refusal = nullptr;
    if (m_rules.PreviewStream(m_strRClickChnlId, 1, &maker, &refusal) == 0) {
        m_pRealMonitorWnd->OpenVideo(QString::fromStdString(m_strRClickChnlId), 1, maker, -1, 1);
        UpdatePtzPanel();
    } else if (refusal)
        QCommon::ShowMessageBox(this, QObject::tr(refusal), QCommon::MsgOk);
}

void QSetMatrixTaskDlg::OnMenuOpenVideoBySub()
{
    int maker = 0;
    const char* refusal = nullptr;
    if (m_rules.PreviewStream(m_strRClickChnlId, 2, &maker, &refusal) == 0) {
        m_pRealMonitorWnd->OpenVideo(QString::fromStdString(m_strRClickChnlId), 2, maker, -1, 1);
        UpdatePtzPanel();
    } else if (refusal)
        QCommon::ShowMessageBox(this, QObject::tr(refusal), QCommon::MsgOk);
}

void QSetMatrixTaskDlg::OnMenuOpenVideoByThree()
{
    int maker = 0;
    const char* refusal = nullptr;
    if (m_rules.PreviewStream(m_strRClickChnlId, 3, &maker, &refusal) == 0) {
        m_pRealMonitorWnd->OpenVideo(QString::fromStdString(m_strRClickChnlId), 3, maker, -1, 1);
        UpdatePtzPanel();
    } else if (refusal)
        QCommon::ShowMessageBox(this, QObject::tr(refusal), QCommon::MsgOk);
}

void QSetMatrixTaskDlg::OnMenuCloseVideo()
{
    m_pRealMonitorWnd->CloseVideoByWnd(0);
    m_wgtPtzCtrl->hide();
}

void QSetMatrixTaskDlg::OnRealStreamResult(QString szCarmerId, int, int)
{
    // The preview's stream closed: mouse PTZ on its camera ends with it.
    if (!m_pPtz || m_pPtz->HasPtzRight(szCarmerId.toUtf8().constData()) <= 0)
        return;
    m_pRealMonitorWnd->SetPtzMouseSimulate(false, 0, szCarmerId);
    m_wgtPtzCtrl->hide();
}

void QSetMatrixTaskDlg::ReopenPreviewVideos()
{
    if (!m_pCurTree || !m_pDeviceInfo)
        return;
    m_pRealMonitorWnd->CloseAllVideo(1);
    if (!m_state.CheckDevice() || !m_pDeviceInfo->HasSecondDepartmentTree()) {
        m_pRealMonitorWnd->ReOpenAllVideo(1);
        UpdatePtzPanel();
        return;
    }
    // Only cameras still in the organisation come back; the task loses the others.
    for (int i = 0; i < 64; ++i) {
        RealWndInfo info;
        if (m_pRealMonitorWnd->GetWndInfo(i, &info) != 0 || info.nKind != 1 || info.strCameraId.isEmpty())
            continue;
        if (!m_pDeviceInfo->IsIdInDep(nullptr, info.strCameraId.toStdString().c_str(), true))
            continue;
        m_pRealMonitorWnd->OpenVideo(info.strCameraId, info.nStreamType, info.nManufacturer, info.nWndIndex, 1);
        UpdatePtzPanel();
    }
    m_pWndGraphicConfig->RemoveChnlFromTaskWnd(nullptr);
}

} // namespace Wyn
