#pragma once
// Header view whose first sections carry a check mark for all rows of their
// column (section 0) or a picture marking an unchecked state (sections 1 to 3).
#include <QHeaderView>
#include <QMap>
#include <QStyleOptionButton>
#include <QVector>

namespace Wyn {

class QCheckBoxHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit QCheckBoxHeader(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~QCheckBoxHeader() override;

    void SetChecked(int logicalIndex, bool on);
    // The scheme dialogs' name for SetChecked.
    void SetColumnChecked(int column, bool checked) { SetChecked(column, checked); }
    void SetCheckColumns(const QVector<int>& sections);
    // State of a section's option (none, State_On, State_Off); -1 without option.
    int CheckState(int logicalIndex) const;

signals:
    void checkAllRows(int, bool);

public slots:
    void Clicked(int logicalIndex);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    // A section with a mark keeps the mark's room beside its title.
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    static bool IsPictureSection(int index) { return index >= 1 && index <= 3; }
    QMap<int, QStyleOptionButton*> m_mapCheckOptions;
};

} // namespace Wyn
