#pragma once
// The alarm centre's query page: the stored alarms the query panel finds, one
// row per alarm with a check box, handled one by one or in a batch; a double
// click asks for the alarm's detail window.
#include <QHash>
#include <QMap>
#include <QModelIndex>
#include <QWidget>
#include <memory>
#include <vector>

#include "ui/AlarmManage/Alarm_Info.h"
#include "ui/query/QQuerySubsscriber.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTimer;

namespace Pavo {
class IPavoEntity;
}

namespace Wyn {

class CTreeMsgTransfer;
class IAlarmAnalyseComponent;
class IDeviceInfoComponent;
class IOprLogHandleComponent;
class IPtzComponent;
class ITreeDataMgrComponent;
class QAlarmManageAlarmDealWithDlgEx;
class QAlarmManageAlarmDelegate;
class QAlarmManageTableView;
class QCheckBoxHeader;
class QNotifyDlg;
class QQueryAlarmCtrl;
struct AlarmQueryRecord;
class AlarmTimeConverter;

class QAlarmManageAlarmQueryDlg : public QWidget {
    Q_OBJECT
public:
    enum { COLUMN_COUNT = 8, COLUMN_OP = 7, PAGE_SIZE = 500 };

    explicit QAlarmManageAlarmQueryDlg(QWidget* parent);
    ~QAlarmManageAlarmQueryDlg() override;

    // The panel's operation log, the PTZ component that switches alarm
    // outputs and the tree worker, handed on by Init.
    void SetPanelHelpers(IOprLogHandleComponent* oprLog, IPtzComponent* ptz, CTreeMsgTransfer* treeWorker);
    // The organisation the panel's device tree shows, handed on by SetComponents.
    void SetTreeData(ITreeDataMgrComponent* treeData) { m_pTreeData = treeData; }
    // The centre's set-up: -1 when device information, alarm analysis or the
    // tree message worker is missing (panel and handles unchanged); else 0.
    int SetComponents(Pavo::IPavoEntity* entity, IDeviceInfoComponent* deviceInfo, IAlarmAnalyseComponent* analyse,
                      IOprLogHandleComponent* oprLog, CTreeMsgTransfer* treeWorker);
    // -1 when device information, alarm analysis or tree data is missing (nothing kept); else 0.
    int Init(Pavo::IPavoEntity* entity, IDeviceInfoComponent* deviceInfo, IAlarmAnalyseComponent* analyse, int option,
             ITreeDataMgrComponent* treeData);
    void UnInit();
    // The table, the panel's own controls and the handling dialog's.
    void SetControlsEnabled(bool enabled);
    // Copies of the checked alarms, alarm ids ascending.
    void CollectSelectedAlarms(QList<Alarm_Info>& out) const;
    // The alarm the handling dialog shows; nothing without dialog.
    void FillFromDealWithDialog(Alarm_Info* out) const;
    // The server confirmed the alarm: its row shows the new state and is unchecked.
    void UpdateAlarmState(const QString& alarmId, const Alarm_Info& confirmed);

    // Widths of the eight columns for a table width.
    static void ColumnWidths(int tableWidth, int out[COLUMN_COUNT]);

    QQueryAlarmCtrl* Panel() const { return m_pQueryCtrl; }
    QStandardItemModel* Model() const { return m_pModel; }
    QAlarmManageTableView* Table() const { return m_pTableView; }
    QAlarmManageAlarmDealWithDlgEx* DealWithDialog() const { return m_pDealWithDlg; }
    int NextStart() const { return m_nNextStart; }
    int SelectedCount() const { return m_nSelectedCount; }

signals:
    void sgnDbClickedAlarmInfo(Alarm_Info* pInfo);
    void sgnShowNotify(QString strMsg);
    void sgnAlarmStateChange(Alarm_DealWith_Sender_e nType, Alarm_DealWith_e nState, QString strIdea);

public slots:
    void OnAlarmQueryNotify(Wyn::QueryAlarmMsgPtr pNotifyMsg);
    void OnScrollBarValueChanged(int nValue);
    void OnTableViewCheckBox(QStandardItem* item);
    void OnTableViewDbClicked(QModelIndex index);
    void OnTimer();
    void OnBnSearchClicked(int nSearchCount);
    void ShowNotifyDlg(QString strMsg);
    void OnAlarmLinkActionMore(QString strDevId);
    void OnSelAllRows(int coloum, bool bCheck);
    void OnProcessClicked(int nRow);
    void OnBatchDealWith();

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The deal-with dialog and the notice, windows of their own, go with the page when the module is left.
    void hideEvent(QHideEvent* event) override;

private:
    // The cells of a record not listed yet, numbered sequence, after the
    // batch's (the alarm kept among the results); nothing for one listed.
    struct ReplyChannel;
    void TellEmptyChannels();
    void AddToBatch(const AlarmQueryRecord& record, ReplyChannel& channel, const AlarmTimeConverter& times,
                    int sequence);
    // The batch's rows after the table's last, in one insertion.
    void AppendBatch();
    void UpdateRowSelection(int row, int column);
    Alarm_Info* RecordAt(int row, int column) const;
    void OpenDealWith(Alarm_DealWith_Sender_e sender, const QString& alarmId);
    void ShowSelectedCount();
    int InitPanel(Pavo::IPavoEntity* entity, IDeviceInfoComponent* deviceInfo, IAlarmAnalyseComponent* analyse);

    QGroupBox* m_lableBkgGroupBox;
    QPushButton* m_pBtnBatchDealWith;
    QLabel* m_labelSelect;
    QLabel* m_labelSelectNum;
    QLabel* m_labelDbclickInfo;
    QAlarmManageTableView* m_pTableView;
    QStandardItemModel* m_pModel;
    QCheckBoxHeader* m_pHeader;
    QAlarmManageAlarmDelegate* m_pDelegate;
    QQueryAlarmCtrl* m_pQueryCtrl;
    QTimer* m_pTimer;
    QNotifyDlg* m_pNotifyDlg;
    QAlarmManageAlarmDealWithDlgEx* m_pDealWithDlg = nullptr;
    // What every row's number cell starts as: checkable, unchecked.
    std::unique_ptr<QStandardItem> m_pNumberPrototype;

    // What the records of one reply share: their channel, its device and
    // names (looked up at the first record that needs them), and the last
    // text of each coded column.
    struct TextCache {
        bool have = false;
        int value = 0;
        QString text;
    };
    struct ReplyChannel {
        QString channelId;
        bool looked = false;
        QString devId, devName, channelName;
        bool hasDevName = false, hasChannelName = false;
        TextCache state, type, event;
        void LookUp(IDeviceInfoComponent* deviceInfo);
        static const QString& Text(TextCache& cache, int value, QString (*make)(int));
    };
    // Cells of the reply being listed, row after row; kept between replies.
    std::vector<QStandardItem*> m_batch;
    QHash<QByteArray, AlarmInfoPtr> m_mapResults;
    QMap<QByteArray, AlarmInfoPtr> m_mapSelected;
    int m_nSelectedCount = 0;
    int m_nNextStart = 0;
    // The lines of the channels without alarms, told in one notice when the search stops.
    QStringList m_emptyChannels;
    Pavo::IPavoEntity* m_pEntity = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    IAlarmAnalyseComponent* m_pAlarmAnalyse = nullptr;
    IOprLogHandleComponent* m_pOprLog = nullptr;
    IPtzComponent* m_pPtz = nullptr;
    CTreeMsgTransfer* m_pTreeWorker = nullptr;
    ITreeDataMgrComponent* m_pTreeData = nullptr;
};

} // namespace Wyn
