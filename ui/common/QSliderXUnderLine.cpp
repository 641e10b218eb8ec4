#include "ui/common/QSliderXUnderLine.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

namespace Wyn {

QSliderXUnderLine::QSliderXUnderLine(QWidget* parent) : QSliderX(parent)
{
    m_pixLine.load(QStringLiteral("skin/theme/public/slider/line.png"));
    QPixmap handle;
    m_nHandleWidth = handle.load(QStringLiteral("skin/theme/public/slider/handle2-normal.png")) ? handle.width() : 0;
}

void QSliderXUnderLine::paintEvent(QPaintEvent* event)
{
    QSlider::paintEvent(event);
    const int w = m_pixLine.isNull() ? -1 : m_pixLine.width();
    const int h = m_pixLine.isNull() ? -1 : m_pixLine.height();
    const QRect r = rect();
    m_ticks.clear();
    QPainter p(this);
    QStyleOptionSlider opt;
    Option(opt);
    for (qint64 v = minimum(); v <= maximum(); ++v) {
        opt.sliderPosition = int(v);
        opt.sliderValue = int(v);
        const QRect handle = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
        const QRect tick(r.left() + handle.left() + m_nHandleWidth / 2, r.top() + r.height() - h, w, h);
        if (!m_pixLine.isNull()) {
            p.drawPixmap(tick, m_pixLine);
            m_ticks.append(tick);
        }
    }
}

} // namespace Wyn
