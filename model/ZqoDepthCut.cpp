#include "model/ZqoDepthCut.h"

#include <cstring>

#include "model/ZqoDep.h"

namespace Zqo {

namespace {

class DepthWalker : public pugi::xml_tree_walker {
public:
    explicit DepthWalker(DepthCut& cut) : m_cut(cut) {}
    bool for_each(pugi::xml_node& node) override
    {
        // Departments nest directly, so a department's level is its depth
        // below the top-level element plus one.
        // The depth first: it is at hand, the node's type and name are calls.
        if (depth() + 1 <= ZqoDep::MAX_DEPTH || node.type() != pugi::node_element ||
            strcmp(node.name(), "Department") != 0)
            return true;
        if (m_cut.departments++ == 0) {
            m_cut.firstCode = node.attribute("coding").value();
            m_cut.firstName = node.attribute("name").value();
        }
        return true;
    }

private:
    DepthCut& m_cut;
};

} // namespace

void CountDepthCut(pugi::xml_node dep, DepthCut& cut)
{
    if (!dep)
        return;
    DepthWalker walker(cut);
    dep.traverse(walker);
}

} // namespace Zqo
