#pragma once
// The time-playback module's query column: device or centre recordings of
// the checked cameras on the chosen day (or a time slice of it), with the
// calendar marking the days that have recordings.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qbx/DMutex.h"
#include "ui/query/QQueryBaseCtrl.h"
#include "ui/query/QQuerySubsscriber.h"

class QCheckBox;
class QLocalIni;
class QPushButton;
class QTimeEdit;

namespace Wyn {

class IQueryComponent;
class QQueryRecordCondWnd;
class QQueryRecordDateImp;
class QQueryRecordImp;
class QRecTypeComboBox;

// The days of a record-date answer: one value per day of the month from the
// 1st on ("0,1,1,0"), read as 31 flags (1 for a non-zero value); missing
// values, values past the 31st and texts that are no whole number count as 0.
std::vector<int> ParseRecordDays(const QString& days);

class QQueryRecordCtrl : public QQueryBaseCtrl {
    Q_OBJECT
public:
    explicit QQueryRecordCtrl(QWidget* parent = nullptr);
    ~QQueryRecordCtrl() override;

    int InitRecordQuery(IDeviceInfoComponent* deviceInfo, IQueryComponent* query, IOprLogHandleComponent* oprLog,
                        void* other);
    int InitDeviceTree() override;
    QQueryBaseImp* CreateQueryImp() override;
    QQueryCondBaseWnd* GetCondWnd() override;
    QQueryCalendarWnd* GetCalendarWnd() override;
    QueryCondBase* CreateQueryCondition() override;
    void ReadQueryTime() override;
    QDeviceTreeWndOrg* GetTreeWnd() override;
    QAbstractButton* GetSearchButton() override;
    QAbstractButton* GetShowButton() override;
    QAbstractButton* GetHideButton() override;
    void ShowCalendar(bool show) override;
    void OnMonthYearChanged(int year, int month) override;
    void DoSearch() override;

    void SetQueryStartWnd(int n) { m_nStartWnd = n; }
    int GetQueryStartWnd() const { return m_nLatchedStartWnd; }
    bool IsTimeSliceMode() const { return m_bTimeSlice; }
    uint32_t GetBeginTime() const { return uint32_t(m_nBeginTime); }
    uint32_t GetEndTime() const { return uint32_t(m_nEndTime); }
    int GetLastDate(int* year, int* month, int* day);
    // The same under the names the time playback module uses: the panel's
    // selected window, the first window of the running search, the slice
    // mode of that search and the calendar's date.
    void SetCurWnd(int n) { SetQueryStartWnd(n); }
    int GetQueryWnd() const { return GetQueryStartWnd(); }
    bool IsTimeSliceQuery() const { return IsTimeSliceMode(); }
    int GetQueryDate(int* year, int* month, int* day) { return GetLastDate(year, month, day); }
    // An answered channel's tick is taken off in the search tree.
    void UncheckChannel(const std::string& id) { SetTreeItemCheck(id, 0); }
    void LocateChannel(const char* id);
    bool IsTreeLoaded() const;
    void ClearRecordDates();
    void QueryRecordDates(bool clear);
    int RecordSource() const { return m_nRecSource; }
    // Channels with an entry in the day flags, and a channel's flags.
    std::vector<std::string> DateChannels();
    std::vector<int> DayFlags(const std::string& channel);

    QQueryRecordCondWnd* CondWnd() const { return m_pRecordCondWnd; }
    QRecTypeComboBox* RecTypeBox() const { return m_comVideoType; }
    QCheckBox* TimeSliceBox() const { return m_btnTimeSlice; }
    QTimeEdit* BeginEdit() const { return m_editBeginTime; }
    QTimeEdit* EndEdit() const { return m_editEndTime; }
    QWidget* TimeRow() const { return m_wgtTime; }
    QWidget* TimeSliceRow() const { return m_widget4; }

signals:
    void SgnRecordQueryNotify(Wyn::QueryRecFileSetPtr pRecord);
    void SgnTagQueryNotify(Wyn::QueryRecTagSetPtr pRecordTag);
    void SgnLockRecordNotify(Wyn::QueryRecLockSetPtr pRecordLock);
    void SgnSelectFirstWnd();
    void SgnShowNotifyCheckItemMore();
    void SgnClearPlayBackInfo(int nWndNum);
    void SgnCloseAllWnd();

public slots:
    void OnGetCurWndDivision(int nCurWndNum) { m_nWndCount = nCurWndNum; }
    void OnCtrlQueryRecord(Wyn::QueryRecFileSetPtr set) { emit SgnRecordQueryNotify(set); }
    void OnCtrlQueryTag(Wyn::QueryRecTagSetPtr set) { emit SgnTagQueryNotify(set); }
    void OnCtrlQueryLockRec(Wyn::QueryRecLockSetPtr set) { emit SgnLockRecordNotify(set); }
    virtual int OnQueryHasRecordDate(QString cameraId, QString days, int year, int month, int source);
    void OnQueryRecordBusy();
    void OnShowTimeSlice();
    void OnChangeRecSrc(int n);
    void OnComVideoTypeChange(int row);
    void OnTreeRecreated();
    void OnTreeItemCheckClicked(Wyn::TreeItem* hItem, bool bCheck, QWidget* pTreeWnd) override;

protected:
    int TreeTag() const override { return 2; }
    NodeTypeMask TreeKinds() const override;

private:
    void BuildForm();
    void TimeSliceSearch();
    void RefreshMarks();
    bool RemoveDateChannel(const std::string& id);

    QQueryRecordCondWnd* m_pRecordCondWnd = nullptr;
    QQueryRecordImp* m_pRecordImp = nullptr;
    QQueryRecordDateImp* m_pDateImp = nullptr;
    std::string m_strLastDateChannel;
    int m_nRecSource = 2;
    int m_nStartWnd = -1;
    int m_nLatchedStartWnd = -1;
    int m_nMarkSource = 0;
    int m_nMarkYear = 0;
    int m_nMarkMonth = 0;
    std::map<std::string, std::vector<int>> m_dayFlags;
    qbx::DMutex m_guard;
    QTimeEdit* m_editBeginTime = nullptr;
    QTimeEdit* m_editEndTime = nullptr;
    int m_nWndCount = 0;
    bool m_bTimeSlice = false;
    bool m_bDevTimeSlice = false;
    bool m_bCenterTimeSlice = false;
    std::unique_ptr<QLocalIni> m_settings;
    QRecTypeComboBox* m_comVideoType = nullptr;
    void* m_pOther = nullptr;

    QDeviceTreeWndOrg* m_pTree = nullptr;
    QQueryCalendarWnd* m_pCelendarWidget = nullptr;
    QWidget* m_wgtBtnShow = nullptr;
    QWidget* m_wgtCalShowSub = nullptr;
    QWidget* m_widget4 = nullptr;
    QWidget* m_wgtTime = nullptr;
    QWidget* m_groupWidget = nullptr;
    QCheckBox* m_btnTimeSlice = nullptr;
    QPushButton* m_btnShow = nullptr;
    QPushButton* m_btnHide = nullptr;
    QPushButton* m_btnSearch = nullptr;
};

} // namespace Wyn
