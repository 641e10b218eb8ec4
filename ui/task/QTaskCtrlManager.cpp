#include "ui/task/QTaskCtrlManager.h"

#include <QResizeEvent>

#include "ui/task/QProjAbsoluteSetDlg.h"
#include "ui/task/QProjRelativeSetDlg.h"
#include "ui/task/QTaskCtrl.h"
#include "ui/task/QTaskSetDlg.h"

namespace Wyn {

QTaskCtrlManager::QTaskCtrlManager(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QTaskCtrlManager"));
    m_pTaskCtrl = new QTaskCtrl(this);
    m_pTaskCtrl->show();
    connect(m_pTaskCtrl, &QTaskCtrl::ChangeShowWnd, this, &QTaskCtrlManager::ShowTaskCtrlSetDlg);
    connect(m_pTaskCtrl, &QTaskCtrl::sgnChangeProjWnd, this, &QTaskCtrlManager::OnShowProjSetDlg);
    m_pTaskSetDlg = new QTaskSetDlg(this);
    m_pTaskSetDlg->hide();
    connect(m_pTaskSetDlg, &QTaskSetDlg::sgnChangeShowWnd, this, &QTaskCtrlManager::ShowTaskCtrlDlg);
    m_pRelative = new QProjRelativeSetDlg(this);
    connect(m_pRelative, &QProjRelativeSetDlg::sgnShowTaskCtrl, this, &QTaskCtrlManager::OnProjShowTaskCtrl);
    m_pRelative->hide();
    m_pTaskCtrl->SetProjRelativeSetDlg(m_pRelative);
    m_pAbsolute = new QProjAbsoluteSetDlg(this);
    connect(m_pAbsolute, &QProjAbsoluteSetDlg::sgnShowTaskCtrl, this, &QTaskCtrlManager::OnProjShowTaskCtrl);
    m_pAbsolute->hide();
    m_pTaskCtrl->SetProjAbsoluteSetDlg(m_pAbsolute);
}

QTaskCtrlManager::~QTaskCtrlManager() = default;

int QTaskCtrlManager::Init(ITaskComponent* task, IPtzComponent* ptz, IRealStreamComponent* live,
                           IRenderComponent* render, IClientInitComponent* clientInit, IDeviceInfoComponent* deviceInfo,
                           IOprLogHandleComponent* oprLog, CTreeMsgTransfer* treeWorker,
                           const std::vector<ITaskListener*>& taskWindows)
{
    m_pTaskCtrl->Init(task, ptz, live, render, clientInit, deviceInfo, taskWindows);
    m_pTaskSetDlg->Init(task, ptz, live, render, clientInit, deviceInfo, oprLog, treeWorker);
    return 0;
}

int QTaskCtrlManager::ChangeConfigInfo(bool instantPlayback)
{
    if (!m_pTaskSetDlg)
        return -1;
    return m_pTaskSetDlg->SetInstantPlayback(instantPlayback) == 0 ? 0 : -1;
}

void QTaskCtrlManager::AddTaskWnd(ITaskListener* grid)
{
    m_pTaskCtrl->AddTaskWnd(grid);
}

void QTaskCtrlManager::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QRect r(QPoint(0, 0), size());
    for (QWidget* page : std::initializer_list<QWidget*>{m_pTaskCtrl, m_pTaskSetDlg, m_pRelative, m_pAbsolute})
        if (page)
            page->setGeometry(r);
}

void QTaskCtrlManager::ShowTaskCtrlSetDlg(int nTaskId)
{
    if (nTaskId == -1 || nTaskId > 0) {
        m_pTaskCtrl->hide();
        m_pTaskSetDlg->ResetTask();
        if (nTaskId > 0)
            m_pTaskSetDlg->LoadTask(nTaskId);
        m_pTaskSetDlg->show();
        m_pTaskSetDlg->AfterShow();
    } else if (nTaskId == -2) {
        m_pTaskSetDlg->hide();
        m_pTaskSetDlg->ClearTreeSearch();
        m_pTaskSetDlg->ResetTask();
        m_pRelative->hide();
        m_pAbsolute->hide();
        m_pTaskCtrl->show();
    }
}

void QTaskCtrlManager::ShowTaskCtrlDlg()
{
    m_pTaskSetDlg->hide();
    m_pTaskSetDlg->ClearTreeSearch();
    m_pRelative->hide();
    m_pAbsolute->hide();
    m_pTaskCtrl->show();
}

void QTaskCtrlManager::OnShowProjSetDlg(int nConfigMode)
{
    if (unsigned(nConfigMode) > 1)
        return;
    m_pTaskCtrl->hide();
    QWidget* dlg = nConfigMode == 0 ? static_cast<QWidget*>(m_pAbsolute) : static_cast<QWidget*>(m_pRelative);
    dlg->setGeometry(m_pTaskCtrl->geometry());
    dlg->show();
}

void QTaskCtrlManager::OnProjShowTaskCtrl()
{
    m_pRelative->hide();
    m_pAbsolute->hide();
    m_pTaskCtrl->setGeometry(m_pAbsolute->geometry());
    m_pTaskCtrl->show();
}

int QTaskCtrlManager::UnInitModule()
{
    m_pTaskCtrl->UnInit();
    m_pTaskSetDlg->UnInit();
    m_pRelative->UnInit();
    m_pAbsolute->UnInit();
    return 0;
}

int QTaskCtrlManager::OnCmsDisconnected()
{
    if (m_bOffline)
        return 0;
    m_bOffline = true;
    m_pTaskCtrl->EnableCtrl(false);
    m_pTaskSetDlg->SetEditEnable(false);
    m_pRelative->SetOnline(false);
    m_pAbsolute->SetOnline(false);
    return 0;
}

int QTaskCtrlManager::OnLoginComplete()
{
    if (!m_bOffline)
        return 0;
    m_bOffline = false;
    m_pTaskCtrl->EnableCtrl(true);
    m_pTaskSetDlg->SetEditEnable(true);
    m_pTaskSetDlg->OnLoginReady();
    m_pRelative->SetOnline(true);
    m_pAbsolute->SetOnline(true);
    return 0;
}

int QTaskCtrlManager::OnGrantChange()
{
    m_pTaskSetDlg->OnGrantChange();
    return 0;
}

int QTaskCtrlManager::OnDeviceChange(const char* devId, int changeType)
{
    if (!m_pTaskSetDlg)
        return -1;
    m_pTaskSetDlg->OnDeviceChange(devId, changeType);
    return 0;
}

int QTaskCtrlManager::OnDevStatusChange(const char* id, int nodeType, int)
{
    if (!m_pTaskSetDlg)
        return -1;
    m_pTaskSetDlg->OnDevStatusChange(id, nodeType);
    return 0;
}

int QTaskCtrlManager::OnGroupChange(int type, QString depCode)
{
    if (!m_pTaskSetDlg)
        return -1;
    return m_pTaskSetDlg->OnGroupChange(type, depCode);
}

} // namespace Wyn
