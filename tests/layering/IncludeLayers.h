#pragma once
// Reads the #include lines of the product folders under a source root and
// reports every include that runs up the layers.
#include <string>
#include <vector>

namespace layering {

// Layer of a path relative to the root ("sdk/Src/PavoEntity.h"); -1 when the
// path lies outside the product folders, -2 when its folder has no layer.
int LayerOf(const std::string& relPath);

// One line per fault: "<file>:<line>: <included> (<layer>) above <layer>",
// or "<file>: folder has no layer".
std::vector<std::string> UpwardIncludes(const std::string& root);

} // namespace layering
