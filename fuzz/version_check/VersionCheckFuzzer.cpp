// The first input byte is the length of the server's version text, which
// follows; the rest is the content of the local version file. Oracle: the
// version read from the file lies inside the file's first 7168 bytes and
// holds no quote; the client is never older than its own version, nor both
// older and newer than another; a missing ".0" part changes nothing; bytes
// after the read limit change nothing.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/common/ScratchFolder.h"
#include "components/Login/ClientVersionCheck.h"

namespace {

const size_t kReadLimit = 7168;

bool WriteFile(const std::string& path, const std::string& content)
{
    FILE* f = fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = fwrite(content.data(), 1, content.size(), f) == content.size();
    return fclose(f) == 0 && ok;
}

// The client's answer for a file holding content.
bool Older(const std::string& path, const std::string& content, const std::string& server)
{
    if (!WriteFile(path, content))
        abort();
    return Wyn::IsClientOlder(path.c_str(), server.c_str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 3 * kReadLimit)
        return 0;
    const size_t serverLength = data[0] < size - 1 ? data[0] : size - 1;
    // The server's text reaches the check as a C string.
    std::string server(reinterpret_cast<const char*>(data + 1), serverLength);
    server = server.c_str();
    const std::string file(reinterpret_cast<const char*>(data + 1 + serverLength), size - 1 - serverLength);
    static const std::string path = fuzzkit::ScratchFolder("version") + "/version.xml";

    const std::string head = file.substr(0, kReadLimit);
    const std::string mine = Wyn::ClientVersionOfText(head);
    if (mine.find('"') != std::string::npos || (!mine.empty() && head.find(mine) == std::string::npos))
        abort();

    const bool older = Older(path, file, server);
    // Only the first kReadLimit bytes are read.
    if (file.size() >= kReadLimit && Older(path, head + "version=\"99999\" version=\"99999\"", server) != older)
        abort();
    // "3.11" and "3.11.0" are one version.
    if (!server.empty() && Older(path, file, server + ".0") != older)
        abort();
    // Never older than itself (the file's own text as the server's), nor older
    // than a version that is older than it.
    const std::string own = mine.c_str();
    if (Older(path, file, own))
        abort();
    if (older && !server.empty() && server.find('"') == std::string::npos &&
        Older(path, "version version=\"" + server + "\"", own))
        abort();
    unlink(path.c_str());
    return 0;
}
