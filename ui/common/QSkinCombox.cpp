#include "ui/common/QSkinCombox.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace Wyn {

QSkinCombox::QSkinCombox(QWidget* parent) : QComboBox(parent)
{
    view()->installEventFilter(this);
    installEventFilter(this);
}

void QSkinCombox::SetStatePixmaps(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed,
                                  const QPixmap& disabled)
{
    m_pixNormal = normal;
    m_pixHover = hover;
    m_pixPressed = pressed;
    m_pixDisabled = disabled;
}

void QSkinCombox::SetStatePixmapStrip(const QPixmap& image)
{
    if (image.isNull())
        return;
    const int w = image.width() / 5;
    const int h = image.height();
    SetStatePixmaps(image.copy(0, 0, w, h), image.copy(w, 0, w, h), image.copy(2 * w, 0, w, h),
                    image.copy(3 * w, 0, w, h));
}

void QSkinCombox::SetBackgroundPixmap(const QPixmap& body)
{
    m_pixBody = body;
}

void QSkinCombox::SetState(int state)
{
    if (m_nState == state)
        return;
    m_nState = state;
    update();
}

void QSkinCombox::paintEvent(QPaintEvent* event)
{
    const QPixmap& button = !isEnabled()          ? m_pixDisabled
                            : m_nState == Hover   ? m_pixHover
                            : m_nState == Pressed ? m_pixPressed
                                                  : m_pixNormal;
    if (button.isNull() || m_pixBody.isNull()) {
        QComboBox::paintEvent(event);
        return;
    }
    const int W = width();
    const int H = height();
    const int bw = button.width();
    QPainter p(this);
    p.drawPixmap(QRect(W - bw, 0, bw, H), button);
    p.drawPixmap(QRect(QPoint(0, 0), QPoint(W - bw - 1, H - 1)), m_pixBody);
    if (!currentText().isEmpty()) {
        const int off = (H - fontMetrics().height()) / 2;
        p.setPen(m_colorText);
        p.drawText(QRect(QPoint(m_nTextMargin, off), QPoint(W - bw - 2, H - 1 - off)), Qt::AlignLeft | Qt::AlignVCenter,
                   currentText());
    }
}

void QSkinCombox::mousePressEvent(QMouseEvent* event)
{
    SetState(Pressed);
    QComboBox::mousePressEvent(event);
}

void QSkinCombox::enterEvent(QEvent* event)
{
    if (!view()->isActiveWindow() && m_nState != Hover)
        SetState(Hover);
    QComboBox::enterEvent(event);
}

void QSkinCombox::leaveEvent(QEvent* event)
{
    if (!view()->isActiveWindow() && m_nState != Normal)
        SetState(Normal);
    QComboBox::leaveEvent(event);
}

void QSkinCombox::showPopup()
{
    SetState(Pressed);
    int needed = width();
    bool widened = false;
    const Qt::ScrollBarPolicy policy = view()->verticalScrollBarPolicy();
    const bool scrollBar =
        (policy == Qt::ScrollBarAsNeeded || policy == Qt::ScrollBarAlwaysOn) && count() > maxVisibleItems();
    for (int i = 0; i < count(); ++i) {
        const QString text = itemText(i);
        if (text.isEmpty())
            continue;
        const int w = fontMetrics().horizontalAdvance(text) + 10;
        if (w > needed) {
            needed = w;
            widened = true;
        }
    }
    if (widened) {
        if (scrollBar)
            needed += view()->verticalScrollBar()->width();
        view()->setFixedWidth(needed);
    }
    QComboBox::showPopup();
}

void QSkinCombox::hidePopup()
{
    SetState(Normal);
    QComboBox::hidePopup();
}

bool QSkinCombox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == this || watched == view())) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_Right:
        case Qt::Key_Down: return false;
        default: return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

} // namespace Wyn
