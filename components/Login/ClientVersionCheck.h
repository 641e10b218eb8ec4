#pragma once
// The client version check of the login: "Version.xml" of the current
// directory against the version the central server asks for.
#include <string>

namespace Wyn {

// Version text of the file's content: after the second "version", else
// after the first "revision" that follows the first "version"; empty when
// neither is there.
std::string ClientVersionOfText(const std::string& text);
// True when the client is older than serverVersion, both read as dotted
// decimal versions; a missing file or a version that does not read as one
// never makes it older.
bool IsClientOlder(const char* versionFile, const char* serverVersion);

} // namespace Wyn
