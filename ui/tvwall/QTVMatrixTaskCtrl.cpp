#include "ui/tvwall/QTVMatrixTaskCtrl.h"

#include <QResizeEvent>
#include <algorithm>

#include "components/Task/ITVMatrixTaskComponent.h"
#include "qbx/DPrintLog.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/common/QCommonNames.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/tvwall/QMatrixTaskListener.h"
#include "ui/tvwall/TVWallBusyIndicator.h"
#include "ui/tvwall/ITVWallTaskEditor.h"
#include "ui/tvwall/QSetMatrixTaskDlg.h"

namespace Wyn {

namespace {
const char* const kLog = "QTVMatrixTaskCtrl";
const int kPlatformOk = 1000531;
} // namespace

QTVMatrixTaskCtrl::QTVMatrixTaskCtrl(QWidget* parent, int mode) : QWidget(parent), m_nMode(mode)
{
    setObjectName(QStringLiteral("QTVMatrixTaskCtrl"));
    resize(400, 300);
    qRegisterMetaType<uint32_t>("uint32_t");
    m_pTaskDlg = new QSetMatrixTaskDlg(this, mode);
    m_pEditorLink = m_pTaskDlg;
    connect(m_pTaskDlg, &QSetMatrixTaskDlg::sgnOperSequence, this, &QTVMatrixTaskCtrl::OnOperSequence);
    connect(this, &QTVMatrixTaskCtrl::SgnTVWallNotifyMsg, m_pTaskDlg, &QSetMatrixTaskDlg::OnTVWallNotifyMsg);
    m_pNotifyDlg = new QNotifyDlg(this);
    connect(this, &QTVMatrixTaskCtrl::sgnShowNotify, this, &QTVMatrixTaskCtrl::ShowNotifyDlg);
    m_pNotifyDlg->hide();
    if (QWidget* treePanel = m_pTaskDlg->findChild<QWidget*>(QStringLiteral("widget_9")))
        treePanel->installEventFilter(this);
}

bool QTVMatrixTaskCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        emit sgnTreeShowNotify(event->type() == QEvent::ShowToParent);
    return QWidget::eventFilter(watched, event);
}

QTVMatrixTaskCtrl::~QTVMatrixTaskCtrl()
{
    UnInitModule();
}

bool QTVMatrixTaskCtrl::EditorReady() const
{
    return m_pTaskDlg && m_pTaskDlg->testAttribute(Qt::WA_WState_Created);
}

int QTVMatrixTaskCtrl::Init(ITVMatrixTaskComponent* tvWall, IClientInitComponent* login,
                            IDeviceInfoComponent* deviceInfo, Pavo::IPavoEntity*, IRealStreamComponent* liveStream,
                            IRenderComponent* render, IOprLogHandleComponent* oprLog, ITreeDataMgrComponent*,
                            IPtzComponent* ptz, int flag)
{
    if (!m_pListener) {
        m_pListener = new QMatrixTaskListener(this);
        connect(m_pListener, &QMatrixTaskListener::SgnTaskNotify, this, &QTVMatrixTaskCtrl::OnTaskNotify);
        connect(m_pListener, &QMatrixTaskListener::SgnNotifyTVWallInfo, this, &QTVMatrixTaskCtrl::OnNotifyTVWallInfo);
        connect(m_pListener, &QMatrixTaskListener::sgnTaskUpdateNotify, this, &QTVMatrixTaskCtrl::OnTaskNotifyUpdate);
        connect(m_pListener, &QMatrixTaskListener::sgnUpdateTVWallInfo, this, &QTVMatrixTaskCtrl::OnUpdateTVWallInfo,
                Qt::DirectConnection);
        connect(m_pListener, &QMatrixTaskListener::sgnUpdateTVTaskInfo, this, &QTVMatrixTaskCtrl::OnUpdateTVTaskInfo,
                Qt::DirectConnection);
    }
    // A new component (first call or after UnInitModule) gets the bridge and the first requests.
    if (tvWall && !m_listening.Through(tvWall)) {
        m_listening.Reset();
        m_pTvWall = tvWall;
        m_pTvWall->AddListener(m_pListener);
        m_listening = Subscription(tvWall, [tvWall, listener = m_pListener] { tvWall->DelListener(listener); });
        m_pTvWall->GetSchemeFile();
        m_pTvWall->GetTVWallList();
        m_pTvWall->GetCurrentTask();
    }
    m_pTaskDlg->Init(m_pTvWall, deviceInfo, liveStream, render, oprLog, m_pTreeWorker, login, ptz, m_pListener, flag);
    return 0;
}

void QTVMatrixTaskCtrl::OnTaskNotify(int nOperator, int nResult, int nSequence, int nCurTVWallId)
{
    if (nOperator == 604) {
        std::lock_guard<std::mutex> guard(m_mutexSeq);
        auto it = std::find(m_vecOperSeq.begin(), m_vecOperSeq.end(), nSequence);
        if (it == m_vecOperSeq.end())
            return;
        m_vecOperSeq.erase(it);
    }
    if (nResult == kPlatformOk)
        nResult = 0;
    const bool ready = EditorReady();
    auto parseText = [nResult](const char* text) {
        return QStringLiteral("%1%2").arg(tr(text), QCommon::CovertErrorNameByType(nResult));
    };
    QString text;
    switch (nOperator) {
    case 602:
        if (nResult == 0) {
            if (m_pTvWall)
                m_pTvWall->DeleteInvalidTasks(false, 0);
            if (ready)
                m_pTaskDlg->LoadTVWallList();
            else
                m_bWallListWaiting = true;
        } else {
            text = tr("Fail to get tvwall list");
        }
        break;
    case 603:
        if (nResult == 0) {
            if (ready)
                m_pTaskDlg->OnTVWallConfigLoaded(nCurTVWallId);
        } else {
            text = nResult < 0 ? parseText(QT_TR_NOOP("Fail to parse tvwall xml,errcode="))
                               : tr("Fail to get tvwall config");
        }
        break;
    case 604:
        if (nResult == 0) {
            if (ready)
                m_pTaskDlg->SetTaskRunState(true);
        } else {
            text = nResult == 69 ? tr("Handle to matrix,please waiting") : tr("Fail to send tvwall to matrix");
            QBX_ERROR(kLog, "Fail to send tvwall to matrix, result = %d", nResult);
        }
        break;
    case 608:
        if (nResult != 0)
            text = tr("Fail to switch screen!");
        break;
    case 612:
        if (nResult == 0) {
            if (ready)
                m_pTaskDlg->LoadTaskList();
            else
                m_bTaskListWaiting = true;
        } else {
            text = tr("Fail to get TVWall Task list");
        }
        break;
    case 613:
        if (nResult == 0) {
            if (ready)
                m_pTaskDlg->OnTaskInfoLoaded();
        } else {
            if (ready)
                m_pEditorLink->CloseBusyIndicator();
            text = nResult < 0 ? parseText(QT_TR_NOOP("Fail to parse tvwall task xml,errcode="))
                               : tr("Fail to get tvwall task info");
        }
        break;
    case 615:
        if (nResult != 0)
            text = tr("Fail to modify task baseinfo");
        break;
    case 8:
        if (ready)
            m_pTaskDlg->ResetAll();
        break;
    case 11:
        if (nResult != 0)
            text = nResult == 6 ? tr("Fail to parse tvwall project xml!") : tr("Fail to get tvwall project info!");
        break;
    case 12:
        if (nResult != 0)
            text = tr("Fail to save tvwall task info");
        break;
    default: break;
    }
    if (nResult != 0)
        emit sgnShowNotify(text);
}

void QTVMatrixTaskCtrl::OnNotifyTVWallInfo(int kind, uint32_t wallId)
{
    if (!EditorReady())
        return;
    QBX_INFO(kLog, "QTVMatrixTaskCtrl::OnNotifyTVWallInfo nOptType=%d tvWallId=%d", kind, int(wallId));
    emit SgnTVWallNotifyMsg(kind, wallId);
}

void QTVMatrixTaskCtrl::ShowNotifyDlg(QString text)
{
    if (!m_pNotifyDlg || text.isEmpty())
        return;
    m_pNotifyDlg->ShowNotify(text);
    m_pNotifyDlg->show();
}

void QTVMatrixTaskCtrl::OnOperSequence(int sequence)
{
    // A send the component refused at once (no decoder bound, no request
    // built, the module's failure) has no answer to wait for: say so now.
    if (sequence < 0) {
        QBX_ERROR(kLog, "Fail to send tvwall to matrix, result = %d", sequence);
        emit sgnShowNotify(tr("Fail to send tvwall to matrix"));
        return;
    }
    if (sequence == 0)
        return;
    std::lock_guard<std::mutex> guard(m_mutexSeq);
    m_vecOperSeq.push_back(sequence);
}

std::vector<int> QTVMatrixTaskCtrl::PendingSequences()
{
    std::lock_guard<std::mutex> guard(m_mutexSeq);
    return m_vecOperSeq;
}

void QTVMatrixTaskCtrl::OnTaskNotifyUpdate(int kind, int wallId, int taskId)
{
    if (EditorReady())
        m_pTaskDlg->OnTaskUpdateNotify(kind, wallId, taskId);
}

void QTVMatrixTaskCtrl::OnUpdateTVWallInfo(int wallId)
{
    if (m_pTaskDlg && wallId != m_pEditorLink->CurrentWallId())
        m_pTaskDlg->SwitchTVWall(wallId, false);
}

void QTVMatrixTaskCtrl::OnUpdateTVTaskInfo(int nTVWallId, int nTVTaskId)
{
    if (m_pTaskDlg)
        m_pTaskDlg->UpdateTVTaskInfo(nTVWallId, nTVTaskId);
}

void QTVMatrixTaskCtrl::SetChannels(std::vector<std::string>& channels)
{
    m_pTaskDlg->FillTempTree(channels);
}

int QTVMatrixTaskCtrl::BoundChnlToWnd(std::string channelId)
{
    return EditorReady() ? m_pTaskDlg->BoundChnlToWnd(channelId) : -1;
}

int QTVMatrixTaskCtrl::BoundChnlToWnd(QString channelId)
{
    return BoundChnlToWnd(channelId.toStdString());
}

int QTVMatrixTaskCtrl::ChangeConfigInfo(bool instantPlayback)
{
    return m_pTaskDlg->ChangeConfigInfo(instantPlayback);
}

void QTVMatrixTaskCtrl::SetOnline(bool checkDevice)
{
    m_pEditorLink->SetCheckDevice(checkDevice);
}

void QTVMatrixTaskCtrl::ClosePreview()
{
    if (m_pTaskDlg)
        m_pTaskDlg->OnMenuCloseVideo();
}

int QTVMatrixTaskCtrl::UnInitModule()
{
    if (m_pTaskDlg && m_pTvWall)
        m_pTaskDlg->UnInit();
    m_listening.Reset();
    m_pTvWall = nullptr;
    return 0;
}

int QTVMatrixTaskCtrl::OnCmsDisconnected()
{
    if (m_pTaskDlg)
        m_pTaskDlg->SetOnlineState(false);
    return 0;
}

int QTVMatrixTaskCtrl::OnLoginComplete()
{
    if (m_pTaskDlg) {
        m_pTaskDlg->ResetAll();
        m_pTaskDlg->SetOnlineState(true);
    }
    return 0;
}

int QTVMatrixTaskCtrl::OnGrantChange()
{
    if (m_pTaskDlg)
        m_pTaskDlg->ReopenPreviewVideos();
    return 0;
}

int QTVMatrixTaskCtrl::OnDeviceChange(const char* id, int op)
{
    if (!id)
        return -1;
    if (!m_pTaskDlg)
        return 0;
    if (op == 1)
        m_pTaskDlg->RemoveChanlFromWnd(id);
    else if (op == 2)
        m_pTaskDlg->ModifyChanl(id);
    return 0;
}

int QTVMatrixTaskCtrl::OnGroupChange(int type, QString depCode)
{
    return m_pTaskDlg->OnGroupChanged(type, depCode);
}

void QTVMatrixTaskCtrl::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!EditorReady())
        return;
    if (m_bWallListWaiting) {
        m_bWallListWaiting = false;
        m_pTaskDlg->LoadTVWallList();
    }
    if (m_bTaskListWaiting) {
        m_bTaskListWaiting = false;
        m_pTaskDlg->LoadTaskList();
    }
}

void QTVMatrixTaskCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_pTaskDlg)
        m_pTaskDlg->setGeometry(0, 0, width(), height());
}

} // namespace Wyn
