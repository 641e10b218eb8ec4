#include "ui/playbackdlg/QTableOperateWidget.h"

#include <QPushButton>

namespace Wyn {

QTableOperateWidget::QTableOperateWidget(QWidget* parent) : QWidget(parent) {}

void QTableOperateWidget::AddButton(QPushButton* button)
{
    if (!button)
        return;
    int x = (width() - 58) / 2;
    button->setParent(this);
    if (!m_buttons.empty()) {
        const QRect last = m_buttons.back()->geometry();
        x = last.left() + last.width() - 1 + 5;
    }
    m_buttons.push_back(button);
    button->setGeometry(x, 3, button->width(), button->height());
    // Reparenting hides a button; one added to a shown row shows at once.
    if (isVisible())
        button->show();
}

} // namespace Wyn
