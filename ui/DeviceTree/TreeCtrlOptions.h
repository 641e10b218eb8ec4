#pragma once
// The options a module sets on a tree control: node kinds, module number, check boxes, counts, second tree.
#include <atomic>

#include "ui/DeviceTree/TreeNodeFilter.h"

namespace Wyn {

struct TreeCtrlOptions {
    // Node kinds (kind filters; empty shows nothing), the owning module's
    // number (rights filters; 0 none) and whether devices are tested as
    // single-channel cameras; all apply from the next read of the tree.
    TreeNodeFilter m_filter;
    // Organisation trees: show the second organisation tree when the worker
    // reports one (set before the worker is given; read on its thread).
    std::atomic<bool> m_bSecondTreeAllowed{false};
    // Department labels carry their device counts "%1 (%2/%3)".
    bool m_bShowCount = false;
    // Check boxes on the items read from now on (read while a tree is read);
    // alone: checking an item does not spread to its children and parents.
    std::atomic<bool> m_bCheckable{false};
    bool m_bCheckAlone = false;
    // Organisation trees: a search result shows (added devices wait for the whole tree).
    bool m_bSearchView = false;
};

} // namespace Wyn
