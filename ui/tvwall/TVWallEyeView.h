#pragma once
// The eye's geometry: where the wall drawing goes inside its area when the
// miniature's view frame is dragged or the wheel turns over the miniature.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace Wyn {

class QEyeControlDlg;

class TVWallEyeView {
public:
    // Pixels the drawing grows or shrinks by per wheel step.
    static const int kZoomStep = 20;

    // The drawing's offset inside the area: never right of or below the
    // area's origin, never so far that the area shows past the drawing.
    static int Clamp(int offset, int size, int area);
    // The drawing's new top left for the view frame dragged within the
    // miniature; false for an empty miniature.
    static bool Pan(const QRect& drawing, const QSize& area, const QRect& eyeArea, const QRect& viewFrame, QPoint* to);
    // The drawing's geometry after a wheel turn at pos over the miniature;
    // false when it stays (empty miniature, shrinking at the area's width,
    // or a drawing that would vanish).
    static bool Zoom(int delta, const QPoint& pos, const QRect& eyeArea, const QRect& drawing, const QSize& area,
                     QRect* to);
    // The miniature's view frame follows the drawing within its area.
    static void ShowView(QEyeControlDlg* eye, const QRect& drawing, const QRect& area);
};

} // namespace Wyn
