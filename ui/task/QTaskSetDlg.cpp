#include "ui/task/QTaskSetDlg.h"
#include "ui/task/PurgeTaskChannels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>

#include "components/picaccess/SanitizeFileName.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QLocalIni.h"
#include "ui/task/QMultiDealWith.h"
#include "ui/task/QMultiDelete.h"
#include "ui/task/QMultiSetStreamTypeDlg.h"
#include "ui/task/QMoveItemToOtherWnd.h"
#include "ui/VideoWnd/QTaskMonitorBtnMgr.h"
#include "ui/task/QTaskSetMenu.h"
#include "ui/task/QWndSchemeDlg.h"
#include "ui/task/TaskEditRules.h"

namespace Wyn {

namespace {
const int kSplitCounts[] = {1, 4, 6, 8, 9, 13, 16, 20, 25, 36, 64};
const char* const kStreamNames[] = {QT_TRANSLATE_NOOP("Wyn::QTaskSetDlg", "main stream"),
                                    QT_TRANSLATE_NOOP("Wyn::QTaskSetDlg", "assist stream"),
                                    QT_TRANSLATE_NOOP("Wyn::QTaskSetDlg", "third stream")};

NodeTypeMask EditorTreeKinds()
{
    return NodeTypeMask::Bits(
        {0, 1, 2, 6, 7, 8, 14, 15, 16, 18, 19, 23, 24, 25, 26, 27, 28, 30, 31, 37, 38, 45, 46, 49, 50, 51});
}
} // namespace

QTaskSetDlg::QTaskSetDlg(QWidget* parent) : QWidget(parent), m_windows(kMaxWindows)
{
    m_prevSplit.count = 0;
    m_task.split.count = 0;
    BuildForm();
    BuildTable();
    for (const char* name : kStreamNames)
        cmbStreamType->addItem(tr(name));
    for (int i = 0; i < 3; ++i)
        cmbStreamType->setItemData(i, i + 1);
    QLocalIni ini(QLocalIni::DefaultPath());
    m_nDefaultStreamType =
        TaskEditRules::ClampStreamType(ini.ReadInt(QStringLiteral("TaskConfig"), QStringLiteral("streamType"), 1));
    m_nDefaultStayTime =
        TaskEditRules::ClampStayTime(ini.ReadInt(QStringLiteral("TaskConfig"), QStringLiteral("spinTimes"), 10));
    cmbStreamType->setCurrentIndex(m_nDefaultStreamType - 1);
    lineEditSpinTimes->setText(QString::number(m_nDefaultStayTime));

    m_bTaskCtrlWnd->SetSplitNum(1, true);
    m_bTaskCtrlWnd->SetChangeOrderEnable(false);
    m_bTaskCtrlWnd->SetWndText(0, tr("No video binded"));
    m_bTaskCtrlWnd->installEventFilter(this);

    for (int count : kSplitCounts)
        m_cmbWindowNum->addItem(QString::number(count), count);
    m_cmbWindowNum->addItem(tr("Custom Layout"), -1);

    connect(m_btnCancel, &QPushButton::clicked, this, &QTaskSetDlg::OnBtnClicked);
    connect(m_btnOK, &QPushButton::clicked, this, &QTaskSetDlg::OnBtnClicked);
    connect(cmbStreamType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QTaskSetDlg::OneCmbStreamTypChanged);
    connect(lineEditSpinTimes, &QLineEdit::editingFinished, this, &QTaskSetDlg::OnLineEditSpinTimesFinished,
            Qt::QueuedConnection);
    connect(m_cmbWindowNum, QOverload<int>::of(&QComboBox::activated), this,
            &QTaskSetDlg::OnCurrentIndexChangedAlarmType);
    connect(m_bTaskCtrlWnd, &QSmartWnd::sgnClick, this, &QTaskSetDlg::OnClick);
    connect(m_bTaskCtrlWnd, &QSmartWnd::sgnRClick, this, &QTaskSetDlg::OnRClick);
    connect(m_bTaskCtrlWnd, &QSmartWnd::sgnAcceptDropEvent, m_pDevTreeCtrl, &QDeviceTreeWnd::OnAcceptDropEvent);
    connect(m_pDevTreeCtrl, &QDeviceTreeWnd::sgnItemDbClicked, this, &QTaskSetDlg::OnDbClickAddItem);
    connect(m_pDevTreeCtrl, &QDeviceTreeWnd::sgnItemDrag, this, &QTaskSetDlg::OnItemDrag);
    connect(m_pDevTreeCtrl, &QDeviceTreeWnd::sgnItemRClicked, this, &QTaskSetDlg::OnPopRCTreeMenu);

    m_pMultiDealWith = new QMultiDealWith(this);
    m_pMultiStream = new QMultiSetStreamTypeDlg(this);
    m_pMultiDelete = new QMultiDelete(this);
    connect(m_pMultiDealWith, &QMultiDealWith::SetFinished, this, &QTaskSetDlg::OnMultiSetDelayTimeFinished);
    connect(m_pMultiStream, &QMultiSetStreamTypeDlg::SetSteamTypeFinished, this,
            &QTaskSetDlg::OnMultiSetSteamTypeFinished);
    connect(m_pMultiDelete, &QMultiDelete::SetDeleteAllFinished, this, &QTaskSetDlg::OnMultiDeleteAllFinished);

    m_pWndSchemeDlg = new QWndSchemeDlg(nullptr);
    connect(m_openWndScheme, &QCheckBox::stateChanged, this, &QTaskSetDlg::OnChangeWndSchemeState);
    connect(m_btnWndScheme, &QPushButton::clicked, this, &QTaskSetDlg::OnShowSetWndSchemeDlg);

    m_pMoveDlg = new QMoveItemToOtherWnd(this);
    m_pMoveDlg->setModal(true);
    connect(this, &QTaskSetDlg::sgnCurrentwndNum, m_pMoveDlg, &QMoveItemToOtherWnd::OnSetComboNum);
    connect(m_pMoveDlg, &QMoveItemToOtherWnd::sgnSendChangeWnd, this, &QTaskSetDlg::OnChangeWndNum);

    m_pGridMenu = new QTaskSetMenu(this);
    m_pTreeMenu = new QMenu(this);
    m_pOpenMenu = new QMenu(tr("Open Video"), m_pTreeMenu);
    connect(m_pOpenMenu->addAction(tr("open video by main stream")), &QAction::triggered, this,
            &QTaskSetDlg::OnTaskMenuOpenVideo);
    m_actOpenSub = m_pOpenMenu->addAction(tr("open video by sub stream"));
    connect(m_actOpenSub, &QAction::triggered, this, &QTaskSetDlg::OnTaskMenuOpenVideoBySub);
    m_actOpenThree = m_pOpenMenu->addAction(tr("open video by three stream"));
    connect(m_actOpenThree, &QAction::triggered, this, &QTaskSetDlg::OnTaskMenuOpenVideoByThree);
    m_pTreeMenu->addMenu(m_pOpenMenu);
    m_actClose = m_pTreeMenu->addAction(tr("Close Video"));
    connect(m_actClose, &QAction::triggered, this, &QTaskSetDlg::OnTaskMenuCloseVideo);

    QString sheet;
    if (QCommon::ReadFileToString(QStringLiteral("skin/theme/QTaskCtrl/") + objectName() + QStringLiteral(".qss"),
                                  sheet))
        setStyleSheet(sheet);
}

QTaskSetDlg::~QTaskSetDlg()
{
    delete m_pWndSchemeDlg;
}

int QTaskSetDlg::Init(ITaskComponent* task, IPtzComponent* ptz, IRealStreamComponent* live, IRenderComponent* render,
                      IClientInitComponent*, IDeviceInfoComponent* deviceInfo, IOprLogHandleComponent* oprLog,
                      CTreeMsgTransfer* treeWorker)
{
    if (!task || !ptz || !deviceInfo || !oprLog)
        return -1;
    m_pTask = task;
    m_pPtz = ptz;
    m_pDeviceInfo = deviceInfo;
    if (treeWorker) {
        m_pDevTreeCtrl->SetTreeMsgTransfer(treeWorker);
        m_pDevTreeCtrl->SetTreeOption(19);
        m_pDevTreeCtrl->InitDeviceTreeCtrl(EditorTreeKinds(), false, false, 1, 0, true, std::string(), 0);
    }
    m_pRealMonitorWnd->SetStreamComponents(live, render);
    m_pRealMonitorWnd->SetDeviceInfoComponent(deviceInfo);
    connect(m_pRealMonitorWnd, &QRealMonitorWnd::sgnWndClick, this, &QTaskSetDlg::OnWndClick, Qt::UniqueConnection);
    if (!m_pBtnMgr) {
        m_pBtnMgr = new QTaskMonitorBtnMgr(this);
        m_pBtnMgr->CreateButtons();
        m_pRealMonitorWnd->SetBtnMgr(m_pBtnMgr);
    }
    if (!m_bInitDone) {
        m_pRealMonitorWnd->CreateWnds(1);
        m_bInitDone = true;
    }
    return 0;
}

void QTaskSetDlg::SetTreeDataManager(ITreeDataMgrComponent*)
{
    // The device tree reads the tree message worker's documents.
}

void QTaskSetDlg::UnInit()
{
    m_pDevTreeCtrl->UnregisterTreeListener();
    m_pRealMonitorWnd->UnInit();
    m_pTask = nullptr;
    m_pPtz = nullptr;
    m_pDeviceInfo = nullptr;
}

void QTaskSetDlg::ClearTreeSearch()
{
    m_pDevTreeCtrl->ClearSearch();
}

void QTaskSetDlg::SetEditEnable(bool on)
{
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_openWndScheme, m_btnWndScheme, m_checkBox, m_btnOK, m_btnCancel})
        w->setEnabled(on);
    if (!on) {
        m_pDevTreeCtrl->ClearTree();
        m_pRealMonitorWnd->CloseAllVideo(1);
    }
}

void QTaskSetDlg::OnLoginReady()
{
    m_pRealMonitorWnd->ReOpenAllVideo(false);
}

int QTaskSetDlg::SetInstantPlayback(bool on)
{
    m_bInstantPlayback = on;
    return m_pRealMonitorWnd->SetInstantPlaybackEnable(on);
}

void QTaskSetDlg::ResetWindows()
{
    for (int i = 0; i < kMaxWindows; ++i) {
        m_windows[size_t(i)].channels.clear();
        m_windows[size_t(i)].wndIndex = i;
        if (i < m_bTaskCtrlWnd->GetWndCount())
            RefreshWndText(i);
    }
    m_nShownWnd = 1;
    m_nWndCount = 0;
    m_bEditing = false;
}

void QTaskSetDlg::ResetTask()
{
    ResetWindows();
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_editTaskName->clear();
    m_editDescription->clear();
    m_cmbWindowNum->setCurrentIndex(0);
    m_bTaskCtrlWnd->SetCustomSplitFlag(false);
    m_bTaskCtrlWnd->SetSplitNum(1, true);
    SetWndCount(1);
    RefreshWndText(0);
    m_task.split.count = -1;
    m_nEditTaskId = -1;
    m_bModified = false;
}

int QTaskSetDlg::SplitNumOfIndex(int index)
{
    const int n = int(sizeof(kSplitCounts) / sizeof(kSplitCounts[0]));
    return index >= 0 && index < n ? kSplitCounts[index] : 1;
}

int QTaskSetDlg::IndexOfSplitNum(int count)
{
    for (int i = 0; i < int(sizeof(kSplitCounts) / sizeof(kSplitCounts[0])); ++i)
        if (kSplitCounts[i] == count)
            return i;
    return 1;
}

int QTaskSetDlg::LoadTask(int taskId)
{
    if (!m_pTask)
        return -1;
    Task_Info loaded;
    if (m_pTask->LoadTaskToInfoListEx(taskId, loaded) != 0)
        return 0;
    m_nEditTaskId = taskId;
    m_bEditing = true;
    m_bModified = false;
    if (loaded.split.count <= 0) {
        m_nLoadedWndCount = int(loaded.windows.size());
        m_cmbWindowNum->setCurrentIndex(IndexOfSplitNum(m_nLoadedWndCount));
        m_bTaskCtrlWnd->SetCustomSplitFlag(false);
        m_bTaskCtrlWnd->SetSplitNum(m_nLoadedWndCount, true);
        m_prevSplit.count = -1;
    } else {
        m_nLoadedWndCount = loaded.split.count;
        m_prevSplit = loaded.split;
        m_cmbWindowNum->setCurrentIndex(m_cmbWindowNum->count() - 1);
        m_bTaskCtrlWnd->SetCustomSplitFlag(true);
        m_bTaskCtrlWnd->SetCustomSplit(loaded.split);
        m_bTaskCtrlWnd->SetWndNum(m_nLoadedWndCount, true);
    }
    m_nWndCount = 0;
    SetWndCount(m_nLoadedWndCount);
    m_strLoadedName = QString::fromStdString(m_pTask->GetTaskName(taskId));
    m_strLoadedDesp = QString::fromStdString(m_pTask->GetTaskDesp(taskId));
    m_editTaskName->setText(m_strLoadedName);
    m_editDescription->setText(m_strLoadedDesp);
    PurgeTaskChannels(m_pDeviceInfo, loaded.windows);
    int w = 0;
    for (Task_Wnd_Info& window : loaded.windows) {
        if (w >= kMaxWindows || w >= m_nLoadedWndCount)
            break;
        m_windows[size_t(w)].channels = window.channels;
        m_windows[size_t(w)].wndIndex = w;
        ++w;
    }
    EmptyWindowsFrom(m_nLoadedWndCount);
    for (int i = 0; i < m_nLoadedWndCount && i < kMaxWindows; ++i)
        RefreshWndText(i);
    m_task.split = loaded.split;
    m_pModel->removeRows(0, m_pModel->rowCount());
    if (m_bTaskCtrlWnd->GetFocusWnd() >= 0)
        ShowWndChannels(m_bTaskCtrlWnd->GetFocusWnd() + 1);
    m_bModified = false;
    return 0;
}

bool QTaskSetDlg::ShowRefusal(const QString& text)
{
    QCommon::ShowMessageBox(this, text, QCommon::MsgOk);
    return false;
}

void QTaskSetDlg::SaveTask()
{
    const QString name = m_editTaskName->text().trimmed();
    QString desp = m_editDescription->text();
    desp.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString refusal = TaskEditRules::CheckTaskTexts(name, desp);
    if (!refusal.isEmpty()) {
        ShowRefusal(tr(refusal.toUtf8().constData()));
        return;
    }
    if (m_pTask) {
        std::map<int, std::string> tasks;
        m_pTask->GetTaskList(tasks);
        for (auto& t : tasks) {
            if (m_bEditing && t.first == m_nEditTaskId)
                continue;
            if (QString::fromStdString(t.second) == name) {
                ShowRefusal(tr("task cannot be renamed!"));
                return;
            }
        }
    }
    // A cell editor still open is committed as a click on the first cell would.
    if (m_pModel->rowCount() > 0)
        OnTableItemChanged(m_pModel->index(0, 0));
    if (m_bEditing && !m_bModified) {
        m_bModified = name != m_strLoadedName || desp != m_strLoadedDesp || m_nWndCount != m_nLoadedWndCount ||
                      !(m_task.split == m_prevSplit || (m_task.split.count <= 0 && m_prevSplit.count <= 0));
    }
    const std::string nameBytes = CutUtf8(name.toStdString(), 1023), despBytes = CutUtf8(desp.toStdString(), 1023);
    Task_Info out;
    out.split = m_task.split;
    for (int w = 0; w < m_nWndCount && w < kMaxWindows; ++w)
        out.windows.push_back(m_windows[size_t(w)]);
    int result = -1;
    bool modified = false, stored = false;
    if (m_pTask) {
        if (!m_bEditing) {
            stored = true;
            result = m_pTask->AddTaskEx(nameBytes.c_str(), m_nWndCount, despBytes.c_str(), out);
            // The component's refusals are shown, not dropped.
            if (result <= TASK_ERR_NAME_TOO_LONG && result >= TASK_ERR_NAME_USED) {
                ShowRefusal(result == TASK_ERR_NAME_TOO_LONG   ? tr("Task name is not longer than 20!")
                            : result == TASK_ERR_DESP_TOO_LONG ? tr("Task description is not longer than 80!")
                            : result == TASK_ERR_NAME_EMPTY    ? tr("task cannot be null!")
                                                               : tr("task cannot be renamed!"));
                return;
            }
        } else if (m_bModified) {
            modified = stored = true;
            result = m_pTask->ModifyTaskEx(m_nEditTaskId, nameBytes.c_str(), m_nWndCount, despBytes.c_str(), out);
            if (result <= TASK_ERR_NAME_TOO_LONG && result >= TASK_ERR_NAME_USED) {
                ShowRefusal(tr("task cannot be renamed!"));
                return;
            }
        }
    }
    // The scheme is kept also for a task saved without changes, not for one the component refused.
    if (m_openWndScheme->isChecked() && m_pTask && (!stored || result == 0))
        SaveWndScheme(nameBytes);
    m_pRealMonitorWnd->CloseVideoByWnd(0);
    if (modified && result == 0)
        ShowRefusal(tr("save success!"));
    emit sgnChangeShowWnd();
}

void QTaskSetDlg::OnBtnClicked()
{
    if (sender() == m_btnCancel) {
        ResetWindows();
        m_pRealMonitorWnd->CloseVideoByWnd(0);
        emit sgnChangeShowWnd();
    } else if (sender() == m_btnOK) {
        SaveTask();
    }
}

void QTaskSetDlg::OnLineEditSpinTimesFinished()
{
    const bool blocked = lineEditSpinTimes->blockSignals(true);
    lineEditSpinTimes->clearFocus();
    lineEditSpinTimes->blockSignals(blocked);
    const QString refusal = TaskEditRules::CheckStayTime(lineEditSpinTimes->text());
    if (!refusal.isEmpty()) {
        ShowRefusal(tr(refusal.toUtf8().constData()));
        lineEditSpinTimes->setFocus();
        lineEditSpinTimes->selectAll();
        return;
    }
    m_nDefaultStayTime = lineEditSpinTimes->text().toInt();
    QLocalIni(QLocalIni::DefaultPath())
        .WriteInt(QStringLiteral("TaskConfig"), QStringLiteral("spinTimes"), m_nDefaultStayTime);
}

void QTaskSetDlg::OneCmbStreamTypChanged(int index)
{
    if (index < 0)
        return;
    const int type = cmbStreamType->itemData(index).toInt();
    if (type < 1)
        return;
    m_nDefaultStreamType = type;
    QLocalIni(QLocalIni::DefaultPath()).WriteInt(QStringLiteral("TaskConfig"), QStringLiteral("streamType"), type);
}

} // namespace Wyn
