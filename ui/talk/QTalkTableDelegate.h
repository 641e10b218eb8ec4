#pragma once
// Draws the sound-state picture of the broadcast table's "Sound" column.
#include <QPixmap>
#include <QStyledItemDelegate>

namespace Wyn {

class QTalkTableDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum { SoundColumn = 5 };
    explicit QTalkTableDelegate(QObject* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The picture of a cell value (null for other values or a missing file).
    QPixmap Picture(int value) const;

private:
    QPixmap m_pix[3];
};

} // namespace Wyn
