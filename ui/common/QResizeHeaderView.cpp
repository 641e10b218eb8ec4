#include "ui/common/QResizeHeaderView.h"

namespace Wyn {

QResizeHeaderView::QResizeHeaderView(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent)
{
    setStretchLastSection(true);
    connect(this, &QHeaderView::sectionResized, this, &QResizeHeaderView::sltSectionResized);
}

void QResizeHeaderView::sltSectionResized(int logicalIndex, int, int newSize)
{
    if (logicalIndex < 0 || logicalIndex >= count())
        return;
    m_mapSizes[logicalIndex] = qMax(newSize, 0);
}

void QResizeHeaderView::showEvent(QShowEvent* event)
{
    QHeaderView::showEvent(event);
    if (!m_bFirstShow)
        return;
    m_bFirstShow = false;
    const QMap<int, int> sizes = m_mapSizes;
    for (auto it = sizes.cbegin(); it != sizes.cend(); ++it)
        resizeSection(it.key(), it.value());
}

} // namespace Wyn
