#include "ui/tvwall/QThumbnailButton.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <cmath>
#include <map>

namespace Wyn {

QThumbnailButton::QThumbnailButton(QWidget* parent) : QPushButton(parent) {}

void QThumbnailButton::SetWallLayout(const TVWallScreenMap& screens, const TVWallScreenWndMap& taskScreens)
{
    m_rects.clear();
    m_screens = screens;
    m_taskScreens = taskScreens;
    m_look = 3;
    update();
}

void QThumbnailButton::ShowAddState()
{
    m_rects.clear();
    m_background = QColor(255, 255, 255);
    m_look = 1;
    update();
}

void QThumbnailButton::ShowUnknownState()
{
    m_rects.clear();
    m_look = 2;
    update();
}

void QThumbnailButton::SetViewRect(int left, int top, int right, int bottom)
{
    m_viewRect = QRect(QPoint(left, top), QPoint(right, bottom));
}

QList<QRectF> QThumbnailButton::ComputeRects(const TVWallScreenMap& screens, const TVWallScreenWndMap& taskScreens,
                                             int width, int height)
{
    QList<QRectF> out;
    const double W = width, H = height;
    for (const auto& e : screens) {
        const TVWallScreenCfg& s = e.second;
        const double left = s.left * W * 0.01, top = s.top * H * 0.01;
        const double sw = s.width * W * 0.01, sh = s.height * H * 0.01;
        auto task = taskScreens.find(e.first);
        if (task == taskScreens.end()) {
            out.append(QRectF(left, top, sw, sh));
            continue;
        }
        const TVWallScreenWnds& t = task->second;
        if (t.mode == 0) {
            const int n = t.wndNum > 0 ? int(std::sqrt(double(t.wndNum))) : 0;
            if (n < 1)
                continue;
            const double cw = sw / n, ch = sh / n;
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j)
                    out.append(QRectF(left + cw * i, top + ch * j, cw, ch));
        } else if (t.mode == 1 && t.wndNum >= 1) {
            // By z-order, lowest first; a later window of the same z-order replaces the earlier.
            std::map<int, QRectF> byZ;
            for (const auto& w : t.windows) {
                const TVWallSubTv_t& p = w.second;
                byZ[p.zorder] = QRectF(left + p.left * sw * 0.01, top + p.top * sh * 0.01, p.width * sw * 0.01,
                                       p.height * sh * 0.01);
            }
            for (const auto& z : byZ)
                out.append(z.second);
        }
    }
    return out;
}

void QThumbnailButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setBrush(m_background);
    p.setPen(m_background);
    p.drawRect(rect());
    p.setPen(QPen(m_line, 1));
    if (m_look == 1) {
        QPixmap add(QStringLiteral("skin/theme/QTVMatrixTaskCtrl/iconAdd.png"));
        if (!add.isNull())
            p.drawPixmap(QRect(15, 10, width() - 30, height() - 20), add);
    } else if (m_look == 2) {
        QPixmap unknown(QStringLiteral("skin/theme/QTVMatrixTaskCtrl/UnKnow.png"));
        if (!unknown.isNull())
            p.drawPixmap(rect(), unknown);
    } else if (m_look == 3) {
        m_rects = ComputeRects(m_screens, m_taskScreens, width(), height());
        m_look = -1;
    }
    // Each cell as a one-pixel outline around its fill, on whole pixels: two
    // plain fills, which cost far less than stroking the outline with the pen.
    for (const QRectF& r : m_rects) {
        const QRect cell = r.toRect();
        p.fillRect(cell.x(), cell.y(), cell.width() + 1, cell.height() + 1, m_line);
        if (cell.width() > 1 && cell.height() > 1)
            p.fillRect(cell.x() + 1, cell.y() + 1, cell.width() - 1, cell.height() - 1, m_fill);
    }
    if (m_hoverFrame && m_hover) {
        const QRect r = rect();
        p.setPen(QPen(QColor(0, 0, 255), 2));
        p.drawLine(r.left() + 1, r.top() + 1, r.right(), r.top() + 1);
        p.drawLine(r.right(), r.top() + 1, r.right(), r.bottom());
        p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom());
        p.drawLine(r.left() + 1, r.bottom(), r.right(), r.bottom());
    }
    if (m_viewEnabled) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(220, 130, 50), 3));
        p.drawRect(m_viewRect);
    }
}

void QThumbnailButton::enterEvent(QEvent* event)
{
    QPushButton::enterEvent(event);
    m_hover = true;
    update();
}

void QThumbnailButton::leaveEvent(QEvent* event)
{
    QPushButton::leaveEvent(event);
    m_hover = false;
    update();
}

void QThumbnailButton::mousePressEvent(QMouseEvent* event)
{
    QPushButton::mousePressEvent(event);
    if (m_viewEnabled) {
        emit sgnMousePress(event->pos());
        if (event->buttons() & Qt::LeftButton) {
            m_draggingView = true;
            if (m_viewRect.contains(event->pos()))
                setCursor(Qt::ClosedHandCursor);
        }
    }
    if (event->buttons() == Qt::LeftButton)
        m_press = event->pos();
}

void QThumbnailButton::mouseMoveEvent(QMouseEvent* event)
{
    QPushButton::mouseMoveEvent(event);
    if ((event->buttons() & Qt::LeftButton) &&
        (event->pos() - m_press).manhattanLength() > QApplication::startDragDistance())
        emit sgnDrag();
    if (!m_viewEnabled)
        return;
    if (m_viewRect.contains(event->pos())) {
        if (m_draggingView) {
            setCursor(Qt::ClosedHandCursor);
            emit sgnMousePress(event->pos());
        } else {
            setCursor(Qt::OpenHandCursor);
        }
    } else {
        setCursor(Qt::ArrowCursor);
    }
}

void QThumbnailButton::mouseReleaseEvent(QMouseEvent* event)
{
    QPushButton::mouseReleaseEvent(event);
    m_draggingView = false;
    setCursor(m_viewEnabled && m_viewRect.contains(event->pos()) ? Qt::OpenHandCursor : Qt::ArrowCursor);
}

} // namespace Wyn
