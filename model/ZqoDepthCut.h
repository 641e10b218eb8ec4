#pragma once
// Departments nested deeper than a department tree keeps (ZqoDep::MAX_DEPTH):
// how many a document holds below that bound, and the code of the first.
#include <cstddef>
#include <string>

#include "model/ZqoElem.h"

namespace Zqo {

struct DepthCut {
    size_t departments = 0;
    std::string firstCode;
    std::string firstName; // the name of the first department cut
};

// Adds to cut the departments below the top-level department element dep
// that lie deeper than ZqoDep::MAX_DEPTH (dep itself is level 0). Walks
// without recursion, whatever the depth.
void CountDepthCut(const ZqoElem& dep, DepthCut& cut);

} // namespace Zqo
