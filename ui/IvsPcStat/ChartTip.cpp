#include "ui/IvsPcStat/ChartTip.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>

namespace Wyn {

void ShowChartTip(QWidget* canvas, const QMouseEvent* event, const QCursor& normal, const char* context, bool hit,
                  int64_t x, const QString& title, uint64_t count)
{
    if (!hit) {
        canvas->setCursor(normal);
        QToolTip::hideText();
        return;
    }
    canvas->setCursor(Qt::PointingHandCursor);
    QToolTip::showText(event->globalPos(),
                       QCoreApplication::translate(context, "%1 %2 %3").arg(x).arg(title).arg(count));
}

} // namespace Wyn
