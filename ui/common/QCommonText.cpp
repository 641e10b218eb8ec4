#include "ui/common/QCommonText.h"

#include <cstring>

#include <QDir>
#include <QPalette>
#include <QToolTip>

namespace Wyn {

namespace {
int CharWidth(const QFontMetrics& fm, const QString& text, int i)
{
    return fm.horizontalAdvance(text.mid(i, 1));
}

// Number of characters summed from the start until the sum reaches limit.
int SumFromStart(const QFontMetrics& fm, const QString& text, int limit, int& sum)
{
    sum = 0;
    int i = 0;
    if (limit <= 0)
        return 0;
    while (i < text.size()) {
        sum += CharWidth(fm, text, i);
        ++i;
        if (sum >= limit)
            break;
    }
    return i;
}
} // namespace

void QCommon::ElideTextMiddle(const QFontMetrics& fm, int width, const QString& text, QString& out)
{
    if (fm.horizontalAdvance(text) <= width) {
        out = text;
        return;
    }
    const int dots = fm.horizontalAdvance(QStringLiteral("..."));
    const int headLimit = (width - dots) / 2 - 1;
    int sum = 0;
    const int i = SumFromStart(fm, text, headLimit, sum);
    QString head;
    int headWidth = sum;
    if (i >= 2) {
        head = text.left(i - 1);
        headWidth = sum - CharWidth(fm, text, i - 1);
    }
    const int tailLimit = width - headWidth - dots - 1;
    QString tail;
    if (tailLimit > 0) {
        int tailSum = 0;
        int j = text.size() - 1;
        for (int k = text.size() - 1; k >= 1; --k) {
            tailSum += CharWidth(fm, text, k);
            j = k - 1;
            if (tailSum >= tailLimit)
                break;
        }
        if (j + 2 < text.size())
            tail = text.mid(j + 2);
    }
    out = head + QStringLiteral("...") + tail;
}

void QCommon::ElideTextRight(const QFontMetrics& fm, int width, const QString& text, QString& out)
{
    if (fm.horizontalAdvance(text) <= width) {
        out = text;
        return;
    }
    const int limit = width - fm.horizontalAdvance(QStringLiteral("...")) - 1;
    int sum = 0;
    const int i = SumFromStart(fm, text, limit, sum);
    out = (i > 1 ? text.left(i - 1) : QString()) + QStringLiteral("...");
}

QString QCommon::TruncateUtf8(const QString& text, int n)
{
    QString r = text.left(qMax(n, 0));
    while (!r.isEmpty() && r.toUtf8().size() > n)
        r.chop(1);
    return r;
}

void QCommon::ShowToolTip(const QPoint& globalPos, const QString& text, const QColor& colour)
{
    QPalette palette;
    palette.setBrush(QPalette::All, QPalette::ToolTipText, QBrush(colour));
    QToolTip::setPalette(palette);
    QFont font = QToolTip::font();
    font.setPointSize(11);
    QToolTip::setFont(font);
    QToolTip::showText(globalPos, text);
}

int QCommon::IsDigits(const QString& text)
{
    const QByteArray latin = text.toLatin1();
    for (char c : latin)
        if (c < '0' || c > '9')
            return -1;
    return 0;
}

void QCommon::AnsiToQString(const char* text, QString& out)
{
    if (!text) {
        out.clear();
        return;
    }
    out = QString::fromLocal8Bit(text).left(1023);
}

QString QCommon::JoinPath(const QString& folder, const QString& name)
{
    QString f = folder;
    if (!f.isEmpty() && !f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return QStringLiteral("%1%2").arg(f, name);
}

QString QCommon::CleanFileName(const QString& text)
{
    static const QString reserved = QStringLiteral("/\\:*?\"<>|");
    QString r;
    r.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || reserved.contains(c))
            r += QLatin1Char('_');
        else
            r += c;
    }
    while (r.contains(QLatin1String("..")))
        r.replace(QLatin1String(".."), QLatin1String("."));
    r = r.trimmed();
    while (r.startsWith(QLatin1Char('.')))
        r.remove(0, 1);
    if (r.isEmpty())
        r = QStringLiteral("_");
    return r;
}

} // namespace Wyn
