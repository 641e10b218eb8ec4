#include "ui/common/QZVLineEdit.h"

#include "ui/common/QCommon.h"

namespace Wyn {

QZVLineEdit::QZVLineEdit(QWidget* parent) : QLineEdit(parent) {}

void QZVLineEdit::SetElidedText(const QString& text, bool elide)
{
    setToolTip(QString());
    if (!elide) {
        setText(text);
        return;
    }
    QString shown;
    QCommon::ElideTextMiddle(fontMetrics(), width() - 5, text, shown);
    setText(shown);
    if (shown != text)
        setToolTip(text);
}

QString QZVLineEdit::GetFullText() const
{
    return toolTip().isEmpty() ? text() : toolTip();
}

} // namespace Wyn
