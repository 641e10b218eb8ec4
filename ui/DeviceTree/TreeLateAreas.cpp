// Areas of late trees, marked by a widget property.
#include "ui/DeviceTree/TreeLateAreas.h"

#include <QVariant>
#include <QWidget>

namespace Wyn {

namespace {

// The widget property that marks an area of late trees.
const char* const kLateTrees = "lateTrees";

} // namespace

void TreeLateAreas::Mark(QWidget* area, bool late)
{
    if (area)
        area->setProperty(kLateTrees, late);
}

bool TreeLateAreas::IsLate(const QWidget* from)
{
    for (const QWidget* w = from; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const QVariant late = w->property(kLateTrees);
        if (late.isValid())
            return late.toBool();
    }
    return false;
}

} // namespace Wyn
