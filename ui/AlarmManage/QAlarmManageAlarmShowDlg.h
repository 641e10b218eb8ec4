#pragma once
// The live alarm list: six pages (All, Level1 to Level5) of the alarms the
// centre hands over, newest first, with per-page counts, check boxes, the
// deal-with dialog and a pause buffer.
#include <QList>
#include <QMap>
#include <QWidget>

#include "ui/AlarmManage/Alarm_Info.h"

class QGroupBox;
class QLabel;
class QModelIndex;
class QPushButton;
class QRadioButton;
class QStandardItem;
class QStandardItemModel;
class QTimer;

namespace Wyn {

class IDeviceInfoComponent;
class QAlarmManageAlarmDealWithDlgEx;
class QAlarmManageAlarmDelegate;
class QAlarmManageTableView;
class QCheckBoxHeader;

class QAlarmManageAlarmShowDlg : public QWidget {
    Q_OBJECT
public:
    enum { PAGE_COUNT = 6, ROW_CAP = 1000, PAUSE_CAPACITY = 100, COLUMN_COUNT = 10, COLUMN_ID = 8, COLUMN_OP = 9 };

    struct AlarmLevelPage {
        QStandardItemModel* model = nullptr;
        QAlarmManageTableView* view = nullptr;
        QRadioButton* button = nullptr;
        QLabel* badge = nullptr;
        QCheckBoxHeader* header = nullptr;
        int selected = 0;
        int counts[5] = {};
        qint64 counter = 0;
        QAlarmManageAlarmDelegate* delegate = nullptr;
        QList<AlarmInfoPtr> rows;
        QMap<QByteArray, AlarmInfoPtr> selection;
    };

    explicit QAlarmManageAlarmShowDlg(QWidget* parent);
    ~QAlarmManageAlarmShowDlg() override;

    int SetDeviceInfoComponent(IDeviceInfoComponent* deviceInfo);
    void ClearDeviceInfoComponent();
    void SetControlsEnabled(bool on);
    void AddAlarm(Alarm_Info* alarm);
    // Lists the alarms in order as AddAlarm does, in one pass of the event
    // loop (one paint) and with one pair of count signals at the end.
    void AddAlarms(const QList<AlarmInfoPtr>& alarms);
    void UpdateAlarmState(const QString& alarmId, const Alarm_Info& change);
    void SetPause(bool bPause);
    void CollectSelectedAlarms(QList<Alarm_Info>& out) const;
    void FillFromDealWithDialog(Alarm_Info* out) const;
    // The alarms a level page keeps, 1 to ROW_CAP; other values are ignored.
    // A smaller number drops the oldest with the next alarm of the page.
    void SetRowCap(int count);
    int RowCap() const { return m_nRowCap; }

    // For the centre and tests.
    const AlarmLevelPage& Page(int index) const { return m_pages[index]; }
    int ShownPage() const { return m_nShownPage; }
    int PauseBufferSize() const { return m_lstPause.size(); }
    const QList<AlarmInfoPtr>& PauseBuffer() const { return m_lstPause; }
    QAlarmManageAlarmDealWithDlgEx* DealWithDialog() const { return m_pDealWithDlg; }
    QString UnhandledText() const;
    QString HandledText() const;
    QString SelectedText() const;
    void SwitchPage(int index);

signals:
    void sgnUpdatePauseCount(int nCount);
    void sgnDbClickedAlarmInfo(Alarm_Info* pInfo);
    void sgnAlarmCount(int count);
    void sgnAlarmStateChange(Alarm_DealWith_Sender_e nType, Alarm_DealWith_e nState, QString strIdea);

public slots:
    void OnBtnClicked();
    void OnTableViewCheckBox(QStandardItem* item);
    void OnTableViewDbClicked(const QModelIndex& index);
    void OnTimer();
    void OnSelAllRows(int coloum, bool bCheck);
    void OnProcessClicked(int nRow);
    void OnBatchDealWithClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The shown page's rows made again as the list comes on screen (a page switched to while
    // hidden was left as it was), before the operator can click them.
    void showEvent(QShowEvent* event) override;
    // The deal-with dialog, a window of its own, goes with the page when the module is left.
    void hideEvent(QHideEvent* event) override;

private:
    enum AddResult { ADD_IGNORED, ADD_BUFFERED, ADD_LISTED };
    AddResult ListAlarm(Alarm_Info* alarm);
    void EmitCounts(AddResult result);
    static AlarmInfoPtr CopyForList(const Alarm_Info& from);
    static void AddCount(AlarmLevelPage& page, int state, int delta);
    void InsertAlarmRow(AlarmLevelPage& page, const Alarm_Info& alarm, int at, bool checked);
    void RebuildPage(int index);
    void UpdateLevelCounts(int index);
    void ShowPageCounts(int index);
    void SyncRowSelection(int row);
    void ShowDealWithDialog(Alarm_DealWith_Sender_e kind, const QString& alarmId);
    void ApplyColumnWidths(AlarmLevelPage& page);
    // The widgets' places for a size of the dialog.
    void PlaceWidgets(const QSize& size);
    void SetRowState(AlarmLevelPage& page, const QString& alarmId, int state);
    static AlarmInfoPtr FindById(const QList<AlarmInfoPtr>& rows, const QString& id);

    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    QGroupBox* m_lableBkgGroupBox;
    QLabel* m_pCaption;
    QLabel* m_labelHandleNum;
    QLabel* m_labelUnhandleNum;
    QLabel* m_labelSelect;
    QLabel* m_labelSelectNum;
    QLabel* m_labelDbclickInfo;
    QPushButton* m_pBtnBatchDealWith;
    QTimer* m_pTimer;
    QAlarmManageAlarmDealWithDlgEx* m_pDealWithDlg = nullptr;
    bool m_bPause = false;
    int m_nShownPage = 0;
    int m_nRowCap = ROW_CAP;
    qint64 m_nIdCounter = 0;
    AlarmLevelPage m_pages[PAGE_COUNT];
    QList<AlarmInfoPtr> m_lstPause;
};

} // namespace Wyn
