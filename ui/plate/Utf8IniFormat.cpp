#include "ui/plate/Utf8IniFormat.h"

#include <cstring>
#include <new>

#include <QDataStream>
#include <QDebug>
#include <QStringList>

namespace Wyn {

namespace {

// Types a stored value may be read as: the plain values of Qt's core, in the
// numbering of the stream's version. Pictures and the rest of the user-interface
// types may be made only on the user-interface thread, and lists, maps and
// nested values could carry them inside.
bool ReadableStoredType(quint32 type)
{
    switch (type) {
    case QMetaType::QVariantMap:
    case QMetaType::QVariantList:
    case QMetaType::QVariantHash: return false;
    default: break;
    }
    if (type < quint32(QMetaType::FirstGuiType))
        return true;
    // long, short, char, unsigned long, unsigned short, unsigned char, float.
    return type >= 129 && type <= 135;
}

bool IsHex(QChar c)
{
    const ushort u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

int HexValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return u - 'A' + 10;
}

void AppendHexEscape(QByteArray& out, ushort code)
{
    out += "\\x";
    out += QByteArray::number(code, 16);
}

// UTF-8 of one UTF-16 code unit.
void AppendUtf8Unit(QByteArray& out, ushort u)
{
    if (u < 0x80) {
        out += char(u);
    } else if (u < 0x800) {
        out += char(0xC0 | (u >> 6));
        out += char(0x80 | (u & 0x3F));
    } else {
        out += char(0xE0 | (u >> 12));
        out += char(0x80 | ((u >> 6) & 0x3F));
        out += char(0x80 | (u & 0x3F));
    }
}

// Without surrounding double quotes, unescaped, as a value; empty is null.
QVariant ItemValue(QString item)
{
    item = item.trimmed();
    if (item.size() >= 2 && item.startsWith(QLatin1Char('"')) && item.endsWith(QLatin1Char('"')))
        item = item.mid(1, item.size() - 2);
    if (item.isEmpty())
        return QVariant(QString());
    return IniStringToVariant(IniUnescapedString(item));
}

} // namespace

QByteArray IniEscapedString(const QString& text)
{
    QByteArray out;
    bool needQuote = false;
    bool escapeNextHex = false;
    for (QChar ch : text) {
        const ushort u = ch.unicode();
        if (u == ';' || u == ',' || u == '=' || u == '#')
            needQuote = true;
        if (escapeNextHex) {
            if (IsHex(ch)) {
                AppendHexEscape(out, u);
                continue;
            }
            escapeNextHex = false;
        }
        switch (u) {
        case 0:
            out += "\\0";
            escapeNextHex = true;
            break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '"':
        case '\\':
            out += '\\';
            out += char(u);
            break;
        default:
            if (u < 32) {
                AppendHexEscape(out, u);
                escapeNextHex = true;
            } else {
                AppendUtf8Unit(out, u);
            }
        }
    }
    if (needQuote || out.startsWith(' ') || out.endsWith(' '))
        out = '"' + out + '"';
    return out;
}

QString IniUnescapedString(const QString& text)
{
    static const char kFrom[] = "abfnrtv\"?'\\";
    static const char kTo[] = {7, 8, 12, 10, 13, 9, 11, '"', '?', '\'', '\\'};
    QString out;
    out.reserve(text.size());
    const int n = text.size();
    int i = 0;
    while (i < n) {
        const QChar ch = text.at(i++);
        if (ch != QLatin1Char('\\')) {
            out += ch;
            continue;
        }
        if (i >= n)
            break; // a last backslash is dropped
        const QChar next = text.at(i++);
        const char* hit = next.unicode() < 128 ? strchr(kFrom, char(next.unicode())) : nullptr;
        if (hit && next.unicode() != 0) {
            out += QChar(kTo[hit - kFrom]);
        } else if (next == QLatin1Char('x')) {
            uint value = 0;
            bool any = false;
            while (i < n && IsHex(text.at(i))) {
                value = (value << 4) | uint(HexValue(text.at(i++)));
                any = true;
            }
            if (any)
                out += QChar(ushort(value & 0xFFFF));
        } else if (next.unicode() >= '0' && next.unicode() <= '7') {
            uint value = next.unicode() - '0';
            while (i < n && text.at(i).unicode() >= '0' && text.at(i).unicode() <= '7')
                value = (value << 3) | uint(text.at(i++).unicode() - '0');
            out += QChar(ushort(value & 0xFFFF));
        } else {
            out += next; // an unknown escape stands for its character
        }
    }
    return out;
}

QString IniVariantToString(const QVariant& value)
{
    switch (int(value.type())) {
    case QVariant::Bool:
    case QVariant::Int:
    case QVariant::UInt:
    case QVariant::LongLong:
    case QVariant::ULongLong:
    case QVariant::Double:
    case QVariant::String:
    case QVariant::KeySequence: {
        QString text = value.toString();
        if (text.startsWith(QLatin1Char('@')))
            text.prepend(QLatin1Char('@'));
        return text;
    }
    default: {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_4_0);
        stream << value;
        return QLatin1String("@Variant(") + QString::fromLatin1(bytes.constData(), bytes.size()) + QLatin1Char(')');
    }
    }
}

QVariant IniStringToVariant(const QString& text)
{
    if (text.startsWith(QLatin1Char('@'))) {
        if (text.endsWith(QLatin1Char(')')) && text.startsWith(QLatin1String("@Variant("))) {
            QByteArray bytes = text.mid(9).toLatin1();
            QDataStream stream(&bytes, QIODevice::ReadOnly);
            stream.setVersion(QDataStream::Qt_4_0);
            // The type comes first: only plain values are built from file bytes.
            quint32 type = 0;
            stream >> type;
            if (stream.status() != QDataStream::Ok || !ReadableStoredType(type)) {
                qInfo("Utf8IniFormat: a stored value of type %u is not read", unsigned(type));
                return QVariant();
            }
            stream.device()->seek(0);
            QVariant value;
            // Damaged bytes may announce huge lengths: no value then.
            try {
                stream >> value;
            } catch (const std::bad_alloc&) {
                return QVariant();
            }
            return stream.status() == QDataStream::Ok ? value : QVariant();
        }
        if (text.startsWith(QLatin1String("@@")))
            return QVariant(text.mid(1));
    }
    return QVariant(text);
}

bool ReadUtf8IniFile(QIODevice& device, QSettings::SettingsMap& map)
{
    const QByteArray bytes = device.readAll();
    const QString all = QString::fromUtf8(bytes.constData(), bytes.size());
    bool ok = true;
    QString prefix;
    for (QString line : all.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            int close = line.indexOf(QLatin1Char(']'));
            if (close < 0) {
                ok = false;
                close = line.size();
            }
            const QString name = line.mid(1, close - 1).trimmed();
            if (name.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0)
                prefix.clear();
            else if (name.compare(QLatin1String("%general"), Qt::CaseInsensitive) == 0)
                prefix = QStringLiteral("general/");
            else
                prefix = name + QLatin1Char('/');
            continue;
        }
        bool inQuotes = false;
        int separator = -1;
        int end = line.size();
        QList<int> commas;
        for (int i = 0; i < line.size(); ++i) {
            const ushort c = line.at(i).unicode();
            if (c == '"') {
                inQuotes = !inQuotes;
            } else if (c == '\\') {
                if (i + 1 >= line.size()) {
                    ok = false;
                    break;
                }
                ++i;
            } else if (!inQuotes) {
                if (c == '=' && separator < 0)
                    separator = i;
                else if (c == ',' && separator >= 0)
                    commas.append(i);
                else if (c == ';' || c == '#') {
                    end = i;
                    break;
                }
            }
        }
        if (separator < 0)
            continue;
        const QString key = line.left(separator).trimmed();
        if (key.isEmpty())
            continue;
        if (commas.isEmpty()) {
            map[prefix + key] = ItemValue(line.mid(separator + 1, end - separator - 1));
            continue;
        }
        QVariantList items;
        int from = separator + 1;
        for (int comma : commas) {
            items.append(ItemValue(line.mid(from, comma - from)));
            from = comma + 1;
        }
        items.append(ItemValue(line.mid(from, end - from)));
        map[prefix + key] = items;
    }
    return ok;
}

bool WriteUtf8IniFile(QIODevice& device, const QSettings::SettingsMap& map)
{
    QString lastSection;
    bool failed = false;
    for (auto it = map.constBegin(); it != map.constEnd() && !failed; ++it) {
        const QString& key = it.key();
        qDebug() << "key: " << key;
        const int slash = key.lastIndexOf(QLatin1Char('/'));
        QString section;
        QString lineKey;
        if (slash < 0) {
            section = QStringLiteral("[General]");
            lineKey = key;
        } else {
            const QString part = key.left(slash);
            lineKey = key.mid(slash + 1);
            section = part.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0
                          ? QStringLiteral("[%General]")
                          : QLatin1Char('[') + part + QLatin1Char(']');
        }
        if (section.compare(lastSection, Qt::CaseInsensitive) != 0) {
            QByteArray head;
            if (!lastSection.isEmpty())
                head += "\r\n";
            lastSection = section;
            head += section.toUtf8() + "\r\n";
            if (device.write(head) != head.size())
                failed = true;
        }
        QByteArray out = lineKey.toUtf8() + " = ";
        const QVariant& v = it.value();
        if (v.type() == QVariant::StringList) {
            for (const QString& s : v.toStringList())
                out += IniEscapedString(s) + ", ";
        } else if (v.type() == QVariant::List) {
            for (const QVariant& e : v.toList())
                out += IniEscapedString(IniVariantToString(e)) + ", ";
        } else {
            out += IniEscapedString(IniVariantToString(v));
        }
        if (out.endsWith(", ") && (v.type() == QVariant::StringList || v.type() == QVariant::List))
            out.chop(2);
        out += "\r\n";
        if (device.write(out) != out.size())
            failed = true;
    }
    return !failed;
}

QSettings::Format Utf8IniFormat()
{
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("ini"), &ReadUtf8IniFile, &WriteUtf8IniFile, Qt::CaseSensitive);
    return format;
}

} // namespace Wyn
