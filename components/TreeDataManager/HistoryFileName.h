#pragma once
// The name of a tree's history file.
#include <string>

namespace Wyn {

// "<server>-<user>-<tag>History.record" in the history folder (TOLVA_WORK_DIR
// when set, else the user's history folder, else the program's folder); empty
// when longer than 259 bytes. Separators, control characters and ".." in the
// parts become '_', so the name stays one file of that folder. A file not yet
// in the user's folder is first copied from the program's folder; a file of
// the name earlier versions wrote ("...-History.record") is taken over once.
std::string HistoryFileName(const std::string& server, const std::string& user, const std::string& tag);

} // namespace Wyn
