#pragma once
// The query panels' common column: device tree with check boxes, condition
// window, foldable calendar and search button. The base collects the checked
// channels, checks them and the span, and hands the filled record to the
// panel's strategy; the derived panels supply the widgets.
#include <QWidget>
#include <string>

#include "ui/DeviceTree/NodeTypeMask.h"

class QAbstractButton;

namespace Pavo {
class IPavoEntity;
}

namespace Wyn {

class CTreeMsgTransfer;
class IDeviceInfoComponent;
class IOprLogHandleComponent;
class QDevTreeRClickAction;
class QDeviceTreeWndOrg;
class QNotifyDlg;
class QQueryBaseImp;
class QQueryCalendarWnd;
class QQueryCondBaseWnd;
class TreeItem;
struct QueryCondBase;

class QQueryBaseCtrl : public QWidget {
    Q_OBJECT
public:
    explicit QQueryBaseCtrl(QWidget* parent = nullptr);

    virtual void UnInit();
    // UnInit, and the device tree emptied.
    void Reset();
    virtual int InitDeviceTree();
    virtual void SetCtrlEnabled(bool enabled);
    virtual QQueryBaseImp* CreateQueryImp() = 0;
    virtual QQueryCondBaseWnd* GetCondWnd() = 0;
    virtual QQueryCalendarWnd* GetCalendarWnd() = 0;
    virtual QueryCondBase* CreateQueryCondition() = 0;
    virtual void ReadQueryTime();
    virtual QDeviceTreeWndOrg* GetTreeWnd() = 0;
    virtual QAbstractButton* GetSearchButton() = 0;
    virtual QAbstractButton* GetShowButton() = 0;
    virtual QAbstractButton* GetHideButton() = 0;
    virtual void ShowCalendar(bool show) = 0;
    // Also the slot of the calendar's year and month changes.
    Q_SLOT virtual void OnMonthYearChanged(int year, int month) { (void)year, (void)month; }
    virtual void DoSearch();

    int SetSdkEntity(Pavo::IPavoEntity* entity)
    {
        m_pEntity = entity;
        return 0;
    }
    int SetTreeMsgTransfer(CTreeMsgTransfer* transfer)
    {
        m_pTreeMsgTransfer = transfer;
        return 0;
    }
    // -1 and nothing wired when either component is missing.
    int InitQueryCtrl(IDeviceInfoComponent* deviceInfo, IOprLogHandleComponent* oprLog);
    void SetSubscriber(QObject* subscriber) { m_pSubscriber = subscriber; }
    int SetTreeItemCheck(std::string id, int state);
    int WriteOprLog(const char* cameraId, const char* desc);
    void ShowQueryNotice(const std::string& devId, const std::string& channelId, int code);
    QNotifyDlg* NoticeWindow() const { return m_pNotifyDlg; }

signals:
    void sgnBnSearchClicked(int nSearchCount);
    void sgnQueryBusy();
    void sgnBtnSearchClickedWithoutRes();

public slots:
    void OnBnClieckedBtnCelendarShow() { ShowCalendar(true); }
    void OnBnClieckedBtnCelendarHide() { ShowCalendar(false); }
    void OnBnClickedBtnSearch() { DoSearch(); }
    virtual void OnTreeItemCheckClicked(Wyn::TreeItem* hItem, bool bCheck, QWidget* pTreeWnd);

protected:
    void LoadSkin();
    // The tag and node kinds of the panel's tree, and the fifth option value.
    virtual int TreeTag() const { return 13; }
    virtual NodeTypeMask TreeKinds() const;
    virtual int TreeOptionFive() const { return 1; }
    static NodeTypeMask BaseKinds();
    // Kind 1 searches of device recordings leave out channels of offline
    // devices; false when nothing is left or the device information is missing.
    bool DropOfflineChannels(std::vector<std::string>& ids, int recordSource);

    QDeviceTreeWndOrg* m_pTreeWnd = nullptr;
    QDevTreeRClickAction* m_pTreeAction = nullptr;
    QQueryCalendarWnd* m_pCalendar = nullptr;
    QAbstractButton* m_pSearchBtn = nullptr;
    QObject* m_pSubscriber = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    qint64 m_nBeginTime = 0;
    qint64 m_nEndTime = 0;
    QAbstractButton* m_pShowBtn = nullptr;
    QAbstractButton* m_pHideBtn = nullptr;
    int m_nStreamType = 1;
    int m_nRecordType = 0;
    std::vector<int> m_recordTypes;
    QQueryCondBaseWnd* m_pCondWnd = nullptr;
    QQueryBaseImp* m_pQueryImp = nullptr;
    QNotifyDlg* m_pNotifyDlg = nullptr;
    Pavo::IPavoEntity* m_pEntity = nullptr;
    CTreeMsgTransfer* m_pTreeMsgTransfer = nullptr;
    IOprLogHandleComponent* m_pOprLog = nullptr;
};

} // namespace Wyn
