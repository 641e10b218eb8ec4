#include "ui/tvwall/QButtonHeaderTV.h"

#include <QPainter>
#include <QPixmap>

namespace Wyn {

QButtonHeaderTV::QButtonHeaderTV(Qt::Orientation orientation, QWidget* parent) : QResizeHeaderView(orientation, parent)
{
    setSectionsClickable(true);
    for (int s : {3, 4, 8, 5})
        m_options.insert(s, new QStyleOptionButton);
    for (QStyleOptionButton* o : m_options)
        o->state = QStyle::State_None;
    connect(this, &QHeaderView::sectionClicked, this, &QButtonHeaderTV::Clicked);
}

QButtonHeaderTV::~QButtonHeaderTV()
{
    qDeleteAll(m_options);
}

void QButtonHeaderTV::SetSectionChecked(int section, bool checked)
{
    QStyleOptionButton* o = m_options.value(section);
    if (!o)
        return;
    o->state = checked ? QStyle::State_On : QStyle::State_Off;
    updateSection(section);
}

void QButtonHeaderTV::SetCheckSections(const std::vector<int>& sections)
{
    if (sections.empty())
        return;
    qDeleteAll(m_options);
    m_options.clear();
    for (int s : sections) {
        auto* o = new QStyleOptionButton;
        o->state = QStyle::State_None;
        m_options.insert(s, o);
    }
}

QStyle::State QButtonHeaderTV::SectionState(int section) const
{
    QStyleOptionButton* o = m_options.value(section);
    return o ? o->state : QStyle::State(QStyle::State_None);
}

QRect QButtonHeaderTV::PictureRect(const QRect& r)
{
    return QRect(QPoint(r.right() - 20, r.top() + 3), QPoint(r.right() - 6, r.top() + 17));
}

void QButtonHeaderTV::Clicked(int logicalIndex)
{
    QStyleOptionButton* o = m_options.value(logicalIndex);
    if (!o)
        return;
    updateSection(logicalIndex);
    emit checkAllRows(logicalIndex, o->state == QStyle::State_On);
}

void QButtonHeaderTV::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    painter->save();
    QResizeHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    QStyleOptionButton* o = m_options.value(logicalIndex);
    if (!o)
        return;
    o->rect = PictureRect(rect);
    if (o->state == QStyle::State_Off) {
        const QPixmap pic(QStringLiteral("./skin/theme/QTaskCtrl/pic.png"));
        if (!pic.isNull())
            painter->drawPixmap(o->rect.topLeft(), pic);
    }
}

} // namespace Wyn
