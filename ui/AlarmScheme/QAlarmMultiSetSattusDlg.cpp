#include "ui/AlarmScheme/QAlarmMultiSetSattusDlg.h"

#include <QComboBox>
#include <QPushButton>

#include "ui/common/QCommonSkin.h"

namespace Wyn {

void BuildMultiSetForm(QWidget* popup, QWidget*& panel, QComboBox*& combo, QPushButton*& ok, QPushButton*& cancel)
{
    popup->setWindowFlags(popup->windowFlags() | Qt::FramelessWindowHint);
    popup->setAttribute(Qt::WA_TranslucentBackground);
    popup->setFixedSize(200, 80);
    panel = new QWidget(popup);
    panel->setObjectName(QStringLiteral("widgetStreamTpye"));
    panel->setGeometry(6, 6, 170, 56);
    panel->setAutoFillBackground(true);
    combo = new QComboBox(popup);
    combo->setObjectName(QStringLiteral("comboBox"));
    combo->setGeometry(13, 19, 71, 19);
    combo->setFixedHeight(19);
    ok = new QPushButton(popup);
    ok->setObjectName(QStringLiteral("m_btnMultiDealOk"));
    ok->setGeometry(87, 18, 40, 19);
    cancel = new QPushButton(panel);
    cancel->setObjectName(QStringLiteral("m_btnMultiDealCancel"));
    cancel->setGeometry(124, 12, 40, 19);
    QCommon::LoadSkin(popup, QStringLiteral("QAlarmCtrl"));
}

QAlarmMultiSetSattusDlg::QAlarmMultiSetSattusDlg(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QAlarmMultiSetSattusDlg"));
    setWindowTitle(tr("QAlarmMultiSetSattusDlg"));
    BuildMultiSetForm(this, widgetStreamTpye, comboBox, m_btnMultiDealOk, m_btnMultiDealCancel);
    m_btnMultiDealOk->setText(tr("Sure"));
    m_btnMultiDealCancel->setText(tr("Cancel"));
    comboBox->addItem(tr("Open"), 1);
    comboBox->addItem(tr("Close"), 2);
    connect(m_btnMultiDealOk, &QPushButton::clicked, this, &QAlarmMultiSetSattusDlg::OnBtnClickedOk);
    connect(m_btnMultiDealCancel, &QPushButton::clicked, this, &QAlarmMultiSetSattusDlg::OnBtnClickedCancel);
}

void QAlarmMultiSetSattusDlg::ResetSelection()
{
    comboBox->setCurrentIndex(0);
}

int QAlarmMultiSetSattusDlg::GetCurrentIndex() const
{
    return comboBox->currentIndex();
}

void QAlarmMultiSetSattusDlg::OnBtnClickedOk()
{
    emit SetStatusFinished();
}

void QAlarmMultiSetSattusDlg::OnBtnClickedCancel()
{
    ResetSelection();
    hide();
}

} // namespace Wyn
