#include "ui/common/QThumbWidget.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>

namespace Wyn {

QThumbWidget::QThumbWidget(QWidget* parent, int orientation) : QWidget(parent), m_nOrientation(orientation)
{
    setAcceptDrops(true);
    setMouseTracking(true);
}

QThumbWidget::~QThumbWidget()
{
    m_pScrollArea = nullptr;
    ClearThumbs(true);
    if (m_bFirstFixed && !m_lstThumbs.isEmpty())
        delete m_lstThumbs.first();
    m_lstThumbs.clear();
}

void QThumbWidget::AddThumb(QWidget* w)
{
    if (!w)
        return;
    if (!m_bFirstFixed) {
        m_lstThumbs.append(w);
    } else if (m_bFirstAddPending) {
        m_lstThumbs.clear();
        m_lstThumbs.append(w);
        m_bFirstAddPending = false;
    } else if (!m_lstThumbs.isEmpty()) {
        m_lstThumbs.insert(1, w);
    }
    LayoutThumbs();
}

void QThumbWidget::RemoveThumb(QWidget* w)
{
    const int i = m_lstThumbs.indexOf(w);
    if (i < 0)
        return;
    m_lstThumbs.removeAt(i);
    w->hide();
    delete w;
    LayoutThumbs();
}

void QThumbWidget::ClearThumbs(bool bDelete)
{
    int i = m_bFirstFixed ? 1 : 0;
    while (i < m_lstThumbs.size()) {
        QWidget* w = m_lstThumbs.at(i);
        if (!w) {
            ++i;
            continue;
        }
        w->hide();
        if (bDelete)
            delete w;
        m_lstThumbs.removeAt(i);
    }
    LayoutThumbs();
}

void QThumbWidget::LayoutThumbs()
{
    if (!m_pScrollArea)
        return;
    const int W = m_pScrollArea->width();
    const int H = m_pScrollArea->height();
    if (m_lstThumbs.isEmpty() || !m_lstThumbs.first()) {
        setFixedSize(W, H);
        return;
    }
    const int w0 = m_lstThumbs.first()->width();
    const int h0 = m_lstThumbs.first()->height();
    if (w0 + 10 <= 0)
        return;
    int n = 0;
    while ((n + 1) * (w0 + 10) - 10 <= W)
        ++n;
    if (n <= 1)
        return;
    const int gap = (W - n * w0 - 15) / (n - 1);
    if (m_nOrientation == Qt::Vertical) {
        int x = 0;
        int y = 0;
        for (QWidget* w : m_lstThumbs) {
            if (!w)
                continue;
            if (x + w->width() > W) {
                x = 0;
                y += w->height() + 10;
            }
            w->setGeometry(x, y, w->width(), w->height());
            w->show();
            x += w->width() + gap;
        }
        setFixedSize(qMax(0, W - 15), y + h0);
    } else if (m_nOrientation == Qt::Horizontal) {
        const int top = (H - h0) / 2;
        int x = 0;
        for (QWidget* w : m_lstThumbs) {
            if (!w)
                continue;
            w->setGeometry(x, top, w->width(), w->height());
            w->show();
            x += w->width() + gap;
        }
        setFixedSize(x, qMax(0, H - 15));
    }
}

void QThumbWidget::StartDrag(QWidget* src)
{
    const int i = m_lstThumbs.indexOf(src);
    if (i < (m_bFirstFixed ? 1 : 0))
        return;
    QPixmap picture(src->size());
    picture.fill(Qt::transparent);
    src->render(&picture, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    auto* mime = new QMimeData;
    mime->setData(QLatin1String(MimeType()), tr("%1").arg(i, 0, 10).toLatin1());
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(picture);
    drag->exec(Qt::MoveAction);
    m_bEdgeScroll = true;
}

void QThumbWidget::dragEnterEvent(QDragEnterEvent* event)
{
    event->acceptProposedAction();
}

void QThumbWidget::dropEvent(QDropEvent* event)
{
    m_bEdgeScroll = false;
    const QMimeData* mime = event->mimeData();
    if (!mime)
        return;
    bool ok = false;
    int a = QString::fromLatin1(mime->data(QLatin1String(MimeType()))).toInt(&ok, 10);
    if (!ok)
        a = 0;
    int b = -1;
    for (int i = 0; i < m_lstThumbs.size(); ++i) {
        if (m_lstThumbs.at(i) && m_lstThumbs.at(i)->geometry().contains(event->pos())) {
            b = i;
            break;
        }
    }
    const int low = m_bFirstFixed ? 1 : 0;
    const int n = m_lstThumbs.size();
    if (!(a < n && b < n && a != b && a >= low && b >= low))
        return;
    QWidget* wa = m_lstThumbs.at(a);
    QWidget* wb = m_lstThumbs.at(b);
    m_lstThumbs.swapItemsAt(a, b);
    if (wa && wb) {
        const QRect ra = wa->geometry();
        wa->setGeometry(wb->geometry());
        wb->setGeometry(ra);
    }
    event->acceptProposedAction();
    emit sgnDragFinish(a, b);
}

void QThumbWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::LeftButton && m_bEdgeScroll) {
        const QRect g = geometry();
        const QPoint p = event->pos();
        if (m_nOrientation == Qt::Vertical) {
            if (QRect(QPoint(g.left(), g.top()), QPoint(g.right(), 20)).contains(p))
                emit sgnRollVertical(-10);
            if (QRect(QPoint(g.left(), g.bottom() - 20), QPoint(g.right(), g.bottom())).contains(p))
                emit sgnRollVertical(10);
        } else {
            if (QRect(QPoint(g.left(), g.top()), QPoint(20, g.bottom())).contains(p))
                emit sgnRollHorizontal(-10);
            if (QRect(QPoint(g.right() - 20, g.top()), QPoint(g.right(), g.bottom())).contains(p))
                emit sgnRollHorizontal(10);
        }
    }
    QWidget::mouseMoveEvent(event);
}

} // namespace Wyn
