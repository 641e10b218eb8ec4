#pragma once
// The point tip of a chart canvas: on a hit the pointing hand and "x series
// count" beside the mouse (translated in the canvas's context), else the
// canvas's normal cursor and no tip.
#include <QCursor>
#include <QString>

#include <cstdint>

class QMouseEvent;
class QWidget;

namespace Wyn {

void ShowChartTip(QWidget* canvas, const QMouseEvent* event, const QCursor& normal, const char* context, bool hit,
                  int64_t x, const QString& title, uint64_t count);

} // namespace Wyn
