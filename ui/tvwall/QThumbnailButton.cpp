#include "ui/tvwall/QThumbnailButton.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEngine>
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
    ForgetRects();
    m_screens = std::move(screens);
    m_taskScreens = std::move(taskScreens);
    m_blank = false;
    m_look = 3;
    update();
}

bool QThumbnailButton::LoadTaskLayout(ITVMatrixTaskComponent& component, int taskId, const TVWallScreenMap& screens)
{
    if (component.GetTaskWndLayout(taskId, &m_taskScreens) != 0)
        return false;
    m_screens = screens;
    m_blank = false;
    // Laid out now, while the windows just written are at hand; the paint
    // lays them out again only for another size.
    m_rects = LaidRects();
    m_rectsSize = size();
    m_look = 3;
    update();
    return true;
}

QVector<QRectF> QThumbnailButton::LaidRects() const
{
    return m_blank ? QVector<QRectF>() : ComputeRects(m_screens, m_taskScreens, width(), height());
}

void QThumbnailButton::ForgetRects()
{
    m_rects.clear();
    m_rectsSize = QSize();
}

void QThumbnailButton::ShowBlankLayout()
{
    ForgetRects();
    m_blank = true;
    m_look = 3;
    update();
}

void QThumbnailButton::ShowAddState()
{
    ForgetRects();
    // The ground of the screen look, not white: the tile stays on the dark theme.
    m_background = QColor(53, 59, 72);
    m_look = 1;
    m_pictureDirty = true;
    update();
}

void QThumbnailButton::ShowScreenState()
{
    ForgetRects();
    m_background = QColor(53, 59, 72);
    m_look = 3;
    m_pictureDirty = true;
    update();
}

void QThumbnailButton::ShowUnknownState()
{
    ForgetRects();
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
    const double W = width, H = height;
    // A split's cells a side.
    auto side = [](const TVWallScreenWnds& t) { return t.wndNum > 0 ? int(std::sqrt(double(t.wndNum))) : 0; };
    // Each screen's task entry, looked up once; the rectangles written in
    // place, at most one a screen, a split cell or a window.
    std::vector<const TVWallScreenWnds*> tasks;
    tasks.reserve(screens.size());
    int most = 0;
    for (const auto& e : screens) {
        auto task = taskScreens.find(e.first);
        const TVWallScreenWnds* t = task == taskScreens.end() ? nullptr : &task->second;
        tasks.push_back(t);
        most += !t ? 1 : t->mode == 0 ? side(*t) * side(*t) : t->mode == 1 ? int(t->windows.size()) : 0;
    }
    QVector<QRectF> out(most);
    QRectF* const first = out.data();
    QRectF* at = first;
    struct Placed {
        int z;
        QRectF rect;
    };
    std::vector<Placed> placed;
    auto task = tasks.cbegin();
    for (const auto& e : screens) {
        const TVWallScreenCfg& s = e.second;
        const TVWallScreenWnds* t = *task++;
        const double left = s.left * W * 0.01, top = s.top * H * 0.01;
        const double sw = s.width * W * 0.01, sh = s.height * H * 0.01;
        if (!t) {
            *at++ = QRectF(left, top, sw, sh);
            continue;
        }
        if (t->mode == 0) {
            const int n = side(*t);
            const double cw = n > 0 ? sw / n : 0, ch = n > 0 ? sh / n : 0;
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j)
                    *at++ = QRectF(left + cw * i, top + ch * j, cw, ch);
            continue;
        }
        if (t->mode != 1 || t->wndNum < 1)
            continue;
        auto rectOf = [&](const TVWallSubTv_t& p) {
            return QRectF(left + p.left * sw * 0.01, top + p.top * sh * 0.01, p.width * sw * 0.01,
                          p.height * sh * 0.01);
        };
        // By z-order, lowest first; a later window of the same z-order
        // replaces the earlier. Windows in rising z-order are written as they
        // come; otherwise they are written again in that order.
        QRectF* const screenAt = at;
        auto next = t->windows.cbegin();
        for (int z = 0; next != t->windows.cend() && (at == screenAt || next->second.zorder > z); ++next) {
            z = next->second.zorder;
            *at++ = rectOf(next->second);
        }
        if (next == t->windows.cend())
            continue;
        at = screenAt;
        placed.clear();
        for (const auto& w : t->windows)
            placed.push_back({w.second.zorder, rectOf(w.second)});
        std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.z < b.z; });
        for (size_t i = 0; i < placed.size(); ++i)
            if (i + 1 == placed.size() || placed[i + 1].z != placed[i].z)
                *at++ = placed[i].rect;
    }
    out.resize(int(at - first));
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

// Exactly the same rectangles (QRectF's own comparison is fuzzy, and slower).
bool SameRects(const QVector<QRectF>& a, const QVector<QRectF>& b)
{
    if (a.constData() == b.constData())
        return a.size() == b.size();
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(), [](const QRectF& x, const QRectF& y) {
        return x.x() == y.x() && x.y() == y.y() && x.width() == y.width() && x.height() == y.height();
    });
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
        if (size() != m_rectsSize)
            m_rects = LaidRects();
        m_rectsSize = QSize();
        m_look = -1;
    }
    // A layout read again as it was drawn keeps its picture.
    const int shown = m_look == 1 || m_look == 2 ? m_look : 3;
    // The ratio of the device painted on: a widget's paint goes to its
    // window's backing store, of the window's ratio, found without a walk up
    // the widget's parents.
    const QPaintEngine* engine = p.paintEngine();
    const qreal ratio =
        engine && engine->paintDevice() ? engine->paintDevice()->devicePixelRatioF() : devicePixelRatioF();
    if (m_pictureDirty || shown != m_pictureLook || !SameRects(m_rects, m_pictureRects) ||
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
