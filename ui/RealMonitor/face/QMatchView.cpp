#include "ui/RealMonitor/face/QMatchView.h"

#include <QPainter>
#include <QTimer>

#include "ui/RealMonitor/face/QMatchItemView.h"

namespace Wyn {

QMatchView::QMatchView(QWidget* parent) : QWidget(parent)
{
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &QMatchView::OnUpdateTimerOut);
    m_timer->start(1000);
    LayoutSlots();
}

QMatchView::~QMatchView()
{
    delete m_timer;
    qDeleteAll(m_items);
}

void QMatchView::AddMatch(MatchPicInfo info)
{
    if (m_hover)
        return;
    m_waiting.append(std::move(info));
    if (m_waiting.size() > kMaxWaiting)
        m_waiting.removeFirst();
}

void QMatchView::FitHeight(int width)
{
    const int n = m_items.size() < kMaxItems ? m_items.size() : kMaxItems;
    setFixedSize(width, n * kSlotPitch);
}

void QMatchView::LayoutSlots()
{
    const int v = width();
    for (int k = 0; k < kMaxItems; ++k)
        m_slots[k] = QRect(QPoint(6, 6 + kSlotPitch * k), QPoint(v - 12, 6 + kSlotPitch * k + 192));
    PlaceItems();
}

void QMatchView::PlaceItems()
{
    for (int k = 0; k < m_items.size() && k < kMaxItems; ++k) {
        m_items[k]->setGeometry(m_slots[k]);
        m_items[k]->show();
    }
}

void QMatchView::OnUpdateTimerOut()
{
    if (m_hover || m_waiting.isEmpty())
        return;
    MatchPicInfo info = m_waiting.takeFirst();
    auto* item = new QMatchItemView(this);
    connect(item, &QMatchItemView::sgnOnMouseEnter, this, &QMatchView::OnMouseEnterMatchItemView);
    connect(item, &QMatchItemView::sgnOnMouseLeave, this, &QMatchView::OnMouseLeaveMatchItemView);
    item->SetMatchInfo(std::move(info));
    m_items.prepend(item);
    if (m_items.size() > kMaxItems)
        delete m_items.takeLast();
    FitHeight(width());
    PlaceItems();
}

void QMatchView::OnMouseEnterMatchItemView()
{
    m_hover = true;
}

void QMatchView::OnMouseLeaveMatchItemView()
{
    m_hover = false;
}

void QMatchView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor fill(31, 37, 46);
    painter.setPen(fill);
    painter.setBrush(fill);
    painter.drawRect(rect());
}

void QMatchView::mousePressEvent(QMouseEvent*) {}

void QMatchView::mouseReleaseEvent(QMouseEvent*) {}

void QMatchView::mouseMoveEvent(QMouseEvent*) {}

} // namespace Wyn
