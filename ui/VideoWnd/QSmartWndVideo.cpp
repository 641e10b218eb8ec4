#include "ui/VideoWnd/QSmartWndVideo.h"

#include <algorithm>

#include <QImage>
#include <QLabel>
#include <QPainter>

namespace Wyn {

namespace {
const int kFrame = 2; // focus frame width; the surface lies inside it
const int kAlarmFrame = 5;

// Kept as an image: a pixmap must not outlive the application object.
const QImage& SkinDefaultImage()
{
    static const QImage image(QStringLiteral("skin/theme/public/wnd_default.png"));
    return image;
}
} // namespace

QSmartWndVideo::QSmartWndVideo(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_surface = new QWidget(this);
    m_surface->setObjectName("surface");
    m_surface->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_label = new QLabel(this);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_label->hide();
    SetTextColor(m_textColour);
    m_defaultPixmap = QPixmap::fromImage(SkinDefaultImage());
}

const QColor& QSmartWndVideo::FocusColor()
{
    static const QColor c(0, 160, 233);
    return c;
}

const QColor& QSmartWndVideo::AlarmColor()
{
    static const QColor c(237, 28, 36);
    return c;
}

void QSmartWndVideo::SetFocused(bool on)
{
    if (m_focused != on) {
        m_focused = on;
        update();
    }
}

void QSmartWndVideo::SetAlarmFrame(bool on)
{
    if (m_alarm != on) {
        m_alarm = on;
        update();
    }
}

void QSmartWndVideo::SetText(const QString& text)
{
    m_label->setText(text);
    m_label->setVisible(!text.isEmpty());
    m_label->raise();
}

QString QSmartWndVideo::Text() const
{
    return m_label->text();
}

void QSmartWndVideo::SetTextColor(const QColor& colour)
{
    m_textColour = colour;
    QPalette p = m_label->palette();
    p.setColor(QPalette::WindowText, colour);
    m_label->setPalette(p);
    update();
}

void QSmartWndVideo::SetTextSize(int points)
{
    m_textSize = points < 0 ? 0 : points;
    Place();
}

void QSmartWndVideo::AddPixmap(const QPixmap& pixmap, const QRectF& fractions, int mode)
{
    if (pixmap.isNull())
        m_pixmaps.erase(
            std::remove_if(m_pixmaps.begin(), m_pixmaps.end(), [](const Picture& pic) { return pic.pixmap.isNull(); }),
            m_pixmaps.end());
    m_pixmaps.append(Picture{pixmap, fractions, mode});
    update();
}

void QSmartWndVideo::ClearPixmaps()
{
    m_pixmaps.clear();
    update();
}

void QSmartWndVideo::SetScaleMode(int mode)
{
    m_scaleMode = mode;
    Place();
}

QRect QSmartWndVideo::ScaledRect(const QRect& area, int mode)
{
    static const int ratios[][2] = {{1, 1}, {4, 3}, {3, 4}, {5, 4}, {4, 5}, {16, 9}, {9, 16}, {64, 9}};
    if (mode < 1 || mode > 8 || area.isEmpty())
        return area;
    const int rw = ratios[mode - 1][0], rh = ratios[mode - 1][1];
    int w = area.width(), h = area.width() * rh / rw;
    if (h > area.height()) {
        h = area.height();
        w = area.height() * rw / rh;
    }
    return QRect(area.x() + (area.width() - w) / 2, area.y() + (area.height() - h) / 2, w, h);
}

void QSmartWndVideo::Place()
{
    const QRect inner = rect().adjusted(kFrame, kFrame, -kFrame, -kFrame);
    m_surface->setGeometry(ScaledRect(inner, m_scaleMode));
    m_label->setGeometry(inner);
    QFont f = m_label->font();
    const int auto_ = qMax(6, height() / 10);
    f.setPointSize(m_textSize > 0 ? qMin(m_textSize, auto_) : auto_);
    m_label->setFont(f);
}

void QSmartWndVideo::resizeEvent(QResizeEvent*)
{
    Place();
}

void QSmartWndVideo::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    for (const Picture& pic : m_pixmaps) {
        const QPixmap& pixmap = pic.pixmap.isNull() ? m_defaultPixmap : pic.pixmap;
        if (pixmap.isNull())
            continue;
        if (pic.mode == 1) {
            const QSize s = pixmap.size();
            p.drawPixmap((width() - s.width()) / 2, (height() - s.height()) / 2, pixmap);
        } else {
            const QRectF r(pic.fractions.x() * width(), pic.fractions.y() * height(), pic.fractions.width() * width(),
                           pic.fractions.height() * height());
            if (!r.toRect().isEmpty())
                p.drawPixmap(r.toRect(), pixmap);
        }
    }
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (m_focused) {
        p.setPen(QPen(FocusColor(), kFrame));
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
    if (m_alarm) {
        p.setPen(QPen(AlarmColor(), kAlarmFrame));
        p.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
    }
}

} // namespace Wyn
