#include "QMultiPanel.h"

#include <QPushButton>

#include "ui/common/QCommonSkin.h"

namespace Wyn {

QMultiPanel::QMultiPanel(QWidget* parent, const char* name, QSize size, QSize inner, const char* innerName)
    : QWidget(parent, Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setObjectName(QLatin1String(name));
    resize(size);
    m_inner = new QWidget(this);
    m_inner->setObjectName(QLatin1String(innerName));
    m_inner->setGeometry(
        QRect(QPoint((size.width() - inner.width()) / 2, (size.height() - inner.height()) / 2), inner));
    const int buttonsY = m_inner->y() + inner.height() - 19 - 6;
    m_btnMultiDealCancel = new QPushButton(m_inner);
    m_btnMultiDealCancel->setObjectName(QStringLiteral("m_btnMultiDealCancel"));
    m_btnMultiDealCancel->setFixedSize(40, 19);
    m_btnMultiDealCancel->move(inner.width() - 40 - 8, inner.height() - 19 - 6);
    m_btnMultiDealOk = new QPushButton(this);
    m_btnMultiDealOk->setObjectName(QStringLiteral("m_btnMultiDealOk"));
    m_btnMultiDealOk->setFixedSize(40, 19);
    m_btnMultiDealOk->move(m_inner->x() + inner.width() - 2 * 40 - 14, buttonsY);
    m_btnMultiDealOk->raise();
    QString style;
    if (QCommon::ReadFileToString(QStringLiteral("skin/theme/QTaskCtrl/") + objectName() + QStringLiteral(".qss"),
                                  style))
        setStyleSheet(style);
    hide();
}

} // namespace Wyn
