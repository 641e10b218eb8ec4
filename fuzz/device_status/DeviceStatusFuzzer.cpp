// A device status list read, written and read again. Oracle: the second
// read gives the same ids and statuses as the first.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "sdk/Module/CPraserDevStatus.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 65536)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<DevStatusItem> first;
    if (CPraserDevStatus::ParseDevStatusXml(text.c_str(), first) != 0 || first.empty())
        return 0;
    for (const DevStatusItem& item : first)
        if (!memchr(item.devId, '\0', sizeof item.devId))
            abort();
    // Room for every entry, each byte of an id written as up to six ("&quot;").
    size_t room = 256;
    for (const DevStatusItem& item : first)
        room += strlen(item.devId) * 6 + 64;
    std::vector<char> buffer(room);
    int length = 0;
    if (CPraserDevStatus::BuildDevStatusXml(first, buffer.data(), int(buffer.size()), length) != 0 || length <= 0 ||
        length > int(buffer.size()))
        abort();
    std::vector<DevStatusItem> second;
    if (CPraserDevStatus::ParseDevStatusXml(buffer.data(), second) != 0 || second.size() != first.size())
        abort();
    for (size_t i = 0; i < first.size(); ++i)
        if (strcmp(first[i].devId, second[i].devId) != 0 || first[i].status != second[i].status)
            abort();
    return 0;
}
