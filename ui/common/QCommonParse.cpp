#include "ui/common/QCommonParse.h"

#include <QStringList>

namespace Wyn {

int QCommon::GetLogarithm(int base, int n)
{
    if (base <= 0 || n < 0)
        return 0;
    if (base == 1)
        return 0; // dividing by 1 never ends
    int count = 0;
    while (n >= base) {
        n /= base;
        ++count;
    }
    return count;
}

QRect QCommon::StringToRect(const QString& text)
{
    QRect r;
    if (text.isEmpty())
        return r;
    const QStringList parts = text.trimmed().split(QLatin1Char(','));
    if (parts.size() == 4) {
        const int p0 = parts[0].toInt(), p1 = parts[1].toInt(), p2 = parts[2].toInt(), p3 = parts[3].toInt();
        r = QRect(p0, p1, p2 - p0, p3 - p1);
    }
    return r;
}

QPoint QCommon::StringToPoint(const QString& text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char(','));
    if (parts.size() == 2)
        return QPoint(parts[0].toInt(), parts[1].toInt());
    return QPoint(0, 0);
}

QColor QCommon::StringToColor(const QString& text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char(','));
    if (parts.size() == 3)
        return QColor(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
    return QColor();
}

} // namespace Wyn
