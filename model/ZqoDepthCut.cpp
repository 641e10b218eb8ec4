#include "model/ZqoDepthCut.h"

#include <cstring>
#include <vector>

#include "model/ZqoDep.h"

namespace Zqo {

void CountDepthCut(const ZqoElem& dep, DepthCut& cut)
{
    if (!dep)
        return;
    // The path from dep down: at each level, the element to visit next there.
    // A department's level is its place on that path, whatever it nests in.
    std::vector<ZqoElem> path{dep.FirstChild()};
    while (!path.empty()) {
        const ZqoElem e = path.back();
        if (!e) {
            path.pop_back();
            continue;
        }
        path.back() = e.Next();
        if (path.size() > ZqoDep::MAX_DEPTH && !strcmp(e.Name(), "Department") && cut.departments++ == 0) {
            cut.firstCode = e.Attr("coding", "");
            cut.firstName = e.Attr("name", "");
        }
        if (ZqoElem c = e.FirstChild())
            path.push_back(c);
    }
}

} // namespace Zqo
