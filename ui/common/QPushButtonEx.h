#pragma once
// Push button that reports press, release, double click and movement as signals.
#include <QPushButton>

namespace Wyn {

class QPushButtonEx : public QPushButton {
    Q_OBJECT
public:
    explicit QPushButtonEx(QWidget* parent = nullptr);

signals:
    void sgnHideHoverTime();
    void sgnDoubleClicked(QPoint& pt);
    void sgnBtnRelease();
    void sgnLBtnClick();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace Wyn
