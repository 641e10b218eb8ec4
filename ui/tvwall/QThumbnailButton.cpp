#include "ui/tvwall/QThumbnailButton.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "components/Task/ITVMatrixTaskComponent.h"

namespace Wyn {

QThumbnailButton::QThumbnailButton(QWidget* parent) : QPushButton(parent) {}

void QThumbnailButton::SetWallLayout(TVWallScreenMap screens, TVWallScreenWndMap taskScreens)
{
    m_rects.clear();
    m_screens = std::move(screens);
    m_taskScreens = std::move(taskScreens);
    m_look = 3;
    update();
}

bool QThumbnailButton::LoadTaskLayout(ITVMatrixTaskComponent& component, int taskId, const TVWallScreenMap& screens)
{
    if (component.GetTaskWndLayout(taskId, &m_taskScreens) != 0)
        return false;
    m_rects.clear();
    m_screens = screens;
    m_look = 3;
    update();
    return true;
}

void QThumbnailButton::ShowBlankLayout()
{
    m_rects.clear();
    m_screens.clear();
    m_look = 3;
    update();
}

void QThumbnailButton::ShowAddState()
{
    m_rects.clear();
    m_background = QColor(255, 255, 255);
    m_look = 1;
    m_pictureDirty = true;
    update();
}

void QThumbnailButton::ShowUnknownState()
{
    m_rects.clear();
    m_look = 2;
    m_pictureDirty = true;
    update();
}

void QThumbnailButton::SetViewRect(int left, int top, int right, int bottom)
{
    m_viewRect = QRect(QPoint(left, top), QPoint(right, bottom));
}

QVector<QRectF> QThumbnailButton::ComputeRects(const TVWallScreenMap& screens, const TVWallScreenWndMap& taskScreens,
                                               int width, int height)
{
    QVector<QRectF> out;
    const double W = width, H = height;
    struct Placed {
        int z;
        QRectF rect;
    };
    std::vector<Placed> placed;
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
            out.reserve(out.size() + n * n);
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j)
                    out.append(QRectF(left + cw * i, top + ch * j, cw, ch));
        } else if (t.mode == 1 && t.wndNum >= 1) {
            // By z-order, lowest first; a later window of the same z-order replaces the earlier.
            placed.clear();
            for (const auto& w : t.windows) {
                const TVWallSubTv_t& p = w.second;
                placed.push_back({p.zorder, QRectF(left + p.left * sw * 0.01, top + p.top * sh * 0.01,
                                                   p.width * sw * 0.01, p.height * sh * 0.01)});
            }
            auto below = [](const Placed& a, const Placed& b) { return a.z < b.z; };
            if (!std::is_sorted(placed.begin(), placed.end(), below))
                std::stable_sort(placed.begin(), placed.end(), below);
            out.reserve(out.size() + int(placed.size()));
            for (size_t i = 0; i < placed.size(); ++i)
                if (i + 1 == placed.size() || placed[i + 1].z != placed[i].z)
                    out.append(placed[i].rect);
        }
    }
    return out;
}

namespace {

// Device pixels [x1, x2) x [y1, y2) of a rectangle in logical pixels, clipped to the image.
struct Box {
    int x1, y1, x2, y2;
    bool Empty() const { return x1 >= x2 || y1 >= y2; }
};

Box DeviceBox(const QRect& r, qreal ratio, const QSize& image)
{
    if (ratio == 1)
        return {std::max(0, r.x()), std::max(0, r.y()), std::min(image.width(), r.x() + r.width()),
                std::min(image.height(), r.y() + r.height())};
    return {std::max(0, qRound(r.x() * ratio)), std::max(0, qRound(r.y() * ratio)),
            std::min(image.width(), qRound((r.x() + r.width()) * ratio)),
            std::min(image.height(), qRound((r.y() + r.height()) * ratio))};
}

// The rows of an image's pixels.
struct Rows {
    uchar* bits;
    qsizetype stride;
    QRgb* Row(int y) const { return reinterpret_cast<QRgb*>(bits + y * stride); }
};

// The outer box in the line colour with the inner box (inside it) in the fill
// colour, each pixel written once: a middle row is made once and copied down.
// The colour rows and the row being made are as wide as the image.
void DrawCell(const Rows& image, const Box& outer, const Box& inner, const QRgb* lineRow, const QRgb* fillRow,
              QRgb* middle)
{
    if (outer.Empty())
        return;
    const int width = outer.x2 - outer.x1;
    const bool filled = !inner.Empty();
    if (filled) {
        std::memcpy(middle, lineRow, size_t(inner.x1 - outer.x1) * sizeof(QRgb));
        std::memcpy(middle + (inner.x1 - outer.x1), fillRow, size_t(inner.x2 - inner.x1) * sizeof(QRgb));
        std::memcpy(middle + (inner.x2 - outer.x1), lineRow, size_t(outer.x2 - inner.x2) * sizeof(QRgb));
    }
    for (int y = outer.y1; y < outer.y2; ++y) {
        const bool inside = filled && y >= inner.y1 && y < inner.y2;
        std::memcpy(image.Row(y) + outer.x1, inside ? middle : lineRow, size_t(width) * sizeof(QRgb));
    }
}

} // namespace

QSize QThumbnailButton::PictureSize(qreal ratio) const
{
    return QSize(qRound(width() * ratio), qRound(height() * ratio));
}

void QThumbnailButton::DrawPicture(qreal ratio)
{
    const QSize pictureSize = PictureSize(ratio);
    if (m_picture.size() != pictureSize)
        m_picture = QImage(pictureSize, QImage::Format_RGB32);
    m_picture.setDevicePixelRatio(ratio);
    m_picture.fill(m_background);
    m_pictureDirty = false;
    if (m_look == 1 || m_look == 2) {
        QPixmap icon(m_look == 1 ? QStringLiteral("skin/theme/QTVMatrixTaskCtrl/iconAdd.png")
                                 : QStringLiteral("skin/theme/QTVMatrixTaskCtrl/UnKnow.png"));
        if (!icon.isNull()) {
            QPainter p(&m_picture);
            p.drawPixmap(m_look == 1 ? QRect(15, 10, width() - 30, height() - 20) : rect(), icon);
        }
    }
    if (m_rects.isEmpty() || m_picture.isNull())
        return;
    // Each cell as a one-pixel outline around its fill, on whole pixels.
    const std::vector<QRgb> lineRow(size_t(m_picture.width()), m_line.rgb());
    const std::vector<QRgb> fillRow(size_t(m_picture.width()), m_fill.rgb());
    std::vector<QRgb> middle(size_t(m_picture.width()));
    const QSize size = m_picture.size();
    const Rows rows{m_picture.bits(), m_picture.bytesPerLine()};
    for (const QRectF& r : m_rects) {
        const QRect cell = r.toRect();
        const Box outer = DeviceBox(QRect(cell.x(), cell.y(), cell.width() + 1, cell.height() + 1), ratio, size);
        const Box inner =
            cell.width() > 1 && cell.height() > 1
                ? DeviceBox(QRect(cell.x() + 1, cell.y() + 1, cell.width() - 1, cell.height() - 1), ratio, size)
                : Box{0, 0, 0, 0};
        DrawCell(rows, outer, inner, lineRow.data(), fillRow.data(), middle.data());
    }
}

void QThumbnailButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Paint(p);
}

void QThumbnailButton::Paint(QPainter& p)
{
    if (m_look == 3) {
        m_rects = ComputeRects(m_screens, m_taskScreens, width(), height());
        m_look = -1;
    }
    // A layout read again as it was drawn keeps its picture.
    const int shown = m_look == 1 || m_look == 2 ? m_look : 3;
    const qreal ratio = devicePixelRatioF();
    if (m_pictureDirty || shown != m_pictureLook || m_rects != m_pictureRects ||
        m_picture.size() != PictureSize(ratio) || m_picture.devicePixelRatioF() != ratio) {
        DrawPicture(ratio);
        m_pictureLook = shown;
        m_pictureRects = m_rects;
    }
    p.drawImage(0, 0, m_picture);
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
