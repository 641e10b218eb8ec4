#pragma once
// What the two link dialogs share: the organisation tree on the left, the
// stay-time bar, the add and remove buttons and the table of linked channels
// with its check boxes and one in-place editor at a time.
#include <QModelIndex>
#include <QSize>
#include <QWidget>

#include "ui/AlarmScheme/AlarmScheme_t.h"
#include "ui/DeviceTree/ITreeCtrlFilter.h"

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTableView;

namespace Wyn {

class CTreeMsgTransfer;
class IDeviceInfoComponent;
class QCheckBoxHeader;
class QDeviceTreeWnd;
class QNotifyDlg;

// How one of the two dialogs names and sizes its form.
struct LinkTableForm {
    const char* objectName;
    QSize size;
    const char* outerLayout;   // holds widget_01
    const char* barWidget;     // the stay-time bar, above the body
    const char* bodyWidget;    // the grid of tree, buttons and table
    const char* treeLayout;    // of "widget", which holds the tree
    const char* buttonsWidget; // the add and remove column
    QString channelHeader, flagHeader;
    int channelWidth, flagWidth;
    // The range message of a stay time typed into a cell: "...is not in..." or "...is in...".
    bool cellRangeSaysNotIn;
};

class QAlarmSchemeLinkTableDlg : public QWidget, public ITreeCtrlFilter {
    Q_OBJECT
public:
    QAlarmSchemeLinkTableDlg(QWidget* parent, const LinkTableForm& form);
    ~QAlarmSchemeLinkTableDlg() override;

    // The entry a row shows, or null; rows never outlive the list they show.
    AlarmLinkChannel_t* RowEntry(int row) const;
    // Top bar check: on a fault its message is shown and the field is "20" again.
    bool CheckStayTime(int& seconds);
    const std::list<AlarmLinkChannel_t>& LinkList() const { return m_list; }
    // Empties the list and the rows that showed it.
    void ClearLinkList();

    QLineEdit* m_editStaytime = nullptr;
    QPushButton* m_btnAdd = nullptr;
    QPushButton* m_btnRemove = nullptr;
    QTableView* m_listCtrl = nullptr;
    QDeviceTreeWnd* m_pTreeWnd = nullptr;
    QNotifyDlg* m_pNotifyDlg = nullptr;
    QStandardItemModel* Model() const { return m_pModel; }
    QCheckBoxHeader* Header() const { return m_pHeader; }
    QWidget* EditingWidget() const;

protected slots:
    void tableItemChanged(QStandardItem* item);

protected:
    void InitTree(IDeviceInfoComponent* deviceInfo, CTreeMsgTransfer* transfer, const NodeTypeMask& kinds);
    void ResetTable();
    // Checks or unchecks every row (the header's check-all box).
    void CheckAllRows(bool bChecked);
    // Replaces the list (rows go with it) and forgets the editing cell.
    void ReplaceList(const std::list<AlarmLinkChannel_t>& list);
    void AppendRow(AlarmLinkChannel_t& entry, const QString& flagText);
    // Takes the editor out of the recorded cell.
    void DropEditor();
    QWidget* TakeEditor();
    void SetEditor(const QModelIndex& index, QWidget* editor);
    void ShowStayTimeFault(int fault, bool inTable);
    // A stay time typed into the editing cell: true when the cell and its entry took it.
    bool ApplyCellStayTime(const QString& text);
    // Removes checked rows' entries; false when no checked row carried one.
    bool RemoveCheckedRows();
    int AddEntry(const AlarmLinkChannel_t& entry, size_t limit);
    QHBoxLayout* BarLayout() const;

    QWidget* m_widgetBar = nullptr;
    QWidget* m_treeHolder = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    QCheckBoxHeader* m_pHeader = nullptr;
    int m_nEditRow = 0;
    int m_nEditColumn = 0;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    std::list<AlarmLinkChannel_t> m_list;
    bool m_bCellRangeSaysNotIn = false;
};

} // namespace Wyn
