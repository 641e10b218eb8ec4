// Any bytes through the UTF-8 INI reader. Oracle: every string value read
// escapes and unescapes back to itself, and the map written out reads back
// with the same keys.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QBuffer>
#include <QByteArray>

#include "ui/plate/Utf8IniFormat.h"

namespace {

bool HasSurrogate(const QString& s)
{
    for (QChar c : s)
        if (c.isSurrogate())
            return true;
    return false;
}

QString Unquoted(const QByteArray& escaped)
{
    QString s = QString::fromUtf8(escaped);
    if (s.size() >= 2 && s.startsWith('"') && s.endsWith('"'))
        s = s.mid(1, s.size() - 2);
    return Wyn::IniUnescapedString(s);
}

// Keys the writer can put back as they are.
bool PlainKey(const QString& key)
{
    const int slash = key.lastIndexOf('/');
    const QString line = key.mid(slash + 1);
    // A section line ends at its first ']' and is read trimmed: the format
    // has no escape for a section name that holds one or a line break.
    const QString section = slash < 0 ? QString() : key.left(slash);
    if (section.contains(']') || section.contains('\n') || section.contains('\r') || section.trimmed() != section)
        return false;
    return !line.contains('\\') && !line.contains('"') && line.trimmed() == line && !line.startsWith('[') &&
           !key.contains(QLatin1String("//")) && !key.endsWith('/') && !key.startsWith('/');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    QSettings::SettingsMap map;
    Wyn::ReadUtf8IniFile(in, map);
    QSettings::SettingsMap plain;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (it.value().type() != QVariant::String)
            continue;
        const QString text = it.value().toString();
        if (!HasSurrogate(text) && Unquoted(Wyn::IniEscapedString(text)) != text)
            abort();
        if (PlainKey(it.key()) && !HasSurrogate(text) && !text.startsWith('@'))
            plain.insert(it.key(), text);
    }
    // Section names compare without case, as Windows' INI files do: two
    // sections that differ only in case are written as one.
    QMap<QString, QString> sections;
    for (const QString& key : plain.keys()) {
        const QString section = key.left(qMax(0, key.lastIndexOf('/')));
        const QString folded = section.toCaseFolded();
        if (sections.contains(folded) && sections[folded] != section)
            return 0;
        sections.insert(folded, section);
    }
    QByteArray written;
    QBuffer out(&written);
    out.open(QIODevice::WriteOnly);
    if (!Wyn::WriteUtf8IniFile(out, plain))
        abort();
    QBuffer again(&written);
    again.open(QIODevice::ReadOnly);
    QSettings::SettingsMap back;
    Wyn::ReadUtf8IniFile(again, back);
    if (back.keys() != plain.keys())
        abort();
    return 0;
}
