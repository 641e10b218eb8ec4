#include "ui/tvwall/QMultiDealWithTV.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QCommonText.h"
#include "ui/common/TextWidth.h"

namespace Wyn {

QMultiDealWithTV::QMultiDealWithTV(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("QMultiDealWithTV"));
    setWindowTitle(QStringLiteral("QMultiDealWithTV"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(200, 80);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("widget"));
    panel->setGeometry(7, 5, 170, 56);
    m_stayTimeEdit = new QLineEdit(QStringLiteral("15"), this);
    m_stayTimeEdit->setObjectName(QStringLiteral("m_stayTimeEdit"));
    m_stayTimeEdit->setGeometry(19, 17, 51, 19);
    auto* unit = new QLabel(tr("s"), this);
    unit->setObjectName(QStringLiteral("label"));
    // The form's 8 pixels hold "s" but not every translation: it takes what its text needs.
    unit->setGeometry(72, 18, 8, 20);
    TextWidth::AtLeast(unit, 8);
    m_btnMultiDealOk = new QPushButton(tr("Sure"), this);
    m_btnMultiDealOk->setObjectName(QStringLiteral("m_btnMultiDealOk"));
    m_btnMultiDealOk->setGeometry(83, 18, 40, 19);
    m_btnMultiDealCancel = new QPushButton(tr("Cancel"), panel);
    m_btnMultiDealCancel->setObjectName(QStringLiteral("m_btnMultiDealCancel"));
    m_btnMultiDealCancel->setGeometry(120, 13, 40, 19);
    panel->lower();
    connect(m_btnMultiDealOk, &QPushButton::clicked, this, &QMultiDealWithTV::OnBtnClickedOk);
    connect(m_btnMultiDealCancel, &QPushButton::clicked, this, &QMultiDealWithTV::OnBtnClickedCancel);
    QCommon::LoadSkin(this, QStringLiteral("QTVMatrixTaskCtrl"));
}

void QMultiDealWithTV::GetStayTime(QString* out) const
{
    *out = m_stayTimeEdit->text();
}

void QMultiDealWithTV::ResetStayTime()
{
    m_stayTimeEdit->setText(QStringLiteral("15"));
}

void QMultiDealWithTV::OnBtnClickedOk()
{
    const QString text = m_stayTimeEdit->text();
    if (QCommon::IsDigits(text) != 0) {
        QCommon::ShowMessageBox(this, tr("Be true that the stay time is Digital"), QCommon::MsgOk);
        return;
    }
    bool ok = false;
    const int n = text.toInt(&ok, 10);
    if (ok && n >= 10 && n <= 65535)
        emit SetFinished();
    else
        QCommon::ShowMessageBox(this, tr("Be true that the stay time is not in 10s-65535s"), QCommon::MsgOk);
}

void QMultiDealWithTV::OnBtnClickedCancel()
{
    ResetStayTime();
    hide();
}

} // namespace Wyn
