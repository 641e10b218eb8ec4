#include "ui/tvwall/TVWallEyeView.h"

#include "ui/tvwall/QEyeControlDlg.h"

namespace Wyn {

int TVWallEyeView::Clamp(int offset, int size, int area)
{
    if (offset > 0)
        return 0;
    if (size + offset < area)
        return area - size;
    return offset;
}

bool TVWallEyeView::Pan(const QRect& d, const QSize& area, const QRect& eyeArea, const QRect& viewFrame, QPoint* to)
{
    if (eyeArea.width() <= 0 || eyeArea.height() <= 0)
        return false;
    *to = QPoint(Clamp(-(d.width() * viewFrame.left() / eyeArea.width()), d.width(), area.width()),
                 Clamp(-(d.height() * viewFrame.top() / eyeArea.height()), d.height(), area.height()));
    return true;
}

bool TVWallEyeView::Zoom(int delta, const QPoint& pos, const QRect& eyeArea, const QRect& d, const QSize& area,
                         QRect* to)
{
    if (eyeArea.width() <= 0 || eyeArea.height() <= 0)
        return false;
    const int W = d.width(), H = d.height();
    // The drawing pixel under the wheel, by the whole scale of the miniature.
    const int px = int((W / eyeArea.width()) * pos.x() + 0.5);
    const int py = int((H / eyeArea.height()) * pos.y() + 0.5);
    if (delta < 0 && area.width() == W)
        return false;
    int w = W, h = H, x = 0, y = 0;
    if (delta > 0) {
        w = W + kZoomStep;
        h = H + kZoomStep;
        x = d.x() - px * kZoomStep / w;
        y = d.y() - py * kZoomStep / h;
    } else if (delta < 0) {
        w = W - kZoomStep;
        h = H - kZoomStep;
        if (w <= 0 || h <= 0)
            return false;
        x = d.x() + px * kZoomStep / w;
        y = d.y() + py * kZoomStep / h;
    }
    *to = QRect(Clamp(x, w, area.width()), Clamp(y, h, area.height()), w, h);
    return true;
}

void TVWallEyeView::ShowView(QEyeControlDlg* eye, const QRect& d, const QRect& f)
{
    eye->UpdateViewRect(d.left(), d.top(), d.right(), d.bottom(), f.left(), f.top(), f.right(), f.bottom());
}

} // namespace Wyn
