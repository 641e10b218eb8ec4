#pragma once
// The rules a scheme's name and description follow wherever they are typed
// or read from a file.
#include <QString>

namespace Wyn {

enum SchemeTextFault {
    SCHEME_TEXT_OK = 0,
    SCHEME_NAME_EMPTY = 1,
    SCHEME_NAME_BLANK = 2,
    SCHEME_NAME_CHARACTER = 3,
    SCHEME_NAME_LENGTH = 4,
    SCHEME_DESCRIPTION_CHARACTER = 5,
    SCHEME_DESCRIPTION_LENGTH = 6
};

// The first rule the texts break, in the order above; the name is checked
// trimmed (at most 50 characters), the description as it is (at most 255);
// neither may hold \ % " & < > '.
SchemeTextFault CheckSchemeTexts(const QString& name, const QString& description);

} // namespace Wyn
