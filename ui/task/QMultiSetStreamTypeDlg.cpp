#include "QMultiSetStreamTypeDlg.h"

#include <QComboBox>
#include <QPushButton>

QMultiSetStreamTypeDlg::QMultiSetStreamTypeDlg(QWidget* parent)
    : Wyn::QMultiPanel(parent, "QMultiSetStreamTypeDlg", QSize(221, 83), QSize(200, 56), "widgetStreamTpye")
{
    setWindowTitle(tr("QMultiSetStreamTypeDlg"));
    comboBox = new QComboBox(this);
    comboBox->setObjectName(QStringLiteral("comboBox"));
    comboBox->setFixedSize(101, 19);
    comboBox->move(m_inner->x() + 10, m_inner->y() + 8);
    comboBox->raise();
    comboBox->addItem(tr("main stream"), 1);
    comboBox->addItem(tr("assist stream"), 2);
    comboBox->addItem(tr("third stream"), 3);
    m_btnMultiDealOk->setText(tr("Sure"));
    m_btnMultiDealCancel->setText(tr("Cancel"));
    connect(m_btnMultiDealOk, &QPushButton::clicked, this, &QMultiSetStreamTypeDlg::OnBtnClickedOk);
    connect(m_btnMultiDealCancel, &QPushButton::clicked, this, &QMultiSetStreamTypeDlg::OnBtnClickedCancel);
}

QString QMultiSetStreamTypeDlg::GetStreamText() const
{
    return comboBox->currentText();
}

int QMultiSetStreamTypeDlg::GetStreamTypeIndex() const
{
    return comboBox->currentIndex();
}

void QMultiSetStreamTypeDlg::ResetChoice()
{
    comboBox->setCurrentIndex(0);
}

void QMultiSetStreamTypeDlg::OnBtnClickedOk()
{
    emit SetSteamTypeFinished();
}

void QMultiSetStreamTypeDlg::OnBtnClickedCancel()
{
    ResetChoice();
    hide();
}
