#pragma once
// Horizontal header of the task editor's channel table: some sections carry
// a small picture and report clicks.
#include <QHeaderView>
#include <QStyleOptionButton>
#include <map>
#include <memory>
#include <vector>

namespace Wyn {

class QButtonHeader : public QHeaderView {
    Q_OBJECT
public:
    QButtonHeader(Qt::Orientation orientation, QWidget* parent);

    void SetSectionChecked(int section, bool checked);
    void SetCheckSections(const std::vector<int>& sections);

    bool HasButton(int section) const { return m_buttons.count(section) != 0; }
    // The button's state, 0 without a button.
    int SectionState(int section) const;
    QRect ButtonRect(int section) const;

signals:
    void checkAllRows(int section, bool checked);

public slots:
    void Clicked(int logicalIndex);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    std::map<int, std::unique_ptr<QStyleOptionButton>> m_buttons;
};

} // namespace Wyn
