#include "ui/talk/QTalkTableDelegate.h"

#include <QFile>
#include <QPainter>

namespace Wyn {

QTalkTableDelegate::QTalkTableDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
    const char* files[3] = {"skin/theme/QAlarmCtrl/sch_disable.PNG", "skin/theme/QAlarmCtrl/sch_close.PNG",
                            "skin/theme/QAlarmCtrl/sch_launch.PNG"};
    for (int i = 0; i < 3; ++i)
        if (QFile::exists(QLatin1String(files[i])))
            m_pix[i].load(QLatin1String(files[i]));
}

QPixmap QTalkTableDelegate::Picture(int value) const
{
    return value >= 0 && value < 3 ? m_pix[value] : QPixmap();
}

void QTalkTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    if (index.column() != SoundColumn)
        return;
    const QPixmap pix = Picture(index.data(Qt::UserRole).toInt());
    if (pix.isNull())
        return;
    const QRect r = option.rect;
    painter->save();
    painter->drawPixmap(r.left() + r.width() / 2 - pix.width() / 2, r.top() + r.height() / 2 - pix.height() / 2, pix);
    painter->restore();
}

} // namespace Wyn
