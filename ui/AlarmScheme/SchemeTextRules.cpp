#include "ui/AlarmScheme/SchemeTextRules.h"

namespace Wyn {

namespace {
bool HasRefused(const QString& text)
{
    static const QString refused = QStringLiteral("\\%\"&<>'");
    for (QChar c : text)
        if (refused.contains(c))
            return true;
    return false;
}
} // namespace

SchemeTextFault CheckSchemeTexts(const QString& name, const QString& description)
{
    if (name.isEmpty())
        return SCHEME_NAME_EMPTY;
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return SCHEME_NAME_BLANK;
    if (HasRefused(trimmed))
        return SCHEME_NAME_CHARACTER;
    if (trimmed.length() > 50)
        return SCHEME_NAME_LENGTH;
    if (HasRefused(description))
        return SCHEME_DESCRIPTION_CHARACTER;
    if (description.length() > 255)
        return SCHEME_DESCRIPTION_LENGTH;
    return SCHEME_TEXT_OK;
}

} // namespace Wyn
