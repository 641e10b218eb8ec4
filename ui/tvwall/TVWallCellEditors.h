#pragma once
// The in-place editors of the task editor's channel table: the widget of the
// cell being edited is taken off the table when its edit ends, and kept hidden
// until the next click on the table deletes it.
#include <QPointer>

class QLineEdit;
class QTableView;
class QWidget;

namespace Wyn {

class TVWallCellEditors {
public:
    // The table the editors sit in and the widget that keeps a retired one.
    void Attach(QTableView* table, QWidget* keeper);

    // The widget of cell (row, col) taken off the table; null without one,
    // for the operation column (8) and, with wanted >= 0, for another column.
    QWidget* Take(int row, int col, int wanted = -1);
    // Take for a line editor; null when the cell holds none (left in place).
    QLineEdit* TakeLineEdit(int row, int col);
    // The widget leaves its cell and hides; deleted by DeleteRetired.
    void Retire(int row, int col, QWidget* w);
    void DeleteRetired();

private:
    QTableView* m_pTable = nullptr;
    QWidget* m_pKeeper = nullptr;
    QPointer<QWidget> m_pRetiredEditor;
};

} // namespace Wyn
