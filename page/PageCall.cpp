#include "PageCall.h"

#include <QRegularExpression>

namespace {

bool parseArgs(const QString& text, QVariantList* args, QString* error)
{
    int i = 0;
    const int n = text.size();
    auto skipSpace = [&] {
        while (i < n && text[i].isSpace())
            ++i;
    };
    skipSpace();
    if (i == n)
        return true;
    for (;;) {
        skipSpace();
        if (i < n && text[i] == QLatin1Char('"')) {
            QString value;
            ++i;
            bool closed = false;
            while (i < n) {
                const QChar c = text[i++];
                if (c == QLatin1Char('\\') && i < n) {
                    value += text[i++];
                } else if (c == QLatin1Char('"')) {
                    closed = true;
                    break;
                } else {
                    value += c;
                }
            }
            if (!closed) {
                *error = QStringLiteral("unterminated text");
                return false;
            }
            args->append(value);
        } else {
            const int start = i;
            while (i < n && text[i] != QLatin1Char(','))
                ++i;
            const QString token = text.mid(start, i - start).trimmed();
            if (token.isEmpty()) {
                *error = QStringLiteral("empty argument");
                return false;
            }
            static const QRegularExpression number(QStringLiteral("^[+-]?[0-9]+$"));
            bool ok = false;
            const int value = token.toInt(&ok);
            if (number.match(token).hasMatch() && ok)
                args->append(value);
            else
                args->append(token);
        }
        skipSpace();
        if (i == n)
            return true;
        if (text[i] != QLatin1Char(',')) {
            *error = QStringLiteral("',' expected between arguments");
            return false;
        }
        ++i;
    }
}

} // namespace

bool ParsePageCall(const QString& line, PageCall* out, QString* error)
{
    static const QRegularExpression shape(QStringLiteral("^\\s*call\\s+([A-Za-z_][A-Za-z0-9_]*)\\s*\\((.*)\\)\\s*$"));
    const QRegularExpressionMatch m = shape.match(line);
    if (!m.hasMatch()) {
        *error = QStringLiteral("not a call: expected call METHOD(ARG, ...)");
        return false;
    }
    out->method = m.captured(1);
    out->args.clear();
    return parseArgs(m.captured(2), &out->args, error);
}

QString FormatPageValue(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double: return value.toString();
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default: {
        QString text = value.toString();
        text.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
        text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
        return QLatin1Char('"') + text + QLatin1Char('"');
    }
    }
}
