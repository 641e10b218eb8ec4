#pragma once
// The file a history tree keeps its entries in, handed to the tree message
// worker with the tree's registration.
#include <string>

namespace Wyn {

class IClientInfoSource;

// The history file name (HistoryFileName) of the logged-in client; empty
// without a client record.
std::string TreeHistoryFileName(IClientInfoSource* client, const char* tag);

} // namespace Wyn
