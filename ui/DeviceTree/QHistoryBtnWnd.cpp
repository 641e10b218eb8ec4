#include "ui/DeviceTree/QHistoryBtnWnd.h"

#include <QPushButton>

#include "ui/common/QCommonSkin.h"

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
    // Built-in look; the skin file replaces it.
    setStyleSheet(
        QStringLiteral("QPushButton#m_btnClear{border:none;padding:0;outline:none;background:transparent;"
                       "image:url(skin/theme/QTreeWnd/history-clear.svg);}"
                       "QPushButton#m_btnClear:pressed{image:url(skin/theme/QTreeWnd/history-clear_pressed.svg);}"));
    connect(m_btnClear, &QPushButton::clicked, this, &QHistoryBtnWnd::sgnBtnClearClicked);
    resize(25, 25);
    m_btnClear->setToolTip(tr("Delete"));
    QCommon::LoadSkin(this, QStringLiteral("QTreeWnd"));
}

} // namespace Wyn
