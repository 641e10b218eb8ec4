#pragma once
// The local-resource manager's query column: snapshots and local recordings
// of the checked cameras between two dates, filtered by capture reason or remark.
#include "components/picaccess/PicRecords.h"
#include "ui/query/QQueryBaseCtrl.h"
#include "ui/query/QQueryFoldForm.h"

namespace Wyn {

class IPicAccessComponent;
class IRecordAccessComponent;
class QQueryCalendarWndHide;
class QQueryLocResCondWnd;
class QQueryLocalResImp;

class QQueryLocalResCtrl : public QQueryBaseCtrl {
    Q_OBJECT
public:
    explicit QQueryLocalResCtrl(QWidget* parent = nullptr);

    // -1 when any component is missing.
    int InitLocalResQuery(IDeviceInfoComponent* deviceInfo, IPicAccessComponent* pictures,
                          IRecordAccessComponent* records, IOprLogHandleComponent* oprLog);
    int SetComponents(IDeviceInfoComponent* deviceInfo, IPicAccessComponent* pictures, IRecordAccessComponent* records,
                      IOprLogHandleComponent* oprLog)
    {
        return InitLocalResQuery(deviceInfo, pictures, records, oprLog);
    }
    // The channels a local-resource search offers; -1 without a tree window.
    int BuildDeviceTree();
    // Conditions, search and calendar buttons; disabling also empties the tree.
    void SetCtrlEnabled(bool enabled) override;
    void SetQueryEnabled(bool enabled) { SetCtrlEnabled(enabled); }
    QQueryBaseImp* CreateQueryImp() override;
    QQueryCondBaseWnd* GetCondWnd() override;
    QQueryCalendarWnd* GetCalendarWnd() override;
    QueryCondBase* CreateQueryCondition() override;
    QDeviceTreeWndOrg* GetTreeWnd() override { return m_form.tree; }
    QAbstractButton* GetSearchButton() override;
    QAbstractButton* GetShowButton() override;
    QAbstractButton* GetHideButton() override;
    void ShowCalendar(bool show) override;

    // done: the arrow cursor on the search button, else the wait cursor.
    void SetSearchWaiting(bool done);
    void SetSearchCursor(bool idle) { SetSearchWaiting(idle); }
    // Unchecks the tree's root, and with it the whole tree; 0.
    int UncheckAllItems();
    int ClearChannelTicks() { return UncheckAllItems(); }

    QQueryLocResCondWnd* CondWnd() const { return m_pCondWnd; }
    QQueryCalendarWndHide* CalendarWnd() const { return m_pCelendarWidget; }

signals:
    void SgnLocalResQuery(Wyn::PicCaptureInfoSet pQueryPicSet, Wyn::RecordInfoSet recordSet, int nSearchType);

public slots:
    void OnQueryLocalResNotify(Wyn::PicCaptureInfoSet pictures, Wyn::RecordInfoSet records, int searchType)
    {
        emit SgnLocalResQuery(pictures, records, searchType);
    }

protected:
    int TreeTag() const override { return 14; }
    NodeTypeMask TreeKinds() const override;

private:
    QQueryLocalResImp* m_pLocalResImp = nullptr;
    QQueryLocResCondWnd* m_pCondWnd = nullptr;
    QQueryCalendarWndHide* m_pCelendarWidget = nullptr;
    QQueryFoldForm m_form;
};

} // namespace Wyn
