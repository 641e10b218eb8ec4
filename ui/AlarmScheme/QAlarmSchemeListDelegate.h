#pragma once
// Paints the scheme table's action column as an icon and its launch-time
// column as a text with a drop-down arrow.
#include <QPixmap>
#include <QStyledItemDelegate>

namespace Wyn {

class QAlarmSchemeListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit QAlarmSchemeListDelegate(QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QPixmap m_dropDown;
    QPixmap m_launch;
    QPixmap m_close;
};

} // namespace Wyn
