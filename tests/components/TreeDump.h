#pragma once
// A tree as lines of text: depth dots, item type, name and state.
#include <string>
#include <vector>

#include "components/TreeDataManager/CTreeData.h"

namespace logintest {

inline void DumpTree(const Wyn::TreeDataNode* node, int depth, std::vector<std::string>& out)
{
    for (; node; node = node->pNextSibling) {
        out.push_back(std::string(size_t(depth), '.') + std::to_string(node->pItem->nType) + " " +
                      node->pItem->strName + " " + std::to_string(node->pItem->nState));
        DumpTree(node->pFirstChild, depth + 1, out);
    }
}

inline std::vector<std::string> DumpTree(const Wyn::TreeDataNode* root)
{
    std::vector<std::string> out;
    DumpTree(root, 0, out);
    return out;
}

} // namespace logintest
