#include "ui/playbackdlg/Utf8Field.h"

#include <QByteArray>
#include <cstring>

namespace Wyn {

size_t CopyUtf8Field(char* field, size_t size, const QString& text)
{
    if (!field || size == 0)
        return 0;
    const QByteArray utf8 = text.toUtf8();
    size_t n = qMin(size_t(utf8.size()), size - 1);
    // Back off over continuation bytes to the start of a character when the cut falls inside one.
    if (n < size_t(utf8.size()))
        while (n > 0 && (uchar(utf8[int(n)]) & 0xC0) == 0x80)
            --n;
    std::memcpy(field, utf8.constData(), n);
    field[n] = '\0';
    return n;
}

} // namespace Wyn
