#include "ui/common/QSliderX.h"

#include <QStyle>
#include <QStyleOptionSlider>

namespace Wyn {

QSliderX::QSliderX(QWidget* parent) : QSlider(parent) {}

int QSliderX::PixelPosToRangeValue(const QPoint& point) const
{
    QStyleOptionSlider opt;
    Option(opt);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
    int pos;
    int first;
    int last;
    if (orientation() == Qt::Horizontal) {
        pos = point.x() - ((handle.left() + handle.right()) / 2 - handle.left());
        first = groove.left();
        last = groove.right() - handle.width() + 1;
    } else {
        pos = point.y() - ((handle.top() + handle.bottom()) / 2 - handle.top());
        first = groove.top();
        last = groove.bottom() - handle.height() + 1;
    }
    return QStyle::sliderValueFromPosition(minimum(), maximum(), pos - first, last - first, opt.upsideDown);
}

bool QSliderX::IsOnHandle(const QPoint& point) const
{
    QStyleOptionSlider opt;
    Option(opt);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
    return handle.contains(point);
}

} // namespace Wyn
