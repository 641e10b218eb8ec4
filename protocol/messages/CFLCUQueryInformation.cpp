#include "protocol/messages/CFLCUQueryInformation.h"

#include <cstdlib>
#include <cstring>

CFLCUQueryInformationRequest::CFLCUQueryInformationRequest() : CuKvRequest(OP_TolvaTCUQueryInformation, 384, 384) {}

void CFLCUQueryInformationRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("type", type);
    fs.add("subType", subType);
    fs.add("orgCode", orgCode);
}

std::string CFLCUNotifyInformationRequest::buildBody() const
{
    return "type=" + std::to_string(type) + "&count=" + std::to_string(entries.size()) + "&data=" + entries;
}

namespace {

// The decimal value of "<key>=<digits>&" at p; p moves past the '&'.
bool readNumberPair(const char*& p, const char* end, const char* key, long long& value)
{
    size_t k = strlen(key);
    if (size_t(end - p) < k + 1 || memcmp(p, key, k) != 0 || p[k] != '=')
        return false;
    const char* v = p + k + 1;
    const char* amp = static_cast<const char*>(memchr(v, '&', size_t(end - v)));
    if (!amp || amp == v)
        return false;
    std::string digits(v, size_t(amp - v));
    char* stop = nullptr;
    value = strtoll(digits.c_str(), &stop, 10);
    if (!stop || *stop)
        return false;
    p = amp + 1;
    return true;
}

} // namespace

int CFLCUNotifyInformationRequest::parseBody(const char* text, int length)
{
    if (!text || length <= 0)
        return -1;
    const char* p = text;
    const char* end = text + length;
    long long t = 0, count = 0;
    if (!readNumberPair(p, end, "type", t) || !readNumberPair(p, end, "count", count) || count < 0)
        return -1;
    if (size_t(end - p) < 5 || memcmp(p, "data=", 5) != 0)
        return -1;
    p += 5;
    type = int32_t(t);
    size_t got = size_t(end - p);
    entries.assign(p, size_t(count) < got ? size_t(count) : got);
    return 0;
}
