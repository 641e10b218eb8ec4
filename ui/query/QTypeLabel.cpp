#include "ui/query/QTypeLabel.h"

#include <QLabel>

namespace Wyn {

QTypeLabel::QTypeLabel(const QString& text, QWidget* parent) : QWidget(parent), m_label(new QLabel(text, this))
{
    m_label->move(0, 0);
    m_label->setFixedHeight(20);
}

void QTypeLabel::mouseReleaseEvent(QMouseEvent* event)
{
    emit clicked(true);
    QWidget::mouseReleaseEvent(event);
}

} // namespace Wyn
