#include "ui/tvwall/QTVWallView.h"

#include <QMouseEvent>
#include <QPainter>

namespace Wyn {

namespace {
const int kMargin = 8;
}

QTVWallView::QTVWallView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tvWallView"));
    setMinimumSize(200, 150);
}

void QTVWallView::SetWall(const QVector<TVWallViewScreen>& screens, const QVector<TVWallViewWnd>& windows)
{
    m_screens = screens;
    m_windows = windows;
    m_selected = -1;
    update();
}

bool QTVWallView::Select(int screenId, int wndId)
{
    for (int i = 0; i < m_windows.size(); ++i)
        if (m_windows[i].screenId == screenId && m_windows[i].wndId == wndId) {
            m_selected = i;
            update();
            emit sgnWndSelected(screenId, wndId);
            return true;
        }
    return false;
}

const TVWallViewWnd* QTVWallView::SelectedWnd() const
{
    return m_selected >= 0 && m_selected < m_windows.size() ? &m_windows[m_selected] : nullptr;
}

void QTVWallView::SetChannelName(int screenId, int wndId, const QString& name)
{
    for (TVWallViewWnd& w : m_windows)
        if (w.screenId == screenId && w.wndId == wndId)
            w.channelName = name;
    update();
}

QRectF QTVWallView::Bounds() const
{
    QRectF all;
    for (const TVWallViewScreen& s : m_screens)
        all = all.isNull() ? s.rect : all.united(s.rect);
    return all;
}

QRect QTVWallView::WidgetRect(const QRectF& wall) const
{
    const QRectF all = Bounds();
    if (all.width() <= 0 || all.height() <= 0)
        return QRect();
    const double sx = (width() - 2 * kMargin) / all.width();
    const double sy = (height() - 2 * kMargin) / all.height();
    const double s = qMin(sx, sy);
    const double ox = kMargin + (width() - 2 * kMargin - all.width() * s) / 2;
    const double oy = kMargin + (height() - 2 * kMargin - all.height() * s) / 2;
    return QRectF(ox + (wall.left() - all.left()) * s, oy + (wall.top() - all.top()) * s, wall.width() * s,
                  wall.height() * s)
        .toRect();
}

void QTVWallView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x1b, 0x20, 0x2a));
    if (m_screens.isEmpty()) {
        p.setPen(QColor(0x9a, 0xa3, 0xb5));
        p.drawText(rect(), Qt::AlignCenter, tr("No screens"));
        return;
    }
    for (const TVWallViewScreen& s : m_screens) {
        const QRect r = WidgetRect(s.rect);
        p.fillRect(r, s.hasDecoder ? QColor(0x2c, 0x3e, 0x55) : QColor(0x3a, 0x3a, 0x3a));
        p.setPen(QPen(QColor(0x6f, 0x8d, 0xb3), 2));
        p.drawRect(r.adjusted(1, 1, -1, -1));
        p.setPen(QColor(0xc8, 0xd3, 0xe3));
        p.drawText(r.adjusted(4, 2, -4, -2), Qt::AlignLeft | Qt::AlignTop, s.name);
    }
    for (int i = 0; i < m_windows.size(); ++i) {
        const TVWallViewWnd& w = m_windows[i];
        const QRect r = WidgetRect(w.rect).adjusted(3, 16, -3, -3);
        const bool chosen = i == m_selected;
        p.fillRect(r, chosen ? QColor(0x1e, 0x6f, 0xc8) : QColor(0x23, 0x2b, 0x38));
        p.setPen(QPen(chosen ? QColor(0xff, 0xc8, 0x3c) : QColor(0x55, 0x66, 0x80), chosen ? 2 : 1));
        p.drawRect(r);
        p.setPen(QColor(0xe6, 0xe9, 0xef));
        const QString text = w.channelName.isEmpty() ? QString::number(w.wndId + 1) : w.channelName;
        p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, text);
    }
}

void QTVWallView::mousePressEvent(QMouseEvent* event)
{
    for (int i = 0; i < m_windows.size(); ++i)
        if (WidgetRect(m_windows[i].rect).contains(event->pos())) {
            Select(m_windows[i].screenId, m_windows[i].wndId);
            return;
        }
    QWidget::mousePressEvent(event);
}

} // namespace Wyn
