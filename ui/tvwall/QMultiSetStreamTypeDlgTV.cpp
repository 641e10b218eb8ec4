#include "ui/tvwall/QMultiSetStreamTypeDlgTV.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>

#include "ui/common/QCommonSkin.h"

QMultiSetStreamTypeDlgTV::QMultiSetStreamTypeDlgTV(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("QMultiSetStreamTypeDlgTV"));
    setWindowTitle(tr("QMultiSetStreamTypeDlgTV"));
    setAttribute(Qt::WA_TranslucentBackground);
    resize(217, 71);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("widgetStreamTpye"));
    panel->setGeometry(8, 7, 200, 56);
    m_comboBox = new QComboBox(this);
    m_comboBox->setObjectName(QStringLiteral("comboBox"));
    m_comboBox->setGeometry(14, 25, 101, 19);
    m_comboBox->addItem(tr("main stream"), 1);
    m_comboBox->addItem(tr("assist stream"), 2);
    m_comboBox->addItem(tr("sub stream 2"), 3);
    m_comboBox->addItem(tr("Loacl Signal"), 5);
    m_btnMultiDealOk = new QPushButton(tr("Sure"), this);
    m_btnMultiDealOk->setObjectName(QStringLiteral("m_btnMultiDealOk"));
    m_btnMultiDealOk->setGeometry(120, 25, 40, 19);
    m_btnMultiDealCancel = new QPushButton(tr("Cancel"), panel);
    m_btnMultiDealCancel->setObjectName(QStringLiteral("m_btnMultiDealCancel"));
    m_btnMultiDealCancel->setGeometry(155, 18, 40, 19);
    panel->lower();
    connect(m_btnMultiDealOk, &QPushButton::clicked, this, &QMultiSetStreamTypeDlgTV::OnBtnClickedOk);
    connect(m_btnMultiDealCancel, &QPushButton::clicked, this, &QMultiSetStreamTypeDlgTV::OnBtnClickedCancel);
    Wyn::QCommon::LoadSkin(this, QStringLiteral("QTVMatrixTaskCtrl"));
}

int QMultiSetStreamTypeDlgTV::GetStreamType() const
{
    return m_comboBox->currentData().toInt();
}

void QMultiSetStreamTypeDlgTV::GetStreamText(QString* out) const
{
    *out = m_comboBox->currentText();
}

void QMultiSetStreamTypeDlgTV::ResetChoice()
{
    m_comboBox->setCurrentIndex(0);
}

void QMultiSetStreamTypeDlgTV::OnBtnClickedOk()
{
    emit SetSteamTypeFinished();
}

void QMultiSetStreamTypeDlgTV::OnBtnClickedCancel()
{
    ResetChoice();
    hide();
}
