#pragma once
// Texts fitted, cut, checked and made safe for the user interface.
#include <QColor>
#include <QFontMetrics>
#include <QPoint>
#include <QString>

namespace Wyn {

namespace QCommon {

void ElideTextMiddle(const QFontMetrics& fm, int width, const QString& text, QString& out);
void ElideTextRight(const QFontMetrics& fm, int width, const QString& text, QString& out);
QString TruncateUtf8(const QString& text, int n);
void ShowToolTip(const QPoint& globalPos, const QString& text, const QColor& colour);
int IsDigits(const QString& text);
void AnsiToQString(const char* text, QString& out);
QString JoinPath(const QString& folder, const QString& name);
// A text typed by the operator made safe as one file name: no folder
// separators, no "..", no control or reserved characters; "_" for nothing left.
QString CleanFileName(const QString& text);

} // namespace QCommon

} // namespace Wyn
