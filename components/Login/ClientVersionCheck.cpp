#include "components/Login/ClientVersionCheck.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace Wyn {

namespace {

const size_t kReadLimit = 7168;

// The text that starts two bytes after the word at pos and ends before the next '"'.
std::string QuotedAfter(const std::string& text, size_t pos, size_t wordLength)
{
    size_t begin = pos + wordLength + 2;
    if (begin > text.size())
        return std::string();
    size_t end = text.find('"', begin);
    return text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

// The dot-separated decimal parts of a version text; false when a part is
// empty or not all digits, so that "3.11.0" is read whole and not as 3.
bool Parts(const std::string& text, std::vector<unsigned long long>* out)
{
    out->clear();
    size_t start = 0;
    for (;;) {
        size_t dot = text.find('.', start);
        const std::string part = text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (part.empty() || part.size() > 18 || part.find_first_not_of("0123456789") != std::string::npos)
            return false;
        out->push_back(std::stoull(part));
        if (dot == std::string::npos)
            return true;
        start = dot + 1;
    }
}

} // namespace

std::string ClientVersionOfText(const std::string& text)
{
    size_t first = text.find("version");
    if (first == std::string::npos)
        return std::string();
    size_t second = text.find("version", first + 1);
    if (second != std::string::npos)
        return QuotedAfter(text, second, 7);
    size_t revision = text.find("revision", first);
    if (revision != std::string::npos)
        return QuotedAfter(text, revision, 8);
    return std::string();
}

bool IsClientOlder(const char* versionFile, const char* serverVersion)
{
    FILE* f = fopen(versionFile, "rb");
    if (!f)
        return false;
    std::string text(kReadLimit, '\0');
    size_t n = fread(&text[0], 1, kReadLimit, f);
    fclose(f);
    text.resize(n);
    std::vector<unsigned long long> mine, server;
    if (!Parts(ClientVersionOfText(text), &mine) || !Parts(serverVersion ? serverVersion : "", &server))
        return false;
    // Missing parts count as 0: "3.11" equals "3.11.0".
    mine.resize(std::max(mine.size(), server.size()), 0);
    server.resize(mine.size(), 0);
    return mine < server;
}

} // namespace Wyn
