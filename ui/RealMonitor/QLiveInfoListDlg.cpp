#include "ui/RealMonitor/QLiveInfoListDlg.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Wyn {

QLiveInfoListDlg::QLiveInfoListDlg(QWidget* parent) : QDialog(parent), m_pTable(new QTableWidget(this))
{
    setObjectName(QStringLiteral("QLiveInfoListDlg"));
    m_pTable->setColumnCount(2);
    m_pTable->horizontalHeader()->hide();
    m_pTable->verticalHeader()->hide();
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pTable);
    resize(360, 420);
}

void QLiveInfoListDlg::SetList(const QStringList& list, const QString& title)
{
    m_list = list;
    setWindowTitle(title);
    m_pTable->setRowCount(list.size() / 2);
    for (int i = 0; i + 1 < list.size(); i += 2) {
        m_pTable->setItem(i / 2, 0, new QTableWidgetItem(list[i]));
        m_pTable->setItem(i / 2, 1, new QTableWidgetItem(list[i + 1]));
    }
}

} // namespace Wyn
