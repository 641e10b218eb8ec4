#include "ui/tvwall/TVWallCellEditors.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTableView>

namespace Wyn {

namespace {
const int kOperationColumn = 8;
} // namespace

void TVWallCellEditors::Attach(QTableView* table, QWidget* keeper)
{
    m_pTable = table;
    m_pKeeper = keeper;
}

QWidget* TVWallCellEditors::Take(int row, int col, int wanted)
{
    if (!m_pTable || !m_pTable->model() || row < 0 || col < 0 || col == kOperationColumn ||
        (wanted >= 0 && col != wanted))
        return nullptr;
    QWidget* w = m_pTable->indexWidget(m_pTable->model()->index(row, col));
    if (!w)
        return nullptr;
    Retire(row, col, w);
    return w;
}

QLineEdit* TVWallCellEditors::TakeLineEdit(int row, int col)
{
    if (!m_pTable || !m_pTable->model() || row < 0 || col < 0 || col == kOperationColumn)
        return nullptr;
    auto* edit = qobject_cast<QLineEdit*>(m_pTable->indexWidget(m_pTable->model()->index(row, col)));
    if (!edit)
        return nullptr;
    Retire(row, col, edit);
    return edit;
}

void TVWallCellEditors::Retire(int row, int col, QWidget* w)
{
    if (!m_pTable || !w)
        return;
    // The editor is still inside its own signal and a message box may run an
    // event loop before that returns, so the view's deferred deletion of it
    // is withdrawn: it goes at the next click on the table.
    m_pTable->setIndexWidget(m_pTable->model()->index(row, col), nullptr);
    QCoreApplication::removePostedEvents(w, QEvent::DeferredDelete);
    w->hide();
    w->setParent(m_pKeeper);
    m_pRetiredEditor = w;
}

void TVWallCellEditors::DeleteRetired()
{
    delete m_pRetiredEditor.data();
}

} // namespace Wyn
