#pragma once
// Editor of the time sections of one day: begin, end and task per row, with
// in-cell editors and add / delete icons in the last column.
#include <QMap>
#include <QModelIndex>
#include <QWidget>

#include "ui/common/TimeSection.h"

class QHBoxLayout;
class QStandardItem;
class QStandardItemModel;
class QVBoxLayout;

namespace Wyn {

class QTimeInputDelegate;
class QTimeInputTableView;

class QTimeInputDlg : public QWidget {
    Q_OBJECT
public:
    explicit QTimeInputDlg(QWidget* parent = nullptr);
    ~QTimeInputDlg() override;

    void SetTaskMap(const QMap<int, QString>& tasks);
    void SetTimeSections(const TimeSectionList& sections);
    void GetTimeSections(TimeSectionList& out, bool sort);
    void ClearTimeSections();
    bool CheckTimeSections();

    QTimeInputTableView* Table() const { return tableInfo; }
    QStandardItemModel* Model() const { return m_pModel; }
    QWidget* CellEditor() const;

signals:
    void sgnDataChange();

public slots:
    void OnTableViewVideoClicked(const QModelIndex& index);
    void OnEditingFinishedTableView();
    void OnCurrentIndexChangedTableView(int index);
    void OnTableViewOperator(int nType, int nRow);
    void OnModeItemChange(QStandardItem* item);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setupUi();
    void retranslateUi();
    void InsertSectionRow(int row);
    bool IsRowValid(int row) const;
    void FitColumns();
    QWidget* TakeEditor();

    QHBoxLayout* horizontalLayout = nullptr;
    QWidget* widget = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QWidget* widget_4 = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QTimeInputTableView* tableInfo = nullptr;

    QMap<int, QString> m_mapTasks;
    QStandardItemModel* m_pModel = nullptr;
    QTimeInputDelegate* m_pDelegate = nullptr;
    int m_nEditRow = -1;
    int m_nEditColumn = -1;
};

} // namespace Wyn
