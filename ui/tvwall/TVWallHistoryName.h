#pragma once
// The history file of the TV-wall editor's temporary tree.
#include <string>

namespace Wyn {

// "<server>-<user>--MatrixTemp-<userNo>.record", the server address and the
// user name passed through the file-name sanitiser, so that no separator from
// outside moves the file out of the working folder. Empty when the name does
// not fit its 260-byte buffer (it is refused, never cut).
std::string TVWallHistoryFileName(const std::string& server, const std::string& user, int userNo);

} // namespace Wyn
