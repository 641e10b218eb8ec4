#pragma once
// Slider that maps a point to the value under it and tells whether a point is on its handle.
#include <QSlider>

class QStyleOptionSlider;

namespace Wyn {

class QSliderX : public QSlider {
    Q_OBJECT
public:
    explicit QSliderX(QWidget* parent = nullptr);
    int PixelPosToRangeValue(const QPoint& point) const;
    bool IsOnHandle(const QPoint& point) const;

protected:
    void Option(QStyleOptionSlider& opt) const { initStyleOption(&opt); }
};

} // namespace Wyn
