#pragma once
// Reads the #include lines of the product folders under a source root and
// reports every include that does not run down the layers.
#include <string>
#include <vector>

namespace layering {

// One product folder and its rank, lowest first. A file may include its own
// folder and the folders of a lower rank; folders of one rank are peers and
// include none of each other.
struct Layer {
    const char* folder;
    int rank;
};
const std::vector<Layer>& Layers();

// Rank of a path relative to the root ("sdk/Src/PavoEntity.h"); -1 when the
// path lies outside the product folders, -2 when its folder has no layer.
int LayerOf(const std::string& relPath);

// One line per fault, in path order:
//   "<file>:<line>: <included> (<folder>) above <folder>"   an upward include
//   "<file>:<line>: <included> (<folder>) beside <folder>"  a peer of the same rank
//   "<file>:<line>: <included> not found"                   an unresolved include of product code
//   "<file>: folder has no layer"
//   "<file>:<line>: <included> spelled apart from <root>/..."  a platform folder written the less usual way
//   "<file>:<line>: <included> (<folder>) is a class, not an interface"  the module hub
//                          (control/WynData/) or a module's hub plug-in (ui/.../*HubPlugin.cpp)
//                          reaching into a module above ui/VideoWnd
//   "<file>:<line>: <included> (<folder>) is a helper of its module"  a file outside the live view,
//                          time playback, TV wall or talk folder including one of its helpers (a
//                          header not named I..., Q... or C...)
// An include is product code when it is quoted or its first component names
// a folder of the tree ("qbx/..." through platform/). A folder of platform/
// is written one way everywhere: "qbx/..." or "platform/qbx/...", whichever
// most includes use. A header generated at
// configure time (cmake/*.cmake writes it to ${TOLVA_GENERATED_DIR}/<path>)
// stands at <path>. A folder holding CMakeCache.txt is a build tree and is not read.
std::vector<std::string> IncludeFaults(const std::string& root);

// One line per place a file of ui/ uses the SDK's function modules itself, in
// path order (text after "//" on a line is not read):
//   "<file>:<line>: <included> is an SDK function module"  an include of sdk/Module/ or of an
//                                                          interface of sdk/Src/: the entity
//                                                          ("sdk/Src/IPavoEntity.h") or a module's
//   "<file>:<line>: takes an SDK function module"         a call of GetFuncMdl
//   "<file>:<line>: registers an SDK callback"            a call of AddCallbackInfo
// Record types of sdk/Src/ ("sdk/Src/PavoRecordsAlarm.h") are not reported.
std::vector<std::string> UiSdkModuleUses(const std::string& root);

// The generated headers that cmake/*.cmake under root writes, as paths
// relative to the generated folder ("protocol/CFLOperationIds.h").
std::vector<std::string> GeneratedHeaders(const std::string& root);

} // namespace layering
