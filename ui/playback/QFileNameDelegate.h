#pragma once
// Draws a list entry holding a file path as the file's name; the entry's text
// stays the whole path, which its tooltip shows.
#include <QStyledItemDelegate>

namespace Wyn {

class QFileNameDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit QFileNameDelegate(QObject* parent = nullptr);
    QString displayText(const QVariant& value, const QLocale& locale) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
};

} // namespace Wyn
