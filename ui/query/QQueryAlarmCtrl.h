#pragma once
// The alarm-query dialog's query column: the platform's alarms of up to ten
// checked cameras by type, processing state and time span, page by page;
// the tree's menu also switches alarm outputs.
#include "ui/query/QQueryBaseCtrl.h"
#include "ui/query/QQueryFoldForm.h"
#include "ui/query/QQuerySubsscriber.h"

namespace Wyn {

class IAlarmAnalyseComponent;
class IPtzComponent;
class QQueryAlarmImp;
class QQueryCalendarWndHideWithTimeEdit;
class qqueryalarmcondwnd;

class QQueryAlarmCtrl : public QQueryBaseCtrl {
    Q_OBJECT
public:
    explicit QQueryAlarmCtrl(QWidget* parent = nullptr);

    int InitAlarmQuery(IDeviceInfoComponent* deviceInfo, IAlarmAnalyseComponent* alarm, IOprLogHandleComponent* oprLog);
    void UnInit() override;
    // Switches the alarm outputs of the tree's menu (outputs of power-and-energy
    // devices go through the SDK entity).
    void SetPtzComponent(IPtzComponent* ptz) { m_pPtz = ptz; }
    QQueryBaseImp* CreateQueryImp() override;
    QQueryCondBaseWnd* GetCondWnd() override;
    QQueryCalendarWnd* GetCalendarWnd() override;
    QueryCondBase* CreateQueryCondition() override;
    QDeviceTreeWndOrg* GetTreeWnd() override { return m_form.tree; }
    QAbstractButton* GetSearchButton() override;
    QAbstractButton* GetShowButton() override;
    QAbstractButton* GetHideButton() override;
    void ShowCalendar(bool show) override;

    // -1 without strategy, else 0 whatever the strategy answered.
    int QueryNextAlarmPage(int start);

    QQueryAlarmImp* AlarmImp() const { return m_pAlarmImp; }
    qqueryalarmcondwnd* CondWnd() const { return m_pQueryAlarmCondWnd; }
    QQueryCalendarWndHideWithTimeEdit* CalendarWnd() const { return m_pCelendarWidget; }
    QDevTreeRClickAction* TreeAction() const { return m_pTreeAction; }

signals:
    void SgnAlarmQueryNotify(Wyn::QueryAlarmMsgPtr pNotifyMsg);
    void SgnAlarmLinkActionMore(QString strDevId);

public slots:
    // 0 handed on; -1 null or an answer to an abandoned query (dropped).
    int OnQueryAlarm(Wyn::QueryAlarmMsgPtr msg);
    void OnDoAlarmLinkAction(QString channelId, bool open);

protected:
    int TreeTag() const override { return 4; }
    NodeTypeMask TreeKinds() const override;
    int TreeOptionFive() const override { return 0; }

private:
    qqueryalarmcondwnd* m_pQueryAlarmCondWnd = nullptr;
    QQueryAlarmImp* m_pAlarmImp = nullptr;
    QQueryCalendarWndHideWithTimeEdit* m_pCelendarWidget = nullptr;
    QQueryFoldForm m_form;
    IPtzComponent* m_pPtz = nullptr;
};

} // namespace Wyn
