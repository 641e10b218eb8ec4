#include "ui/common/QZVLabel.h"

#include "ui/common/QCommonText.h"

namespace Wyn {

QZVLabel::QZVLabel(QWidget* parent) : QLabel(parent) {}

void QZVLabel::SetElidedText(const QString& text)
{
    // The same text at the same width and font keeps its shortened form.
    if (width() == m_elidedWidth && text == m_elidedFrom && font() == m_elidedFont && this->text() == m_elidedShown &&
        toolTip() == (m_elidedShown != text ? text : QString()))
        return;
    QString shown;
    QCommon::ElideTextMiddle(fontMetrics(), width(), text, shown);
    setToolTip(QString());
    setText(shown);
    if (shown != text)
        setToolTip(text);
    m_elidedWidth = width();
    m_elidedFrom = text;
    m_elidedShown = shown;
    m_elidedFont = font();
}

void QZVLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    const QString full = toolTip().isEmpty() ? text() : toolTip();
    SetElidedText(full);
}

} // namespace Wyn
