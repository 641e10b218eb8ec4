#pragma once
// The file a history tree keeps its entries in, handed to the tree message
// worker with the tree's registration.
#include <string>

namespace Wyn {

class IClientInfoSource;

// "<server>-<user>-<tag>-History.record" of the logged-in client, in the
// working folder (TOLVA_WORK_DIR when set, else the current folder); empty
// without a client record. Separators and control characters in the parts
// become '_', so the name stays one file of that folder.
std::string TreeHistoryFileName(IClientInfoSource* client, const char* tag);

} // namespace Wyn
