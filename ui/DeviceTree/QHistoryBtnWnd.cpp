#include "ui/DeviceTree/QHistoryBtnWnd.h"

#include <QPushButton>

#include "ui/common/QCommon.h"

namespace Wyn {

QHistoryBtnWnd::QHistoryBtnWnd(QWidget* parent) : QWidget(parent), m_btnClear(new QPushButton(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QHistoryBtnWnd"));
    resize(80, 24);
    setWindowTitle(tr("QHistoryBtnWnd"));
    m_btnClear->setObjectName(QStringLiteral("m_btnClear"));
    m_btnClear->setGeometry(0, 0, 21, 23);
    m_btnClear->setFocusPolicy(Qt::NoFocus);
    // Without the skin's picture the button shows a cross.
    m_btnClear->setText(QString::fromUtf8("\u2715"));
    connect(m_btnClear, &QPushButton::clicked, this, &QHistoryBtnWnd::sgnBtnClearClicked);
    resize(25, 25);
    m_btnClear->setToolTip(tr("Delete"));
    QCommon::LoadSkin(this, QStringLiteral("QTreeWnd"));
}

} // namespace Wyn
