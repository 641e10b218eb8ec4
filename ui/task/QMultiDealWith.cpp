#include "QMultiDealWith.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "TaskEditRules.h"
#include "ui/common/QCommonMessage.h"

namespace Wyn {

QMultiDealWith::QMultiDealWith(QWidget* parent)
    : QMultiPanel(parent, "QMultiDealWith", QSize(200, 80), QSize(170, 56), "widget")
{
    setFixedSize(200, 80);
    m_stayTimeEdit = new QLineEdit(this);
    m_stayTimeEdit->setObjectName(QStringLiteral("m_stayTimeEdit"));
    m_stayTimeEdit->setFixedSize(51, 19);
    m_stayTimeEdit->move(m_inner->x() + 40, m_inner->y() + 8);
    m_stayTimeEdit->raise();
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->move(m_stayTimeEdit->geometry().right() + 5, m_inner->y() + 10);
    m_label->raise();
    retranslateUi();
    ResetStayTime();
    connect(m_btnMultiDealOk, &QPushButton::clicked, this, &QMultiDealWith::OnBtnClickedOk);
    connect(m_btnMultiDealCancel, &QPushButton::clicked, this, &QMultiDealWith::OnBtnClickedCancel);
}

void QMultiDealWith::retranslateUi()
{
    setWindowTitle(tr("QMultiDealWith"));
    m_label->setText(tr("s"));
    m_btnMultiDealOk->setText(tr("Sure"));
    m_btnMultiDealCancel->setText(tr("Cancel"));
}

QString QMultiDealWith::GetStayTime() const
{
    return m_stayTimeEdit->text();
}

void QMultiDealWith::ResetStayTime()
{
    m_stayTimeEdit->setText(QStringLiteral("15"));
}

void QMultiDealWith::OnBtnClickedOk()
{
    const QString refusal = TaskEditRules::CheckStayTime(m_stayTimeEdit->text());
    if (!refusal.isEmpty()) {
        QCommon::ShowMessageBox(this, tr(refusal.toUtf8().constData()), QCommon::MsgOk);
        return;
    }
    emit SetFinished();
}

void QMultiDealWith::OnBtnClickedCancel()
{
    ResetStayTime();
    hide();
}

} // namespace Wyn
