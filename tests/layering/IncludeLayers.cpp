#include "IncludeLayers.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace layering {
namespace {

// In the order of the README's Layout, lowest first.
const std::vector<Layer> kLayers = {
    {"platform/qbx", 0},
    {"platform/axserver", 1},
    {"platform/ProgressPanel", 1},
    {"platform/hevcparser", 1},
    {"platform/sip", 1},
    {"platform/jpeg_tagio", 1},
    {"platform/RuleSketch", 1},
    {"platform/FrameEncoder", 1},
    {"platform/webmap", 1},
    {"platform/zvconfigsdk", 2},
    {"streamparser", 2},
    {"platform/player", 3},
    {"protocol", 4},
    {"model", 5},
    {"sdk/toolkit", 6},
    {"sdk/Src", 7},
    {"transport", 8},
    {"sdk/Module", 9},
    {"hub", 10},
    // components/: what the components share, then each component above the
    // ones it uses.
    {"components/Common", 11},
    {"components/ANPRMonitor", 12},
    {"components/DeviceInfo", 12},
    {"components/DownUploadPic", 12},
    {"components/OprLog", 12},
    {"components/RealStream", 12},
    {"components/Render", 12},
    {"components/TalkStream", 12},
    {"components/AlarmAnalyse", 13},
    {"components/IvsDraw", 13},
    {"components/Ptz", 13},
    {"components/Query", 13},
    {"components/TreeDataManager", 13},
    {"components/picaccess", 13},
    {"components/Login", 14},
    {"components/Playback", 14},
    {"components/Download", 15},
    {"components/Task", 15},
    {"components/recordaccess", 16},
    // ui/: the kit, then the trees, video windows and local settings, the
    // shared panels and dialogs, and the modules above the ones they open.
    {"ui/common", 17},
    {"ui/DeviceTree", 18},
    {"ui/VideoWnd", 18},
    {"ui/localconfig", 18},
    {"ui/AlarmLink", 19},
    {"ui/Ptz", 19},
    {"ui/plate", 19},
    {"ui/playbackdlg", 19},
    {"ui/query", 19},
    {"ui/talk", 19},
    {"ui/AlarmManage", 20},
    {"ui/AlarmScheme", 20},
    {"ui/IvsPcStat", 20},
    {"ui/playback", 20},
    {"ui/tvwall", 20},
    {"ui/RealMonitor", 21},
    {"ui/emap", 21},
    {"ui/localres", 21},
    {"ui/task", 22},
    {"control/WynData", 23},
    {"control", 24},
    {"page", 25},
    {"devcfg", 25},
    {"simulator", 25},
    {"tools", 25},
};
// Top folders of the tree that are not product code.
const char* const kOutside[] = {"tests", "bench", "fuzz", "scripts", "resources", "cmake"};

// The layer whose folder holds rel, or null.
const Layer* Find(const std::string& rel)
{
    const Layer* best = nullptr;
    for (const Layer& l : kLayers) {
        const std::string folder = std::string(l.folder) + "/";
        if (rel.compare(0, folder.size(), folder) == 0 &&
            (!best || std::string(l.folder).size() > std::string(best->folder).size()))
            best = &l;
    }
    return best;
}

bool IsOutside(const std::string& rel)
{
    const std::string::size_type slash = rel.find('/');
    if (slash == std::string::npos)
        return true; // a file at the top: README.md, CMakeLists.txt
    const std::string top = rel.substr(0, slash);
    if (top[0] == '.')
        return true;
    return std::find(std::begin(kOutside), std::end(kOutside), top) != std::end(kOutside);
}

// The module hub (control/WynData/) or a module's hub plug-in
// ("ui/task/TaskHubPlugin.cpp") that includes a class of another ui folder
// above the video windows, where only its interfaces
// ("ui/RealMonitor/ILiveView.h") may be reached.
bool ReachesAModuleClass(const std::string& rel, const std::string& target, const Layer& other)
{
    static const std::regex plugin(R"(^(ui/.*HubPlugin\.cpp|control/WynData/.*)$)");
    static const std::regex interface(R"(^I[A-Z]\w*\.h$)");
    if (!std::regex_match(rel, plugin) || std::string(other.folder).compare(0, 3, "ui/") != 0)
        return false;
    const Layer* kit = Find("ui/VideoWnd/x.h");
    return kit && other.rank > kit->rank && !std::regex_match(fs::path(target).filename().string(), interface);
}

// A file outside a module folder split into widgets and helpers that
// includes one of its helpers ("ui/talk/TalkSession.h"): outside, only the
// module's interfaces and widgets (headers named I..., Q... or C...) are reached.
bool ReachesAModuleHelper(const std::string& target, const Layer& other)
{
    static const char* const kSplit[] = {"ui/RealMonitor", "ui/playback", "ui/tvwall", "ui/talk"};
    static const std::regex own(R"(^[IQC][A-Z]\w*\.h$)");
    if (std::find_if(std::begin(kSplit), std::end(kSplit), [&](const char* f) {
            return std::string(f) == other.folder;
        }) == std::end(kSplit))
        return false;
    return !std::regex_match(fs::path(target).filename().string(), own);
}

bool IsSource(const fs::path& p)
{
    const std::string e = p.extension().string();
    return e == ".h" || e == ".hpp" || e == ".cpp" || e == ".cc" || e == ".c";
}

// What Qt's tools write beside the including file's own build: "ui_form.h",
// "moc_Form.cpp", "Form.moc".
bool IsQtGenerated(const std::string& name)
{
    static const std::regex qt(R"(^(ui_\w+\.h|moc_\w+\.cpp|\w+\.moc)$)");
    return std::regex_match(name, qt);
}

bool IsBuildTree(const fs::path& dir)
{
    std::error_code ec;
    return fs::is_regular_file(dir / "CMakeCache.txt", ec);
}

std::string Relative(const fs::path& p, const fs::path& root)
{
    return fs::relative(fs::weakly_canonical(p), fs::weakly_canonical(root)).generic_string();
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
            return Relative(t, root);
    }
    return {};
}

// A bracketed include is product code when its first component is a folder
// of the tree, at the top or under platform/ ("qbx/DMutex.h").
bool NamesTreeFolder(const fs::path& root, const std::string& name)
{
    const std::string::size_type slash = name.find('/');
    if (slash == std::string::npos)
        return false;
    const std::string first = name.substr(0, slash);
    std::error_code ec;
    return fs::is_directory(root / first, ec) || fs::is_directory(root / "platform" / first, ec);
}

} // namespace

const std::vector<Layer>& Layers()
{
    return kLayers;
}

int LayerOf(const std::string& rel)
{
    if (IsOutside(rel))
        return -1;
    const Layer* l = Find(rel);
    return l ? l->rank : -2;
}

std::vector<std::string> GeneratedHeaders(const std::string& rootText)
{
    static const std::regex written(R"(\$\{TOLVA_GENERATED_DIR\}/([A-Za-z0-9_./]+\.h))");
    std::vector<std::string> headers;
    const fs::path dir = fs::path(rootText) / "cmake";
    std::error_code ec;
    if (!fs::is_directory(dir, ec))
        return headers;
    for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
        if (e.path().extension() != ".cmake")
            continue;
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        for (auto it = std::sregex_iterator(s.begin(), s.end(), written); it != std::sregex_iterator(); ++it)
            headers.push_back((*it)[1].str());
    }
    std::sort(headers.begin(), headers.end());
    headers.erase(std::unique(headers.begin(), headers.end()), headers.end());
    return headers;
}

std::vector<std::string> IncludeFaults(const std::string& rootText)
{
    const fs::path root(rootText);
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    const std::vector<std::string> generated = GeneratedHeaders(rootText);
    // Each fault with the file and line it stands at, to be put in path order.
    struct Fault {
        size_t file;
        int line;
        std::string text;
    };
    std::vector<Fault> faults;
    // How each include into platform/ is written: "platform/qbx/DMutex.h" or "qbx/DMutex.h".
    struct Spelling {
        size_t file;
        int line;
        std::string where, name, folder;
        bool withPlatform;
    };
    std::vector<Spelling> spellings;
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string rel = fs::relative(it->path(), root).generic_string();
        if (it->is_directory() && (IsOutside(rel + "/x") || IsBuildTree(it->path()))) {
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file() && IsSource(it->path()) && !IsOutside(rel))
            files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    for (size_t f = 0; f < files.size(); ++f) {
        const fs::path& file = files[f];
        const std::string rel = fs::relative(file, root).generic_string();
        const Layer* own = Find(rel);
        if (!own) {
            faults.push_back({f, 0, rel + ": folder has no layer"});
            continue;
        }
        std::ifstream in(file);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            std::smatch m;
            if (!std::regex_search(line, m, include))
                continue;
            const std::string name = m[2].str();
            const bool quoted = m[1].str() == "\"";
            std::string target = Resolve(root, file, name, quoted);
            if (target.empty() && std::find(generated.begin(), generated.end(), name) != generated.end())
                target = name;
            const std::string where = rel + ":" + std::to_string(n) + ": ";
            if (target.empty()) {
                if ((quoted && !IsQtGenerated(name)) || NamesTreeFolder(root, name))
                    faults.push_back({f, n, where + name + " not found"});
                continue;
            }
            if (target.compare(0, 9, "platform/") == 0) {
                const std::string::size_type slash = target.find('/', 9);
                const std::string folder = target.substr(0, slash);
                if (name == target)
                    spellings.push_back({f, n, where, name, folder, true});
                else if ("platform/" + name == target)
                    spellings.push_back({f, n, where, name, folder, false});
            }
            if (IsOutside(target))
                continue;
            const Layer* other = Find(target);
            if (other && other != own && ReachesAModuleClass(rel, target, *other)) {
                faults.push_back({f, n, where + target + " (" + other->folder + ") is a class, not an interface"});
                continue;
            }
            if (other && other != own && ReachesAModuleHelper(target, *other)) {
                faults.push_back({f, n, where + target + " (" + other->folder + ") is a helper of its module"});
                continue;
            }
            if (other == own || (other && other->rank < own->rank))
                continue;
            if (!other)
                faults.push_back({f, n, where + target + " (no layer) above " + own->folder});
            else
                faults.push_back({f, n,
                                  where + target + " (" + other->folder + ")" +
                                      (other->rank == own->rank ? " beside " : " above ") + own->folder});
        }
    }
    // A platform folder is written one way: the way most includes write it
    // (without "platform/" when the two are even).
    std::map<std::string, std::pair<int, int>> ways; // folder -> (with, without)
    for (const Spelling& sp : spellings)
        (sp.withPlatform ? ways[sp.folder].first : ways[sp.folder].second)++;
    for (const Spelling& sp : spellings) {
        const std::pair<int, int>& w = ways[sp.folder];
        if (w.first == 0 || w.second == 0)
            continue;
        const bool withWins = w.first > w.second;
        if (sp.withPlatform == withWins)
            continue;
        const std::string usual = withWins ? sp.folder : sp.folder.substr(9);
        faults.push_back({sp.file, sp.line, sp.where + sp.name + " spelled apart from " + usual + "/..."});
    }
    std::stable_sort(faults.begin(), faults.end(), [](const Fault& a, const Fault& b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
    std::vector<std::string> texts;
    for (const Fault& fault : faults)
        texts.push_back(fault.text);
    return texts;
}

std::vector<std::string> UiSdkModuleUses(const std::string& rootText)
{
    const fs::path root(rootText);
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    static const std::regex module(R"(^(sdk/Module/.*|sdk/Src/I[A-Z]\w*\.h)$)");
    static const std::regex takes(R"(\bGetFuncMdl\s*\()");
    static const std::regex registers(R"(\bAddCallbackInfo\s*\()");
    std::vector<fs::path> files;
    std::error_code ec;
    if (!fs::is_directory(root / "ui", ec))
        return {};
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(root / "ui"))
        if (e.is_regular_file() && IsSource(e.path()))
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::vector<std::string> uses;
    for (const fs::path& file : files) {
        const std::string rel = fs::relative(file, root).generic_string();
        std::ifstream in(file);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            const std::string code = line.substr(0, line.find("//"));
            const std::string where = rel + ":" + std::to_string(n) + ": ";
            std::smatch m;
            if (std::regex_search(code, m, include)) {
                const std::string target = Resolve(root, file, m[2].str(), m[1].str() == "\"");
                if (std::regex_match(target, module))
                    uses.push_back(where + target + " is an SDK function module");
                continue;
            }
            if (std::regex_search(code, takes))
                uses.push_back(where + "takes an SDK function module");
            if (std::regex_search(code, registers))
                uses.push_back(where + "registers an SDK callback");
        }
    }
    return uses;
}

} // namespace layering
