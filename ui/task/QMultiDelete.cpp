#include "QMultiDelete.h"

#include <QLabel>
#include <QPushButton>

namespace Wyn {

QMultiDelete::QMultiDelete(QWidget* parent)
    : QMultiPanel(parent, "QMultiDelete", QSize(200, 80), QSize(167, 56), "widget")
{
    setFixedSize(200, 80);
    setWindowTitle(tr("QMultiDelete"));
    auto* label = new QLabel(tr("Delete all"), this);
    label->setObjectName(QStringLiteral("label"));
    label->move(m_inner->x() + 12, m_inner->y() + 10);
    label->raise();
    m_btnMultiDealOk->setText(tr("Sure"));
    m_btnMultiDealCancel->setText(tr("Cancel"));
    connect(m_btnMultiDealOk, &QPushButton::clicked, this, &QMultiDelete::OnBtnClickedOk);
    connect(m_btnMultiDealCancel, &QPushButton::clicked, this, &QMultiDelete::OnBtnClickedCancel);
}

void QMultiDelete::OnBtnClickedOk()
{
    emit SetDeleteAllFinished();
}

void QMultiDelete::OnBtnClickedCancel()
{
    hide();
}

} // namespace Wyn
