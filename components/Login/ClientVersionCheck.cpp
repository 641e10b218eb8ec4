#include "components/Login/ClientVersionCheck.h"

#include <cstdio>
#include <cstdlib>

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

long long Decimal(const std::string& s)
{
    return strtoll(s.c_str(), nullptr, 10);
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
    std::string mine = ClientVersionOfText(text);
    if (mine.empty())
        return false;
    return Decimal(mine) < Decimal(serverVersion ? serverVersion : "");
}

} // namespace Wyn
