#include "ui/query/QQueryAlarmCtrl.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <cstring>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/Ptz/IPtzComponent.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/IPavoPowerEnergy.h"
#include "ui/DeviceTree/QDevTreeRClickAction.h"
#include "ui/query/QQueryAlarmImp.h"
#include "ui/query/QQueryCalendarWnd.h"
#include "ui/query/QueryCond.h"
#include "ui/query/QueryPanelSheet.h"
#include "ui/query/qqueryalarmcondwnd.h"

namespace Wyn {

namespace {

// The form's own sheet, with the pictures of the tree frame, the fold bars,
// the search button and the time edits' arrows.
QString FormSheet()
{
    // The form's containers let the console's ground, and wgtCal's, show through.
    return QString::fromLatin1("QWidget#widget, QWidget#widget_7, QWidget#wgtBtnShow, QWidget#wgtCalShow, "
                               "QWidget#wgtBtnHide, QWidget#widget_11, QWidget#widget_12, QWidget#widget_13 "
                               "{ background: transparent; }\n"
                               "#wgtCal { background-color: #2D3643; border-radius: 13px; }\n"
                               "QWidget#wgtCal QLabel, QWidget#wgtCal QCheckBox, QWidget#wgtCal QRadioButton "
                               "{ background: transparent; color: #D8DDE6; }\n"
                               "QRadioButton { spacing: 8px; }\n"
                               "QRadioButton::indicator { width: 14px; height: 14px; }\n") +
           QueryPanelSheet::TreeFrame() + QueryPanelSheet::FoldButtons() + QueryPanelSheet::PushButtons() +
           QueryPanelSheet::TimeEdits();
}

enum { DEVICE_POWER_ENERGY = 801 };

} // namespace

QQueryAlarmCtrl::QQueryAlarmCtrl(QWidget* parent) : QQueryBaseCtrl(parent)
{
    resize(233, 633);
    setWindowTitle(tr("QQueryAlarmCtrl"));
    m_form.Build(this, "widget", true, tr("SearchTag"));
    m_form.widget11Layout->setSpacing(5);
    m_form.widget11Layout->setContentsMargins(10, 0, 0, 0);
    m_pQueryAlarmCondWnd = new qqueryalarmcondwnd(m_form.widget11);
    m_pQueryAlarmCondWnd->setObjectName("m_pQueryAlarmCondWnd");
    m_pQueryAlarmCondWnd->setFixedHeight(50);
    m_pCelendarWidget = new QQueryCalendarWndHideWithTimeEdit(m_form.widget11);
    m_pCelendarWidget->setObjectName("m_pCelendarWidget");
    m_pCelendarWidget->setFixedHeight(120);
    m_form.widget11Layout->addWidget(m_pQueryAlarmCondWnd);
    m_form.widget11Layout->addWidget(m_pCelendarWidget);
    setStyleSheet(FormSheet());
    setObjectName("QQueryAlarmCtrl");
    LoadSkin();
}

NodeTypeMask QQueryAlarmCtrl::TreeKinds() const
{
    return NodeTypeMask::Bits({0,  1,  2,  4,  6,  7,  8,  9,  13, 14, 15, 16, 18, 19, 23, 24, 25,
                               26, 27, 28, 30, 31, 35, 37, 38, 40, 41, 45, 46, 47, 49, 50, 51});
}

int QQueryAlarmCtrl::InitAlarmQuery(IDeviceInfoComponent* deviceInfo, IAlarmAnalyseComponent* alarm,
                                    IOprLogHandleComponent* oprLog)
{
    if (!deviceInfo || !alarm || !oprLog)
        return -1;
    InitQueryCtrl(deviceInfo, oprLog);
    if (m_pTreeAction) {
        m_pTreeAction->SetDeviceInfoComponent(deviceInfo);
        m_pTreeAction->SetAlarmLinkMode(true);
        connect(m_pTreeAction, &QDevTreeRClickAction::sgnDoAlarmLinkAction, this,
                &QQueryAlarmCtrl::OnDoAlarmLinkAction);
        connect(m_pTreeAction, &QDevTreeRClickAction::sgnAlarmLinkActionMore, this,
                &QQueryAlarmCtrl::SgnAlarmLinkActionMore);
    }
    if (m_pAlarmImp)
        m_pAlarmImp->SetComponents(deviceInfo, alarm);
    auto* subscriber = new QQuerySubsscriber(this);
    SetSubscriber(subscriber);
    connect(subscriber, &QQuerySubsscriber::SgnQueryAlarmNotify, this, &QQueryAlarmCtrl::OnQueryAlarm);
    return 0;
}

void QQueryAlarmCtrl::UnInit()
{
    QQueryBaseCtrl::UnInit();
    m_pPtz = nullptr;
    if (m_pAlarmImp)
        m_pAlarmImp->StopQuery();
}

QQueryBaseImp* QQueryAlarmCtrl::CreateQueryImp()
{
    m_pAlarmImp = new QQueryAlarmImp(this);
    return m_pAlarmImp;
}

QQueryCondBaseWnd* QQueryAlarmCtrl::GetCondWnd()
{
    return m_pQueryAlarmCondWnd;
}

QQueryCalendarWnd* QQueryAlarmCtrl::GetCalendarWnd()
{
    return m_pCelendarWidget;
}

QueryCondBase* QQueryAlarmCtrl::CreateQueryCondition()
{
    auto* cond = new QueryAlarmCond;
    m_pQueryAlarmCondWnd->GetQueryCondition(cond);
    cond->pListener = dynamic_cast<IAlarmListener*>(m_pSubscriber);
    return cond;
}

QAbstractButton* QQueryAlarmCtrl::GetSearchButton()
{
    return m_form.btnSearch;
}

QAbstractButton* QQueryAlarmCtrl::GetShowButton()
{
    return m_form.btnShow;
}

QAbstractButton* QQueryAlarmCtrl::GetHideButton()
{
    return m_form.btnHide;
}

void QQueryAlarmCtrl::ShowCalendar(bool show)
{
    m_form.wgtCalShow->setVisible(show);
    m_form.wgtBtnShow->setVisible(!show);
}

int QQueryAlarmCtrl::QueryNextAlarmPage(int start)
{
    if (!m_pAlarmImp)
        return -1;
    m_pAlarmImp->QueryNext(start);
    return 0;
}

int QQueryAlarmCtrl::OnQueryAlarm(QueryAlarmMsgPtr msg)
{
    if (!msg)
        return -1;
    // The answered channel is done, whether or not its query still runs.
    const char* channel = msg->stCondition.szChannelId;
    SetTreeItemCheck(std::string(channel, strnlen(channel, sizeof(msg->stCondition.szChannelId))), 0);
    if (m_pAlarmImp && msg->nSequence == m_pAlarmImp->GetQuerySequence()) {
        m_pAlarmImp->StopWaiting();
        emit SgnAlarmQueryNotify(msg);
        return 0;
    }
    QBX_TRACE("Query", "alarm answer %d of an abandoned query dropped", msg->nSequence);
    return -1;
}

void QQueryAlarmCtrl::OnDoAlarmLinkAction(QString channelId, bool open)
{
    if (!m_pDeviceInfo)
        return;
    const QByteArray channel = channelId.toUtf8();
    DeviceInfo device;
    if (m_pDeviceInfo->GetDeviceInfoOfChannel(channel.constData(), &device) != 0)
        return;
    if (device.nType == DEVICE_POWER_ENERGY) {
        if (auto* power =
                m_pEntity ? dynamic_cast<Pavo::IPavoPowerEnergy*>(m_pEntity->GetFuncMdl(Pavo::PAVO_FUNC_POWER_ENERGY))
                          : nullptr)
            power->PowerEnergyCtrl(device.strDeviceId.c_str(), channel.constData(), open ? 1 : 0, 1);
        return;
    }
    if (m_pPtz)
        m_pPtz->PtzCtrlOut(channel.constData(), open);
}

} // namespace Wyn
