#include "ui/common/QZVLineEdit.h"

#include <QStyle>
#include <QStyleOptionFrame>

#include "ui/common/QCommonText.h"

namespace Wyn {

QZVLineEdit::QZVLineEdit(QWidget* parent) : QLineEdit(parent) {}

void QZVLineEdit::SetElidedText(const QString& text, bool elide)
{
    if (!elide) {
        m_elidedWidth = -1;
        setToolTip(QString());
        setText(text);
        return;
    }
    // The same text at the same width and font keeps its shortened form.
    if (width() == m_elidedWidth && text == m_elidedFrom && font() == m_elidedFont && this->text() == m_elidedShown &&
        toolTip() == (m_elidedShown != text ? text : QString()))
        return;
    QString shown;
    QCommon::ElideTextMiddle(fontMetrics(), TextRoom(), text, shown);
    setToolTip(QString());
    setText(shown);
    if (shown != text)
        setToolTip(text);
    m_elidedWidth = width();
    m_elidedFrom = text;
    m_elidedShown = shown;
    m_elidedFont = font();
}

void QZVLineEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    if (m_elidedWidth >= 0 && width() != m_elidedWidth && text() == m_elidedShown)
        SetElidedText(m_elidedFrom, true);
}

int QZVLineEdit::TextRoom() const
{
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &opt, this).marginsRemoved(textMargins());
    // QLineEdit keeps two pixels free on either side of its text.
    return qMax(0, r.width() - 4);
}

int QZVLineEdit::WidthFor(const QString& text) const
{
    ensurePolished();
    return fontMetrics().horizontalAdvance(text) + width() - TextRoom();
}

QString QZVLineEdit::GetFullText() const
{
    return toolTip().isEmpty() ? text() : toolTip();
}

} // namespace Wyn
