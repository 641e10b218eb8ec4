#pragma once
// Slider that draws a tick picture under every whole value.
#include <QPixmap>

#include "ui/common/QSliderX.h"

namespace Wyn {

class QSliderXUnderLine : public QSliderX {
    Q_OBJECT
public:
    explicit QSliderXUnderLine(QWidget* parent = nullptr);
    // Where the ticks went at the last paint (for the owner's checks and tests).
    const QVector<QRect>& TickRects() const { return m_ticks; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_pixLine;
    int m_nHandleWidth = 0;
    QVector<QRect> m_ticks;
};

} // namespace Wyn
