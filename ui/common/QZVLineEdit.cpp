#include "ui/common/QZVLineEdit.h"

#include "ui/common/QCommonText.h"

namespace Wyn {

QZVLineEdit::QZVLineEdit(QWidget* parent) : QLineEdit(parent) {}

void QZVLineEdit::SetElidedText(const QString& text, bool elide)
{
    if (!elide) {
        setToolTip(QString());
        setText(text);
        return;
    }
    // The same text at the same width and font keeps its shortened form.
    if (width() == m_elidedWidth && text == m_elidedFrom && font() == m_elidedFont && this->text() == m_elidedShown &&
        toolTip() == (m_elidedShown != text ? text : QString()))
        return;
    QString shown;
    QCommon::ElideTextMiddle(fontMetrics(), width() - 5, text, shown);
    setToolTip(QString());
    setText(shown);
    if (shown != text)
        setToolTip(text);
    m_elidedWidth = width();
    m_elidedFrom = text;
    m_elidedShown = shown;
    m_elidedFont = font();
}

QString QZVLineEdit::GetFullText() const
{
    return toolTip().isEmpty() ? text() : toolTip();
}

} // namespace Wyn
