#include "ui/common/QCheckBoxHeader.h"

#include <QAbstractItemModel>
#include <QIcon>
#include <QImage>
#include <QPainter>

namespace Wyn {

QCheckBoxHeader::QCheckBoxHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent)
{
    for (int i = 0; i < 4; ++i)
        m_mapCheckOptions[i] = new QStyleOptionButton;
    setSectionsClickable(true);
    connect(this, &QHeaderView::sectionClicked, this, &QCheckBoxHeader::Clicked);
}

QCheckBoxHeader::~QCheckBoxHeader()
{
    qDeleteAll(m_mapCheckOptions);
}

int QCheckBoxHeader::CheckState(int logicalIndex) const
{
    const auto it = m_mapCheckOptions.constFind(logicalIndex);
    return it == m_mapCheckOptions.constEnd() ? -1 : int(it.value()->state);
}

void QCheckBoxHeader::SetChecked(int logicalIndex, bool on)
{
    const auto it = m_mapCheckOptions.find(logicalIndex);
    if (it == m_mapCheckOptions.end())
        return;
    it.value()->state = on ? QStyle::State_On : QStyle::State_Off;
    updateSection(logicalIndex);
}

void QCheckBoxHeader::SetCheckColumns(const QVector<int>& sections)
{
    if (sections.isEmpty())
        return;
    qDeleteAll(m_mapCheckOptions);
    m_mapCheckOptions.clear();
    for (int s : sections)
        if (!m_mapCheckOptions.contains(s))
            m_mapCheckOptions[s] = new QStyleOptionButton;
}

QSize QCheckBoxHeader::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    if (!m_mapCheckOptions.contains(logicalIndex))
        return size;
    // The check mark stands at the left, the picture at the right; a centred title clears it on both sides.
    const int mark = IsPictureSection(logicalIndex) ? 20 : 16;
    const QVariant align =
        model() ? model()->headerData(logicalIndex, orientation(), Qt::TextAlignmentRole) : QVariant();
    const Qt::Alignment alignment = align.isValid() ? Qt::Alignment(align.toInt()) : defaultAlignment();
    size.rwidth() += (alignment & Qt::AlignHCenter) ? 2 * mark : mark;
    return size;
}

void QCheckBoxHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    const auto it = m_mapCheckOptions.constFind(logicalIndex);
    if (it == m_mapCheckOptions.constEnd())
        return;
    QStyleOptionButton* option = it.value();
    if (IsPictureSection(logicalIndex)) {
        option->rect = QRect(QPoint(rect.right() - 20, rect.top() + 3), QPoint(rect.right() - 6, rect.top() + 17));
        if (option->state == QStyle::State_Off) {
            const QImage image(QStringLiteral("./skin/theme/QTaskCtrl/pic.png"));
            painter->drawImage(option->rect.topLeft(), image);
        }
        return;
    }
    // The theme's own check pictures, as the rows' boxes draw them: the style's box is white.
    option->rect = QRect(rect.left() + 2, rect.center().y() - 6, 13, 13);
    const bool on = option->state & QStyle::State_On;
    QIcon(on ? QStringLiteral("skin/theme/public/check_on.svg") : QStringLiteral("skin/theme/public/check_off.svg"))
        .paint(painter, option->rect);
}

void QCheckBoxHeader::Clicked(int logicalIndex)
{
    const auto it = m_mapCheckOptions.find(logicalIndex);
    if (it == m_mapCheckOptions.end())
        return;
    QStyleOptionButton* option = it.value();
    if (IsPictureSection(logicalIndex)) {
        updateSection(logicalIndex);
        emit checkAllRows(logicalIndex, option->state == QStyle::State_On);
        return;
    }
    option->state = option->state == QStyle::State_On ? QStyle::State_Off : QStyle::State_On;
    updateSection(logicalIndex);
    emit checkAllRows(logicalIndex, option->state == QStyle::State_On);
}

} // namespace Wyn
