#pragma once
// Modal editor of one cruise: number, name and 2 to 128 presets with stays.
#include "ui/common/QBmpDialog.h"

class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace Wyn {

class QPtzCtrl;

class QCruiseSetDlg : public QBmpDialog {
    Q_OBJECT
public:
    explicit QCruiseSetDlg(QPtzCtrl* panel);
    ~QCruiseSetDlg() override;

    void PrepareAdd();
    void PrepareModify(int number, bool change);
    int OnCruiseDlgInit(bool bModify);
    int GetPrePointName(int number, char* buffer, int size) const;
    int GetPrePointNumber(const char* name) const;
    QStandardItemModel* PresetModel() const { return m_pPresetModel; }
    QStandardItemModel* PointModel() const { return m_pPointModel; }
    int ChosenPresetRow() const { return m_nPresetRow; }
    int ChosenPointRow() const { return m_nPointRow; }

    QLabel* m_labelCruise = nullptr;
    QPushButton* m_btnClose = nullptr;
    QLabel* label = nullptr;
    QLineEdit* m_lineEditName = nullptr;
    QLabel* label_2 = nullptr;
    QLineEdit* m_lineEditNum = nullptr;
    QLabel* label_3 = nullptr;
    QTableView* m_tabviewPresetpos = nullptr;
    QPushButton* m_btnAddPresetpos = nullptr;
    QPushButton* m_btnDelPresetpos = nullptr;
    QLabel* label_4 = nullptr;
    QTableView* m_tabviewAddPresetpos = nullptr;
    QPushButton* m_btnOK = nullptr;
    QPushButton* m_btnCancel = nullptr;

public slots:
    void OnBnClickedOk();
    void OnBnClickedCancel();
    void OnBnClkAddPrepoint();
    void OnBnClkDelPrepoint();
    void OnTableViewPresetposClicked(const QModelIndex& index);
    void OnTableViewAddPresetposDblClicked(const QModelIndex& index);
    void OnTableViewAddPresetposClicked(const QModelIndex& index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setupUi();
    void retranslateUi();
    void SetupTable(QTableView* view, QStandardItemModel* model);
    void AppendPointRow(const QString& name, int number, const QString& stay);
    QLineEdit* CellEditor(int row, int column) const;
    void RemoveCellEditor(int row, int column);

    int m_nPresetRow = -1;
    int m_nPointRow = -1;
    int m_nEditRow = -1;
    int m_nEditColumn = -1;
    int m_nCruiseNum = -1;
    bool m_bChange = false;
    QStandardItemModel* m_pPresetModel = nullptr;
    QStandardItemModel* m_pPointModel = nullptr;
    QString m_strName;
    QString m_strNum;
    QPtzCtrl* m_pPanel;
};

} // namespace Wyn
