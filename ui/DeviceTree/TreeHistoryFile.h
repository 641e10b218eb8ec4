#pragma once
// The file a history tree keeps its entries in, handed to the tree message
// worker with the tree's registration.
#include <string>

namespace Wyn {

class IClientInfoSource;

// "<server>-<user>-<tag>-History.record" of the logged-in client in the
// history folder (TOLVA_WORK_DIR when set, else the user's history folder, else
// the program's folder); empty without a client record. Separators and ".."
// in the parts become '_', so the name stays one file of that folder. A file
// not yet in the user's folder is first copied from the program's folder.
std::string TreeHistoryFileName(IClientInfoSource* client, const char* tag);

} // namespace Wyn
