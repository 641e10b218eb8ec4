#include "QMoveItemToOtherWnd.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include "ui/common/TextWidth.h"

namespace Wyn {

QMoveItemToOtherWnd::QMoveItemToOtherWnd(QWidget* parent) : QBmpDialog(parent)
{
    setObjectName(QStringLiteral("QMoveItemToOtherWnd"));
    resize(300, 126);
    setWindowFlags(windowFlags() | Qt::Dialog);
    m_strTitle = new QLabel(tr("select wnd"), this);
    m_strTitle->setObjectName(QStringLiteral("m_strTitle"));
    m_strTitle->setGeometry(10, 4, 200, 18);
    labelChooseWnd = new QLabel(tr("Choose Wnd"), this);
    labelChooseWnd->setObjectName(QStringLiteral("labelChooseWnd"));
    labelChooseWnd->setGeometry(50, 50, 85, 14);
    CmbChooseWnd = new QComboBox(this);
    CmbChooseWnd->setObjectName(QStringLiteral("CmbChooseWnd"));
    CmbChooseWnd->setGeometry(145, 47, 70, 20);
    BtnOk = new QPushButton(tr("OK"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnOk->setGeometry(80, 92, 65, 23);
    TextWidth::AtLeast(BtnOk, 65);
    BtnCancel = new QPushButton(tr("Cancel"), this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    BtnCancel->setGeometry(160, 92, 65, 23);
    TextWidth::AtLeast(BtnCancel, 65);
    connect(BtnOk, &QPushButton::clicked, this, &QMoveItemToOtherWnd::OnOkBtn);
    connect(BtnCancel, &QPushButton::clicked, this, &QWidget::close);
}

void QMoveItemToOtherWnd::OnSetComboNum(int count, int current)
{
    CmbChooseWnd->clear();
    for (int n = 1; n <= count; ++n)
        if (n != current)
            CmbChooseWnd->addItem(QString::number(n));
}

void QMoveItemToOtherWnd::OnOkBtn()
{
    bool ok = false;
    const int window = CmbChooseWnd->currentText().toInt(&ok, 10);
    if (ok)
        emit sgnSendChangeWnd(window);
    close();
}

} // namespace Wyn
