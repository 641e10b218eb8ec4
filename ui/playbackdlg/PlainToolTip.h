#pragma once
// Tool tips of texts that come from outside: a text that Qt would read as
// markup is escaped, so it always shows as the characters it holds.
#include <QString>
#include <QTextDocument>

namespace Wyn {

inline QString PlainToolTip(const QString& text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap) : text;
}

} // namespace Wyn
