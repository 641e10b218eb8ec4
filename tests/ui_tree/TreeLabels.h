#pragma once
// The labels of a tree, as a test reads them.
#include <QStringList>

#include "ui/DeviceTree/TreeItem.h"

namespace treetest {

// Every label from the item down, each before its children.
inline QStringList Labels(Wyn::TreeItem* item)
{
    QStringList out;
    if (!item)
        return out;
    out << item->data(0);
    for (Wyn::TreeItem* c : item->children())
        out << Labels(c);
    return out;
}

} // namespace treetest
