#pragma once
// Horizontal header of the TV-wall channel table: sections 3, 4, 5 and 8
// carry a small picture, and a click on one of them asks for its batch panel.
#include <QMap>
#include <QStyleOptionButton>
#include <vector>

#include "ui/common/QResizeHeaderView.h"

namespace Wyn {

class QButtonHeaderTV : public QResizeHeaderView {
    Q_OBJECT
public:
    QButtonHeaderTV(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~QButtonHeaderTV() override;

    void SetSectionChecked(int section, bool checked);
    void SetCheckSections(const std::vector<int>& sections);
    bool HasOption(int section) const { return m_options.contains(section); }
    QStyle::State SectionState(int section) const;
    // The picture square of a section, inclusive corners (right - 20, top + 3) to (right - 6, top + 17).
    static QRect PictureRect(const QRect& section);

signals:
    void checkAllRows(int section, bool checked);

public slots:
    void Clicked(int logicalIndex);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    QMap<int, QStyleOptionButton*> m_options;
};

} // namespace Wyn
