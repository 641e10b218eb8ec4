#include "ui/tvwall/QMulitSetOsdEnableDlg.h"

#include <QComboBox>
#include <QPushButton>

#include "ui/common/QCommonSkin.h"

namespace Wyn {

QMulitSetOsdEnableDlg::QMulitSetOsdEnableDlg(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("QMulitSetOsdEnableDlg"));
    setWindowTitle(QStringLiteral("QMulitSetOsdEnableDlg"));
    setAttribute(Qt::WA_TranslucentBackground);
    resize(269, 58);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("widgetStreamTpyes"));
    panel->setGeometry(10, 0, 201, 51);
    m_comType = new QComboBox(this);
    m_comType->setObjectName(QStringLiteral("m_comType"));
    m_comType->setGeometry(20, 10, 81, 22);
    m_comType->addItem(tr("Enable"), 1);
    m_comType->addItem(tr("DisEnable"), 0);
    m_btnOk = new QPushButton(tr("OK"), this);
    m_btnOk->setObjectName(QStringLiteral("m_btnOk"));
    m_btnOk->setGeometry(110, 10, 41, 21);
    m_btnCancel = new QPushButton(tr("Cancel"), panel);
    m_btnCancel->setObjectName(QStringLiteral("m_btnCancel"));
    m_btnCancel->setGeometry(150, 10, 41, 21);
    panel->lower();
    connect(m_btnOk, &QPushButton::clicked, this, &QMulitSetOsdEnableDlg::OnBtnClickOk);
    connect(m_btnCancel, &QPushButton::clicked, this, &QMulitSetOsdEnableDlg::OnBtnClickCancel);
    QCommon::LoadSkin(this, QStringLiteral("QTVMatrixTaskCtrl"));
}

bool QMulitSetOsdEnableDlg::IsOsdEnable() const
{
    return m_comType->currentIndex() == 0;
}

void QMulitSetOsdEnableDlg::OnBtnClickOk()
{
    emit sgnSetOsdEnable();
    hide();
}

void QMulitSetOsdEnableDlg::OnBtnClickCancel()
{
    m_comType->setCurrentIndex(0);
    hide();
}

} // namespace Wyn
