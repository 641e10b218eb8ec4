#pragma once
// Small numbers, rectangles, points and colours read from text.
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

namespace Wyn {

namespace QCommon {

int GetLogarithm(int base, int n);
QRect StringToRect(const QString& text);
QPoint StringToPoint(const QString& text);
QColor StringToColor(const QString& text);

} // namespace QCommon

} // namespace Wyn
