#include "ui/common/PixmapButtonEx.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace Wyn {

PixmapButtonEx::PixmapButtonEx(QWidget* parent) : QPushButton(parent)
{
    InitFont();
}

PixmapButtonEx::PixmapButtonEx(const QString& text, QWidget* parent) : QPushButton(text, parent), m_strFullText(text)
{
    InitFont();
}

PixmapButtonEx::PixmapButtonEx(const QString& stripPath, const QString& text, QWidget* parent)
    : QPushButton(text, parent), m_strFullText(text)
{
    LoadPixmapStrip(stripPath);
    InitFont();
}

void PixmapButtonEx::InitFont()
{
    QFont f(QCoreApplication::translate("QObject", "CharacterFont"), 10, 50, false);
    setFont(f);
}

bool PixmapButtonEx::SetPixmaps(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed,
                                const QPixmap& disabled, const QPixmap& selected)
{
    m_pixNormal = normal;
    m_pixHover = hover;
    m_pixPressed = pressed;
    m_pixDisabled = disabled;
    m_pixSelected = selected;
    return true;
}

void PixmapButtonEx::LoadPixmaps(const QString& normal, const QString& hover, const QString& pressed,
                                 const QString& disabled, const QString& selected)
{
    const QString paths[5] = {normal, hover, pressed, disabled, selected};
    QPixmap* targets[5] = {&m_pixNormal, &m_pixHover, &m_pixPressed, &m_pixDisabled, &m_pixSelected};
    for (int i = 0; i < 5; ++i) {
        if (paths[i].isEmpty())
            continue;
        if (!targets[i]->load(paths[i]))
            *targets[i] = QPixmap();
    }
}

void PixmapButtonEx::CutStrip(const QPixmap& strip, QPixmap* five[5])
{
    const int w = strip.width() / 5;
    for (int i = 0; i < 5; ++i)
        *five[i] = strip.copy(i * w, 0, w, strip.height());
}

void PixmapButtonEx::LoadPixmapStrip(const QString& path)
{
    QPixmap strip;
    if (path.isEmpty() || !strip.load(path))
        return;
    QPixmap* five[5] = {&m_pixNormal, &m_pixHover, &m_pixPressed, &m_pixDisabled, &m_pixSelected};
    CutStrip(strip, five);
}

void PixmapButtonEx::LoadAltPixmapStrip(const QString& path)
{
    QPixmap strip;
    if (path.isEmpty() || !strip.load(path))
        return;
    QPixmap* five[5] = {&m_altNormal, &m_altHover, &m_altPressed, &m_altDisabled, &m_altSelected};
    CutStrip(strip, five);
}

void PixmapButtonEx::SetPrimarySkin(bool primary)
{
    if (primary == m_bPrimary || m_altNormal.isNull())
        return;
    m_bPrimary = primary;
    update();
}

void PixmapButtonEx::SetState(int state)
{
    if (m_nState == state)
        return;
    m_nState = state;
    update();
}

void PixmapButtonEx::SetSelected(bool selected)
{
    m_bSelected = selected;
    SetState(selected ? Selected : Normal);
}

void PixmapButtonEx::SetText(const QString& text)
{
    m_strFullText = text;
    setText(text);
}

void PixmapButtonEx::ResizeToPixmap()
{
    if (!m_pixNormal.isNull())
        resize(m_pixNormal.size());
}

void PixmapButtonEx::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        emit sgnRightClicked(event);
    else
        emit sgnLeftClicked(event);
    SetState(Pressed);
    QPushButton::mousePressEvent(event);
}

void PixmapButtonEx::mouseReleaseEvent(QMouseEvent* event)
{
    SetState(m_bSelected ? Selected : Hover);
    emit sgnReleased();
    QPushButton::mouseReleaseEvent(event);
}

void PixmapButtonEx::enterEvent(QEvent* event)
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    if (opt.state & QStyle::State_MouseOver) {
        emit sgnEnter();
        if (m_nState != Selected)
            SetState(Hover);
    }
    QWidget::enterEvent(event);
}

void PixmapButtonEx::leaveEvent(QEvent* event)
{
    emit sgnLeave();
    SetState(m_bSelected ? Selected : Normal);
    QWidget::leaveEvent(event);
}

void PixmapButtonEx::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        emit sgnMove(event);
    QPushButton::mouseMoveEvent(event);
}

void PixmapButtonEx::paintEvent(QPaintEvent* event)
{
    const bool primary = m_bPrimary;
    const QPixmap* pix;
    if (!isEnabled())
        pix = primary ? &m_pixDisabled : &m_altDisabled;
    else if (m_nState == Hover)
        pix = primary ? &m_pixHover : &m_altHover;
    else if (m_nState == Pressed)
        pix = primary ? &m_pixPressed : &m_altPressed;
    else if (m_nState == Selected)
        pix = primary ? &m_pixSelected : &m_altSelected;
    else
        pix = primary ? &m_pixNormal : &m_altNormal;
    if (pix->isNull()) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter p(this);
    p.drawPixmap(rect(), *pix);
    if (m_strFullText.isEmpty())
        return;
    p.setPen(isEnabled() ? QColor(Qt::black) : QColor(107, 107, 107, 255));
    const QFontMetrics fm = fontMetrics();
    const int W = width();
    const int H = height();
    const int bw = qMin(W, fm.horizontalAdvance(m_strFullText) + 1);
    const int bh = fm.height() + 1;
    p.drawText(QRect((W - bw) / 2, (H - bh) / 2, bw, bh), fm.elidedText(m_strFullText, Qt::ElideRight, W));
}

QPixmap PixmapButtonEx::StretchPixmap(const QPixmap& src, int W, int H)
{
    if (src.isNull() || W <= 0 || H <= 0)
        return src;
    const int pw = src.width();
    const int ph = src.height();
    const int hw = pw / 2;
    const int hh = ph / 2;
    const int R = W + hw - pw;
    const int B = H + hh - ph;
    QPixmap out(W, H);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.drawPixmap(0, 0, src, 0, 0, hw, hh);
    p.drawPixmap(R, 0, src, hw, 0, pw - hw, hh);
    p.drawPixmap(0, B, src, 0, hh, hw, ph - hh);
    p.drawPixmap(R, B, src, hw, hh, pw - hw, ph - hh);
    for (int x = hw; x < R; ++x) {
        p.drawPixmap(x, 0, src, hw, 0, 1, hh);
        p.drawPixmap(x, B, src, hw, hh, 1, ph - hh);
    }
    for (int y = hh; y < B; ++y) {
        p.drawPixmap(0, y, src, 0, hh, hw, 1);
        p.drawPixmap(R, y, src, hw, hh, pw - hw, 1);
    }
    if (R - hw > 0 && B - hh > 0)
        p.fillRect(QRect(QPoint(hw, hh), QPoint(R - 1, B - 1)), QBrush(src.toImage().pixelColor(hw, hh)));
    return out;
}

void PixmapButtonEx::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    const int W = width();
    const int H = height();
    const QFontMetrics fm = fontMetrics();
    setText(fm.elidedText(m_strFullText, Qt::ElideRight, W));
    if (fm.horizontalAdvance(m_strFullText) > W)
        setToolTip(m_strFullText);
    const int pw = m_pixHover.width();
    const int ph = m_pixHover.height();
    QPixmap* all[5] = {&m_pixHover, &m_pixPressed, &m_pixNormal, &m_pixDisabled, &m_pixSelected};
    if (W > pw || H > ph) {
        for (QPixmap* pix : all) {
            if (!pix->isNull())
                *pix = StretchPixmap(*pix, W, H);
        }
    } else if (W != pw || H != ph) {
        for (QPixmap* pix : all) {
            if (!pix->isNull())
                *pix = pix->copy(0, 0, W, H);
        }
    }
}

} // namespace Wyn
