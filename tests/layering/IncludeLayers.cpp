#include "IncludeLayers.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>

namespace fs = std::filesystem;

namespace layering {
namespace {

// Lowest first: a file may include its own layer and the ones below it.
// The hub's interface headers (its registration points and the component and
// module interfaces it publishes) sit below the components that implement them.
struct Layer {
    const char* prefix;
    int rank;
    const char* name;
};
const Layer kLayers[] = {
    {"platform/", 0, "platform"},
    {"streamparser/", 0, "platform"},
    {"protocol/", 1, "protocol"},
    {"model/", 2, "model"},
    {"sdk/toolkit/", 3, "sdk toolkit"},
    {"sdk/Src/", 4, "sdk"},
    {"sdk/Module/", 5, "sdk modules"},
    {"transport/", 5, "sdk modules"},
    {"control/WynData/I", 6, "hub interfaces"},
    {"control/WynData/ModuleRegistry.h", 6, "hub interfaces"},
    {"control/WynData/DeviceInfoRecords.h", 6, "hub interfaces"},
    {"components/", 7, "components"},
    {"ui/", 8, "ui"},
    {"control/", 9, "control"},
    {"page/", 10, "programs"},
    {"simulator/", 10, "programs"},
    {"tools/", 10, "programs"},
    {"player/", 10, "programs"},
    {"adaptor/", 10, "programs"},
    {"devcfg/", 10, "programs"},
};
// Folders of the tree that are not product code.
const char* const kOutside[] = {"tests", "bench", "fuzz", "scripts", "resources", "cmake", "build"};

const Layer* Find(const std::string& rel)
{
    const Layer* best = nullptr;
    for (const Layer& l : kLayers) {
        const std::string p = l.prefix;
        if (rel.compare(0, p.size(), p) != 0)
            continue;
        // "control/WynData/I" names headers only: IHubComponent.h, not Init.cpp.
        if (p.back() == 'I' && (rel.size() <= p.size() || !isupper(static_cast<unsigned char>(rel[p.size()])) ||
                                fs::path(rel).extension() != ".h"))
            continue;
        if (!best || p.size() > std::string(best->prefix).size())
            best = &l;
    }
    return best;
}

bool IsOutside(const std::string& rel)
{
    const std::string top = rel.substr(0, rel.find('/'));
    if (top.empty() || top[0] == '.' || rel.find('/') == std::string::npos)
        return true;
    for (const char* o : kOutside) {
        if (top.compare(0, std::string(o).size(), o) == 0)
            return true;
    }
    return false;
}

bool IsSource(const fs::path& p)
{
    const std::string e = p.extension().string();
    return e == ".h" || e == ".hpp" || e == ".cpp" || e == ".cc" || e == ".c";
}

// The file an include names, relative to root, or "" when it is not in the tree.
std::string Resolve(const fs::path& root, const fs::path& from, const std::string& name, bool quoted)
{
    std::vector<fs::path> tries;
    if (quoted)
        tries.push_back(from.parent_path() / name);
    tries.push_back(root / name);
    tries.push_back(root / "platform" / name);
    for (const fs::path& t : tries) {
        std::error_code ec;
        if (fs::is_regular_file(t, ec))
            return fs::relative(fs::weakly_canonical(t), fs::weakly_canonical(root)).generic_string();
    }
    return {};
}

} // namespace

int LayerOf(const std::string& rel)
{
    if (IsOutside(rel))
        return -1;
    const Layer* l = Find(rel);
    return l ? l->rank : -2;
}

std::vector<std::string> UpwardIncludes(const std::string& rootText)
{
    const fs::path root(rootText);
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<std::string> faults;
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string rel = fs::relative(it->path(), root).generic_string();
        if (it->is_directory() && IsOutside(rel + "/x")) {
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file() && IsSource(it->path()) && !IsOutside(rel))
            files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::string rel = fs::relative(file, root).generic_string();
        const Layer* own = Find(rel);
        if (!own) {
            faults.push_back(rel + ": folder has no layer");
            continue;
        }
        std::ifstream in(file);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            std::smatch m;
            if (!std::regex_search(line, m, include))
                continue;
            const std::string target = Resolve(root, file, m[2].str(), m[1].str() == "\"");
            if (target.empty() || IsOutside(target))
                continue;
            const Layer* other = Find(target);
            if (other && other->rank <= own->rank)
                continue;
            faults.push_back(rel + ":" + std::to_string(n) + ": " + target + " (" + (other ? other->name : "no layer") +
                             ") above " + own->name);
        }
    }
    return faults;
}

} // namespace layering
