#pragma once
// Plain trees of items, without a view, for the tree control's collaborators.
#include <QString>
#include <memory>

#include "ui/DeviceTree/TreeItem.h"

namespace treetest {

// An item appended under the parent (the parent owns it).
inline Wyn::TreeItem* AddItem(Wyn::TreeItem* parent, std::initializer_list<int> kinds, const char* id,
                              const char* name, int status = 0)
{
    auto* item = new Wyn::TreeItem(nullptr, parent);
    item->SetTypeMask(Wyn::NodeTypeMask::Bits(kinds));
    item->SetId(QString::fromUtf8(id));
    item->SetName(QString::fromUtf8(name));
    item->setData(0, item->GetName());
    item->SetStatus(status);
    if (parent)
        parent->appendChild(item);
    return item;
}

// The organisation: root "Roof" (bit 52) holding department "North" with the
// online device n1, the offline device n2 and the department "Yard", which
// holds the online device y1 with a channel and a channel standing for its camera.
struct OrgItems {
    std::unique_ptr<Wyn::TreeItem> root{new Wyn::TreeItem(nullptr, nullptr)}; // the invisible root
    Wyn::TreeItem* top = AddItem(root.get(), {52}, "001", "Roof");
    Wyn::TreeItem* north = AddItem(top, {0}, "0011", "North");
    Wyn::TreeItem* n1 = AddItem(north, {1}, "n1", "Door", 1);
    Wyn::TreeItem* n2 = AddItem(north, {1}, "n2", "Hall", 0);
    Wyn::TreeItem* yard = AddItem(north, {0}, "00111", "Yard");
    Wyn::TreeItem* y1 = AddItem(yard, {1}, "y1", "Gate", 1);
    Wyn::TreeItem* y1c = AddItem(y1, {2}, "y1$1$0$0", "Gate 1", 1);
    Wyn::TreeItem* cam = AddItem(yard, {2, 6}, "c1$1$0$0", "Camera", 0);
};

} // namespace treetest
