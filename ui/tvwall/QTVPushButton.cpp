#include "ui/tvwall/QTVPushButton.h"

#include "ui/common/QCommonText.h"

namespace Wyn {

void QTVPushButton::SetElidedText(const QString& text)
{
    setToolTip(QString());
    QString elided;
    QCommon::ElideTextMiddle(fontMetrics(), width() - 30, text, elided);
    if (elided != text)
        setToolTip(text);
    setText(elided);
}

void QTVPushButton::FitWidth(const QStringList& texts, int least, int most)
{
    ensurePolished();
    int widest = 0;
    for (const QString& text : texts)
        widest = qMax(widest, fontMetrics().horizontalAdvance(text));
    // SetElidedText keeps 30 pixels of the width for the button's frame and padding.
    setFixedWidth(qBound(least, widest + 30 + 1, most));
}

QString QTVPushButton::GetFullText() const
{
    return toolTip().isEmpty() ? text() : toolTip();
}

} // namespace Wyn
