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

QString QTVPushButton::GetFullText() const
{
    return toolTip().isEmpty() ? text() : toolTip();
}

} // namespace Wyn
