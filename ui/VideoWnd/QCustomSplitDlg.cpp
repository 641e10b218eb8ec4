#include "ui/VideoWnd/QCustomSplitDlg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "qbx/DPrintLog.h"
#include "ui/VideoWnd/QSplitEditArea.h"
#include "ui/VideoWnd/QWndSplitTable.h"

namespace Wyn {

QCustomSplitDlg::QCustomSplitDlg(SmartWnd_SplitInfo_t* table, QWidget* parent, int maxWnds)
    : QBmpDialog(parent), m_table(table ? table : QWndSplitTable::CustomSplits())
{
    setObjectName("QCustomSplitDlg");
    setWindowTitle(tr("Custom Split"));
    // Frameless: the title is drawn on the dialog's own title band.
    AddTitleCaption();
    m_combo = new QComboBox(this);
    for (int i = 1; i < QWndSplitTable::kEntries; ++i)
        if (QWndSplitTable::EntryCount(i) <= maxWnds)
            m_combo->addItem(tr("%1 windows").arg(QWndSplitTable::EntryCount(i)), QWndSplitTable::kCustomBase + i);
    m_area = new QSplitEditArea(this);
    m_btnMerge = new QPushButton(tr("Merge"), this);
    m_btnSplit = new QPushButton(tr("Split"), this);
    m_btnReset = new QPushButton(tr("Reset"), this);
    m_btnOk = new QPushButton(tr("OK"), this);
    m_btnCancel = new QPushButton(tr("Cancel"), this);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {m_btnMerge, m_btnSplit, m_btnReset})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(m_btnOk);
    buttons->addWidget(m_btnCancel);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(12, 34, 12, 12);
    box->addWidget(m_combo);
    box->addWidget(m_area, 1);
    box->addLayout(buttons);
    resize(420, 360);

    connect(m_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &QCustomSplitDlg::OnLayoutChosen);
    connect(m_btnMerge, &QPushButton::clicked, m_area, &QSplitEditArea::MergeSelection);
    connect(m_btnSplit, &QPushButton::clicked, m_area, &QSplitEditArea::SplitSelection);
    connect(m_btnReset, &QPushButton::clicked, this, [this] {
        const int id = CurrentId();
        if (id > QWndSplitTable::kCustomBase)
            m_area->SetSplitInfo(QWndSplitTable::BuiltInSplit(id - QWndSplitTable::kCustomBase));
    });
    connect(m_btnOk, &QPushButton::clicked, this, &QCustomSplitDlg::OnOk);
    connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    OnLayoutChosen(m_combo->currentIndex());
}

int QCustomSplitDlg::CurrentId() const
{
    return m_combo->currentData().toInt();
}

int QCustomSplitDlg::SelectId(int id)
{
    const int index = m_combo->findData(id);
    if (index < 0)
        return -1;
    m_combo->setCurrentIndex(index);
    OnLayoutChosen(index);
    return 0;
}

void QCustomSplitDlg::OnLayoutChosen(int index)
{
    const int id = m_combo->itemData(index).toInt();
    if (id <= QWndSplitTable::kCustomBase)
        return;
    SmartWnd_SplitInfo_t split = m_table[id - QWndSplitTable::kCustomBase];
    if (!QWndSplitTable::Check(split).isEmpty())
        split = QWndSplitTable::BuiltInSplit(id - QWndSplitTable::kCustomBase);
    m_area->SetSplitInfo(split);
}

void QCustomSplitDlg::OnOk()
{
    const int id = CurrentId();
    if (id <= QWndSplitTable::kCustomBase)
        return;
    m_table[id - QWndSplitTable::kCustomBase] = m_area->SplitInfo();
    if (!m_path.isEmpty() && m_table == QWndSplitTable::CustomSplits())
        QWndSplitTable::Save(m_path);
    emit sgnOnCustomSplit(id);
    accept();
}

} // namespace Wyn
