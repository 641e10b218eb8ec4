#include "ui/AlarmScheme/QAlarmSchemeMainDlg.h"

#include <QResizeEvent>

#include "ui/AlarmScheme/QAlarmSchemeConfigDlg.h"
#include "ui/AlarmScheme/QAlarmSchemeListDlg.h"

namespace Wyn {

QAlarmSchemeMainDlg::QAlarmSchemeMainDlg(QWidget* parent, const SchemeWizardPages& pages) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QAlarmSchemeMainDlg"));
    resize(400, 300);
    setWindowTitle(tr("QAlarmSchemeMainDlg"));
    m_pList = new QAlarmSchemeListDlg(this);
    m_pList->show();
    m_pWizard = new QAlarmSchemeConfigDlg(this, pages);
    m_pWizard->SetListProvider(m_pList);
    m_pWizard->hide();
    connect(m_pWizard, &QAlarmSchemeConfigDlg::sgnSaveDone, this, &QAlarmSchemeMainDlg::OnSaveDone);
    connect(m_pWizard, &QAlarmSchemeConfigDlg::sgnCancelDone, this, &QAlarmSchemeMainDlg::OnCancelDone);
    connect(m_pList, &QAlarmSchemeListDlg::sgnInitAlarmScheme, this, &QAlarmSchemeMainDlg::OnInitAlarmScheme);
    connect(m_pList, &QAlarmSchemeListDlg::sgnSetConfigDlgVisible, this, &QAlarmSchemeMainDlg::OnSetConfigDlgVisible);
    m_pList->setGeometry(rect());
    m_pWizard->setGeometry(rect());
}

void QAlarmSchemeMainDlg::SetTreeDataManager(ITreeDataMgrComponent* manager)
{
    m_pWizard->SetTreeDataManager(manager);
}

QAlarmSchemeMainDlg::~QAlarmSchemeMainDlg()
{
    m_pWizard->UnInit();
    m_pList->UnInit();
}

void QAlarmSchemeMainDlg::Init(IDeviceInfoComponent* deviceInfo, IAlarmAnalyseComponent* alarmAnalyse,
                               IClientInitComponent* clientLogin, IPtzComponent* ptz, CTreeMsgTransfer* treeMsgTransfer)
{
    if (!deviceInfo && !alarmAnalyse)
        return;
    m_pWizard->Init(deviceInfo, clientLogin, ptz, treeMsgTransfer);
    m_pList->Init(deviceInfo, alarmAnalyse);
}

int QAlarmSchemeMainDlg::UnInitModule()
{
    m_pWizard->UnInit();
    m_pList->UnInit();
    return 0;
}

int QAlarmSchemeMainDlg::OnCmsDisconnected()
{
    if (m_bCmsOffline)
        return 0;
    m_bCmsOffline = true;
    m_pList->SetOnline(false);
    m_pList->show();
    m_pWizard->SetEnabled(false);
    m_pWizard->hide();
    return 0;
}

int QAlarmSchemeMainDlg::OnLoginComplete()
{
    if (!m_bCmsOffline)
        return 0;
    m_bCmsOffline = false;
    m_pList->SetOnline(true);
    m_pWizard->SetEnabled(true);
    return 0;
}

void QAlarmSchemeMainDlg::OnInitAlarmScheme(AlarmScheme_t* pAlarmScheme, Operator_Scheme_e nOperator, bool bShow)
{
    m_pWizard->InitAlarmScheme(pAlarmScheme, nOperator);
    m_pWizard->setVisible(bShow);
}

void QAlarmSchemeMainDlg::OnSetConfigDlgVisible(bool bShow)
{
    m_pWizard->setVisible(bShow);
}

void QAlarmSchemeMainDlg::OnCancelDone()
{
    m_pList->ReloadSchemeList();
    m_pList->show();
}

void QAlarmSchemeMainDlg::OnSaveDone()
{
    AlarmScheme_t copy;
    m_pWizard->LockConfigAlarmScheme();
    copy = *m_pWizard->GetConfigAlarmScheme();
    m_pWizard->UnLockConfigAlarmScheme();
    m_pList->SetCurrentScheme(copy);
    m_pList->SubmitAlarmScheme(false);
    m_pList->show();
    m_pWizard->hide();
    m_pWizard->SetStep(0);
}

void QAlarmSchemeMainDlg::resizeEvent(QResizeEvent* event)
{
    const QRect area(0, 0, event->size().width(), event->size().height());
    m_pList->setGeometry(area);
    m_pWizard->setGeometry(area);
    QWidget::resizeEvent(event);
}

} // namespace Wyn
