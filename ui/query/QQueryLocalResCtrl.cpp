#include "ui/query/QQueryLocalResCtrl.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "ui/DeviceTree/QDeviceTreeCtrl.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/query/QQueryCalendarWnd.h"
#include "ui/query/QQueryLocResCondWnd.h"
#include "ui/query/QQueryLocalResImp.h"
#include "ui/query/QQuerySubsscriber.h"
#include "ui/query/QueryCond.h"
#include "ui/query/QueryPanelSheet.h"

namespace Wyn {

namespace {

// The form's own sheet, with the pictures of the tree frame, the fold bars
// and the search button.
QString FormSheet()
{
    return QString::fromLatin1(".QWidget, .QDialog { background: transparent; }\n"
                               "#wgtCal { background-color: #2D3643; border-radius: 15px; }\n"
                               "QWidget#wgtCal QLabel, QWidget#wgtCal QCheckBox, QWidget#wgtCal QRadioButton "
                               "{ background: transparent; color: #D8DDE6; }\n"
                               "QLineEdit, QTextEdit { color: #DBDDE1; background-color: #161B22; border: none; }\n"
                               "QLineEdit { height: 21px; }\n"
                               "QLineEdit:disabled, QLineEdit:read-only { color: #9a9b9c; }\n"
                               "QCheckBox { spacing: 8px; }\n"
                               "QCheckBox::indicator { width: 17px; height: 17px; }\n"
                               "QRadioButton::indicator { width: 14px; height: 14px; }\n") +
           QueryPanelSheet::TreeFrame() + QueryPanelSheet::FoldButtons() + QueryPanelSheet::PushButtons();
}

} // namespace

QQueryLocalResCtrl::QQueryLocalResCtrl(QWidget* parent) : QQueryBaseCtrl(parent)
{
    resize(233, 633);
    setWindowTitle(tr("QQueryLocalResCtrl"));
    m_form.Build(this, "wgtBg", false, tr("SearchTag"));
    m_form.widget11Layout->setSpacing(6);
    m_pCelendarWidget = new QQueryCalendarWndHide(m_form.widget11);
    m_pCelendarWidget->setObjectName("m_pCelendarWidget");
    m_pCelendarWidget->setFixedHeight(70);
    m_pCondWnd = new QQueryLocResCondWnd(m_form.widget11);
    m_pCondWnd->setObjectName("m_pCondWnd");
    m_pCondWnd->setMaximumHeight(110);
    m_form.widget11Layout->addWidget(m_pCelendarWidget);
    m_form.widget11Layout->addWidget(m_pCondWnd);
    setStyleSheet(FormSheet());
    setObjectName("QQueryLocalResCtrl");
    LoadSkin();
}

NodeTypeMask QQueryLocalResCtrl::TreeKinds() const
{
    return BaseKinds() | NodeTypeMask::Bits({9});
}

int QQueryLocalResCtrl::InitLocalResQuery(IDeviceInfoComponent* deviceInfo, IPicAccessComponent* pictures,
                                          IRecordAccessComponent* records, IOprLogHandleComponent* oprLog)
{
    if (!deviceInfo || !pictures || !records || !oprLog)
        return -1;
    InitQueryCtrl(deviceInfo, oprLog);
    if (m_pLocalResImp)
        m_pLocalResImp->SetAccessComponents(pictures, records);
    auto* subscriber = new QQuerySubsscriber(this);
    SetSubscriber(subscriber);
    connect(subscriber, &QQuerySubsscriber::SgnQueryLocalResNotify, this, &QQueryLocalResCtrl::OnQueryLocalResNotify);
    return 0;
}

int QQueryLocalResCtrl::BuildDeviceTree()
{
    if (!GetTreeWnd())
        return -1;
    return InitDeviceTree();
}

void QQueryLocalResCtrl::SetCtrlEnabled(bool enabled)
{
    if (m_pCondWnd)
        m_pCondWnd->SetConditionsEnabled(enabled);
    QQueryBaseCtrl::SetCtrlEnabled(enabled);
}

QQueryBaseImp* QQueryLocalResCtrl::CreateQueryImp()
{
    m_pLocalResImp = new QQueryLocalResImp(this);
    return m_pLocalResImp;
}

QQueryCondBaseWnd* QQueryLocalResCtrl::GetCondWnd()
{
    return m_pCondWnd;
}

QQueryCalendarWnd* QQueryLocalResCtrl::GetCalendarWnd()
{
    return m_pCelendarWidget;
}

QueryCondBase* QQueryLocalResCtrl::CreateQueryCondition()
{
    auto* cond = new QueryLocalResCond;
    cond->nKind = QUERY_COND_LOCALRES;
    m_pCondWnd->GetQueryCondition(cond);
    return cond;
}

QAbstractButton* QQueryLocalResCtrl::GetSearchButton()
{
    return m_form.btnSearch;
}

QAbstractButton* QQueryLocalResCtrl::GetShowButton()
{
    return m_form.btnShow;
}

QAbstractButton* QQueryLocalResCtrl::GetHideButton()
{
    return m_form.btnHide;
}

void QQueryLocalResCtrl::ShowCalendar(bool show)
{
    m_form.wgtCalShow->setVisible(show);
    m_form.wgtBtnShow->setVisible(!show);
}

void QQueryLocalResCtrl::SetSearchWaiting(bool done)
{
    m_form.btnSearch->setCursor(done ? Qt::ArrowCursor : Qt::WaitCursor);
}

int QQueryLocalResCtrl::UncheckAllItems()
{
    // Unchecking the root spreads down the whole tree.
    if (m_form.tree)
        if (TreeItem* root = m_form.tree->GetRootItem())
            m_form.tree->TreeCtrl()->SetItemChecked(root, false, true);
    return 0;
}

} // namespace Wyn
