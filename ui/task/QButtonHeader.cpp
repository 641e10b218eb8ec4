#include "QButtonHeader.h"

#include <QPainter>
#include <QPixmap>

namespace Wyn {

QButtonHeader::QButtonHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent)
{
    setSectionsClickable(true);
    SetCheckSections({2, 4, 6});
    connect(this, &QHeaderView::sectionClicked, this, &QButtonHeader::Clicked);
}

void QButtonHeader::SetCheckSections(const std::vector<int>& sections)
{
    if (sections.empty())
        return;
    m_buttons.clear();
    for (int s : sections) {
        auto option = std::make_unique<QStyleOptionButton>();
        option->state = QStyle::State_None;
        m_buttons[s] = std::move(option);
    }
}

void QButtonHeader::SetSectionChecked(int section, bool checked)
{
    auto it = m_buttons.find(section);
    if (it == m_buttons.end())
        return;
    it->second->state = checked ? QStyle::State_On : QStyle::State_Off;
    updateSection(section);
}

int QButtonHeader::SectionState(int section) const
{
    auto it = m_buttons.find(section);
    return it == m_buttons.end() ? 0 : int(it->second->state);
}

QRect QButtonHeader::ButtonRect(int section) const
{
    auto it = m_buttons.find(section);
    return it == m_buttons.end() ? QRect() : it->second->rect;
}

void QButtonHeader::Clicked(int logicalIndex)
{
    auto it = m_buttons.find(logicalIndex);
    if (it == m_buttons.end())
        return;
    updateSection(logicalIndex);
    emit checkAllRows(logicalIndex, it->second->state == QStyle::State_On);
}

void QButtonHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!painter)
        return;
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    auto it = m_buttons.find(logicalIndex);
    if (it == m_buttons.end())
        return;
    QStyleOptionButton& option = *it->second;
    option.rect = QRect(QPoint(rect.right() - 20, rect.top() + 3), QPoint(rect.right() - 6, rect.top() + 17));
    if (option.state == QStyle::State_Off)
        painter->drawPixmap(option.rect.topLeft(), QPixmap(QStringLiteral("./skin/theme/QTaskCtrl/pic.png")));
}

} // namespace Wyn
