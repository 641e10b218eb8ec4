#include "ui/tvwall/QMultiDeleteTV.h"

#include <QLabel>
#include <QPushButton>

#include "ui/common/QCommonSkin.h"

namespace Wyn {

QMultiDeleteTV::QMultiDeleteTV(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("QMultiDeleteTV"));
    setWindowTitle(tr("QMultiDeleteTV"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(200, 80);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("widget"));
    panel->setGeometry(7, 5, 167, 56);
    auto* label = new QLabel(tr("Delete all"), this);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(19, 18, 60, 19);
    m_btnMultiDealOk = new QPushButton(tr("Sure"), this);
    m_btnMultiDealOk->setObjectName(QStringLiteral("m_btnMultiDealOk"));
    m_btnMultiDealOk->setGeometry(83, 18, 40, 19);
    m_btnMultiDealCancel = new QPushButton(tr("Cancel"), panel);
    m_btnMultiDealCancel->setObjectName(QStringLiteral("m_btnMultiDealCancel"));
    m_btnMultiDealCancel->setGeometry(120, 13, 40, 19);
    panel->lower();
    connect(m_btnMultiDealOk, &QPushButton::clicked, this, &QMultiDeleteTV::OnBtnClickedOk);
    connect(m_btnMultiDealCancel, &QPushButton::clicked, this, &QMultiDeleteTV::OnBtnClickedCancel);
    QCommon::LoadSkin(this, QStringLiteral("QTVMatrixTaskCtrl"));
}

void QMultiDeleteTV::OnBtnClickedOk()
{
    emit SetDeleteAllFinished();
}

void QMultiDeleteTV::OnBtnClickedCancel()
{
    hide();
}

} // namespace Wyn
