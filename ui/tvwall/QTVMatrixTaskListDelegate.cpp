#include "ui/tvwall/QTVMatrixTaskListDelegate.h"

#include <QDir>
#include <QPainter>

namespace Wyn {

namespace {
QPixmap Load(const char* file)
{
    return QPixmap(QDir::currentPath() + QLatin1Char('/') + QLatin1String(file));
}

int W(const QPixmap& p)
{
    return p.isNull() ? -1 : p.width();
}
int H(const QPixmap& p)
{
    return p.isNull() ? -1 : p.height();
}
} // namespace

QTVMatrixTaskListDelegate::QTVMatrixTaskListDelegate(QObject* parent)
    : QStyledItemDelegate(parent), m_launch(Load("skin/theme/QAlarmCtrl/sch_launch.PNG")),
      m_close(Load("skin/theme/QAlarmCtrl/sch_close.PNG")), m_play(Load("skin/theme/QTaskCtrl/play.png")),
      m_up(Load("skin/theme/QTaskCtrl/up.png")), m_down(Load("skin/theme/QTaskCtrl/dw.png")),
      m_delete(Load("skin/theme/QTaskCtrl/de.png"))
{
}

void QTVMatrixTaskListDelegate::Lefts(int cellWidth, int out[4]) const
{
    const QPixmap* pics[4] = {&m_play, &m_up, &m_down, &m_delete};
    int sum = 0;
    for (const QPixmap* p : pics)
        sum += W(*p);
    out[0] = (cellWidth - 1 - sum - 20) / 2;
    for (int i = 1; i < 4; ++i)
        out[i] = out[i - 1] + W(*pics[i - 1]) + 7;
}

void QTVMatrixTaskListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const QRect r = option.rect;
    if (index.column() == 5) {
        const QPixmap& p = index.data(Qt::UserRole).toInt() == 0 ? m_launch : m_close;
        if (!p.isNull())
            painter->drawPixmap(r.left() + r.width() / 2 - p.width() / 2, r.top() + r.height() / 2 - p.height() / 2, p);
        return;
    }
    if (index.column() != 8 || !(option.state & QStyle::State_Selected))
        return;
    int lefts[4];
    Lefts(r.width(), lefts);
    const QPixmap* pics[4] = {&m_play, &m_up, &m_down, &m_delete};
    for (int i = 0; i < 4; ++i)
        if (!pics[i]->isNull())
            painter->drawPixmap(r.left() + lefts[i], r.top() + r.height() / 2 - pics[i]->height() / 2, *pics[i]);
}

int QTVMatrixTaskListDelegate::HitTestOperation(const QPoint& p, const QRect& cell, const QModelIndex& index) const
{
    if (index.column() != 8)
        return -1;
    int lefts[4];
    Lefts(cell.width(), lefts);
    const QPixmap* pics[4] = {&m_play, &m_up, &m_down, &m_delete};
    for (int i = 0; i < 4; ++i) {
        const int top = cell.height() / 2 - H(*pics[i]) / 2;
        if (p.x() >= lefts[i] && p.x() <= lefts[i] + W(*pics[i]) - 1 && p.y() >= top && p.y() <= top + H(*pics[i]) - 1)
            return i;
    }
    return -1;
}

} // namespace Wyn
