#include "ui/common/QZVLabel.h"

#include "ui/common/QCommon.h"

namespace Wyn {

QZVLabel::QZVLabel(QWidget* parent) : QLabel(parent) {}

void QZVLabel::SetElidedText(const QString& text)
{
    setToolTip(QString());
    QString shown;
    QCommon::ElideTextMiddle(fontMetrics(), width(), text, shown);
    setText(shown);
    if (shown != text)
        setToolTip(text);
}

void QZVLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    const QString full = toolTip().isEmpty() ? text() : toolTip();
    SetElidedText(full);
}

} // namespace Wyn
