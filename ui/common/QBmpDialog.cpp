#include "ui/common/QBmpDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBitmap>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShowEvent>

#include "ui/common/TextWidth.h"

namespace {
QRect AvailableArea(const QWidget* w)
{
    QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}
} // namespace

QBmpDialog::QBmpDialog(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::FramelessWindowHint);
    setMinimumSize(100, 100);
    m_pBgWidget = new QWidget(this);
    m_pBgWidget->setObjectName(QStringLiteral("bg"));
    m_pixBg.load(QDir::currentPath() + QStringLiteral("/skin/theme/public/popup/bg.png"));
    m_pBgWidget->show();
    setAttribute(Qt::WA_MouseTracking);
    m_pBgWidget->setAttribute(Qt::WA_MouseTracking);
}

QBmpDialog::~QBmpDialog()
{
    m_pBgWidget->deleteLater();
}

void QBmpDialog::AddTitleBand()
{
    for (QWidget* child : findChildren<QWidget*>()) {
        if (!child->isHidden() && child->objectName().contains(QLatin1String("title"), Qt::CaseInsensitive) &&
            child->mapTo(this, QPoint(0, 0)).y() < 40)
            return;
    }
    m_pTitleBand = new QWidget(this);
    m_pTitleBand->setObjectName(QStringLiteral("m_wgtSkinTitle"));
    m_pTitleBand->setAttribute(Qt::WA_StyledBackground, true);
    m_pTitleBand->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    m_pTitleBand->setStyleSheet(QStringLiteral("QWidget#m_wgtSkinTitle { background-color: #31507a; }"));
    PlaceTitleBand();
    m_pTitleBand->show();
    m_pTitleBand->lower();
    m_pBgWidget->lower();
    ClearTitleRow();
}

void QBmpDialog::ClearTitleRow()
{
    // What the skin paints opaque in front of the band (the containers of the close button, the
    // captions on the band) lets it show through.
    const QRect band = m_pTitleBand->geometry();
    auto clear = [](QWidget* w, const QString& rule) {
        if (!w->styleSheet().contains(rule))
            w->setStyleSheet(w->styleSheet() + QLatin1Char('\n') + rule);
    };
    for (QAbstractButton* b : findChildren<QAbstractButton*>()) {
        if (b->isHidden() || !IsCloseButton(b) || b->mapTo(this, QPoint(0, 0)).y() >= 40)
            continue;
        for (QWidget* p = b->parentWidget(); p && p != this; p = p->parentWidget()) {
            if (p->metaObject() == &QWidget::staticMetaObject && !p->objectName().isEmpty())
                clear(p, QStringLiteral("QWidget#%1 { background: transparent; }").arg(p->objectName()));
        }
    }
    for (QLabel* l : findChildren<QLabel*>()) {
        const QRect at(l->mapTo(this, QPoint(0, 0)), l->size());
        // Captions only: a label that fills its own ground (a bubble, a mark) keeps it.
        if (!l->isHidden() && !l->text().isEmpty() && !l->autoFillBackground() && !at.isEmpty() &&
            at.top() >= band.top() && at.bottom() <= band.bottom() + 4)
            clear(l, QStringLiteral("QLabel { background: transparent; }"));
    }
}

bool QBmpDialog::IsCloseButton(const QWidget* b)
{
    const QString name = b->objectName();
    return name == QLatin1String("m_btnClose") || name == QLatin1String("btnClose") ||
           name == QLatin1String("closeBtn");
}

void QBmpDialog::AddTitleCaption()
{
    auto* caption = new QLabel(windowTitle(), this);
    caption->setObjectName(QStringLiteral("labelCaption"));
    caption->setStyleSheet(QStringLiteral("QLabel#labelCaption { color: #ffffff; font-weight: bold; }"));
    caption->setGeometry(10, 4, caption->sizeHint().width(), 18);
    Wyn::TextWidth::GrowToText(caption);
}

void QBmpDialog::PlaceTitleBand()
{
    if (!m_pTitleBand)
        return;
    // Down to the close button of the title row, when there is one.
    int bottom = 26;
    for (QAbstractButton* b : findChildren<QAbstractButton*>()) {
        if (b->isHidden() || !IsCloseButton(b))
            continue;
        const QRect at(b->mapTo(this, QPoint(0, 0)), b->size());
        if (at.top() < 40)
            bottom = qMax(bottom, at.bottom() + 4);
    }
    m_pTitleBand->setGeometry(0, 0, width(), bottom);
}

void QBmpDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (isWindow() && !m_pTitleBand && !event->spontaneous())
        AddTitleBand();
    if (testAttribute(Qt::WA_ShowWithoutActivating) || event->spontaneous())
        return;
    if (isWindow()) {
        activateWindow();
    } else if (!isAncestorOf(QApplication::focusWidget())) {
        // Drawn inside its parent's window, it takes the keyboard there, so that Escape reaches it.
        setFocus(Qt::OtherFocusReason);
    }
}

void QBmpDialog::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_bDragging = true;
    m_ptPressPos = pos();
    m_ptPressGlobal = event->globalPos();
    m_ptDragOffset = event->globalPos() - pos();
    if (m_bResizable && m_bOnBorder) {
        m_bResizing = true;
        m_bDragging = false;
    }
}

void QBmpDialog::mouseReleaseEvent(QMouseEvent*)
{
    m_bDragging = false;
    m_bResizing = false;
}

void QBmpDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging && m_bMovable) {
        const QRect a = AvailableArea(this);
        int x = event->globalPos().x() - m_ptDragOffset.x();
        int y = event->globalPos().y() - m_ptDragOffset.y();
        const int w = width();
        const int h = height();
        if (x + (w - 1) - 4 <= a.left())
            x = a.left() - (w - 1) + 4;
        else if (x + 5 >= a.right())
            x = a.right() - 5;
        if (y + (h - 1) - 4 <= a.top())
            y = a.top() - (h - 1) + 4;
        else if (y + 5 >= a.bottom())
            y = a.bottom() - 5;
        move(x, y);
        return;
    }
    if (m_bResizing) {
        ResizeByBorder(m_nBorderEdge, event->pos());
        return;
    }
    if (m_bResizable) {
        m_nBorderEdge = HitTestBorder(event->pos().x(), event->pos().y());
        m_bOnBorder = UpdateBorderCursor(m_nBorderEdge);
    }
}

int QBmpDialog::HitTestBorder(int x, int y) const
{
    const int w = width();
    const int h = height();
    if (x <= 5)
        return y >= h - 6 ? BottomLeft : (y > 5 ? Left : TopLeft);
    if (x >= w - 6)
        return y >= h - 6 ? BottomRight : (y <= 5 ? TopRight : Right);
    if (y <= 5)
        return Top;
    if (y >= h - 6)
        return Bottom;
    return None;
}

bool QBmpDialog::UpdateBorderCursor(int code)
{
    switch (code) {
    case Top:
    case Bottom: setCursor(Qt::SizeVerCursor); return true;
    case Left:
    case Right: setCursor(Qt::SizeHorCursor); return true;
    case TopLeft:
    case BottomRight: setCursor(Qt::SizeFDiagCursor); return true;
    case TopRight:
    case BottomLeft: setCursor(Qt::SizeBDiagCursor); return true;
    default: setCursor(Qt::ArrowCursor); return false;
    }
}

void QBmpDialog::ResizeByBorder(int code, const QPoint& local)
{
    const QRect a = AvailableArea(this);
    const QPoint m = mapToParent(local);
    int X = m.x();
    int Y = m.y();
    const int px = pos().x();
    const int py = pos().y();
    const int w = width();
    const int h = height();
    if (X > a.right() - 5)
        X = a.right() - 5;
    if (X < a.left() + 5)
        X = a.left() + 5;
    if (Y > a.bottom() - 5)
        Y = a.bottom() - 5;
    if (Y < a.top() + 5)
        Y = a.top() + 5;
    const int wL = px + w - X;
    const int hT = py + h - Y;
    const int wR = X - px + 1;
    const int hB = Y - py + 1;
    if (wL <= m_nMinWidth)
        X = px;
    if (hT <= m_nMinHeight)
        Y = py;
    QRect r;
    switch (code) {
    case Left: r = QRect(QPoint(X, py), QPoint(X + wL - 1, py + h - 1)); break;
    case Right: r = QRect(QPoint(px, py), QPoint(px + wR - 1, py + h - 1)); break;
    case Top: r = QRect(QPoint(px, Y), QPoint(px + w - 1, Y + hT - 1)); break;
    case Bottom: r = QRect(QPoint(px, py), QPoint(px + w - 1, py + hB - 1)); break;
    case TopLeft: r = QRect(QPoint(X, Y), QPoint(X + wL - 1, Y + hT - 1)); break;
    case TopRight: r = QRect(QPoint(px, Y), QPoint(px + wR - 1, Y + hT - 1)); break;
    case BottomLeft: r = QRect(QPoint(X, py), QPoint(X + wL - 1, py + hB - 1)); break;
    case BottomRight: r = QRect(QPoint(px, py), QPoint(px + wR - 1, py + hB - 1)); break;
    default: return;
    }
    setGeometry(r);
}

void QBmpDialog::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_pBgWidget->setGeometry(0, 0, event->size().width(), event->size().height());
    PlaceTitleBand();
    UpdateMask();
}

void QBmpDialog::UpdateMask()
{
    if (m_pixBg.isNull())
        return;
    QPixmap shape;
    if (m_pixBg.width() < width() || m_pixBg.height() < height())
        shape = StretchPixmap(m_pixBg, width(), height(), m_pixBg.width() / 2, m_pixBg.height() / 2);
    else if (m_pixBg.size() == size())
        shape = m_pixBg;
    else
        shape = m_pixBg.copy(0, 0, width(), height());
    setMask(shape.mask());
}

QPixmap QBmpDialog::StretchPixmap(const QPixmap& src, int W, int H, int a, int b)
{
    QPixmap out(qMax(W, 1), qMax(H, 1));
    out.fill(Qt::transparent);
    if (src.isNull() || W <= 0 || H <= 0)
        return out;
    const int sw = src.width();
    const int sh = src.height();
    const int rx = W + a - sw;
    const int by = H + b - sh;
    QPainter p(&out);
    p.drawPixmap(0, 0, src, 0, 0, a, b);
    p.drawPixmap(rx, 0, src, a, 0, sw - a, b);
    p.drawPixmap(0, by, src, 0, b, a, sh - b);
    p.drawPixmap(rx, by, src, a, b, sw - a, sh - b);
    for (int x = a; x < rx; ++x) {
        p.drawPixmap(x, 0, src, a, 0, 1, b);
        p.drawPixmap(x, by, src, a, b, 1, sh - b);
    }
    for (int y = b; y < by; ++y) {
        p.drawPixmap(0, y, src, 0, b, a, 1);
        p.drawPixmap(rx, y, src, a, b, sw - a, 1);
    }
    if (rx - a > 0 && by - b > 0)
        p.fillRect(QRect(QPoint(a, b), QPoint(rx - 1, by - 1)), QBrush(src.copy(a, b, 1, 1)));
    return out;
}
