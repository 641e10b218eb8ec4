#include "model/ZqoDepthCut.h"

#include <cstring>

#include "model/ZqoDep.h"

namespace Zqo {

void CountDepthCut(pugi::xml_node dep, DepthCut& cut)
{
    if (!dep)
        return;
    // Departments nest directly, so a department's level is its depth below
    // the top-level element plus one; names are looked at only that deep.
    int depth = 0; // of n below dep's children
    pugi::xml_node n = dep.first_child();
    while (n) {
        if (depth >= ZqoDep::MAX_DEPTH && n.type() == pugi::node_element && !strcmp(n.name(), "Department")) {
            if (cut.departments++ == 0) {
                cut.firstCode = n.attribute("coding").value();
                cut.firstName = n.attribute("name").value();
            }
        }
        if (pugi::xml_node c = n.first_child()) {
            n = c;
            ++depth;
            continue;
        }
        while (!n.next_sibling()) {
            n = n.parent();
            if (--depth < 0)
                return;
        }
        n = n.next_sibling();
    }
}

} // namespace Zqo
