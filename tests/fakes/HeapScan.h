#pragma once
// Whether a secret still lies in this process's heap: every private, writable,
// anonymous mapping ([heap] and the allocator's arenas) searched for its bytes
// as they are and as UTF-16 (a QString's). The secret itself must come from
// read-only data (a literal), so that the search finds only copies.
#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace testkit {

inline bool HeapHolds(const char* secret)
{
    // The patterns stay off the heap: the literal, and its UTF-16 form on the stack.
    const size_t n = std::strlen(secret);
    char wide[512];
    if (n == 0 || 2 * n > sizeof wide)
        return false;
    for (size_t i = 0; i < n; ++i) {
        wide[2 * i] = secret[i];
        wide[2 * i + 1] = '\0';
    }
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        std::istringstream fields(line);
        std::string range, perms, offset, dev, name;
        unsigned long inode = 0;
        fields >> range >> perms >> offset >> dev >> inode;
        std::getline(fields, name);
        name.erase(0, name.find_first_not_of(' '));
        if (perms.compare(0, 2, "rw") != 0 || perms[3] != 'p' || inode != 0)
            continue;
        if (!name.empty() && name != "[heap]")
            continue;
        const size_t dash = range.find('-');
        const char* begin = reinterpret_cast<const char*>(std::stoul(range.substr(0, dash), nullptr, 16));
        const char* end = reinterpret_cast<const char*>(std::stoul(range.substr(dash + 1), nullptr, 16));
        if (std::search(begin, end, secret, secret + n) != end || std::search(begin, end, wide, wide + 2 * n) != end)
            return true;
    }
    return false;
}

} // namespace testkit
