// The toolkit's XML readers; the first byte picks the codec, the rest is the
// document. Oracles: linked resources written and read again give the same
// text; an area's detail written and read again gives as many points; the
// texts read into fixed fields stay terminated within them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "sdk/toolkit/XMLArea.h"
#include "sdk/toolkit/XMLLinkResource.h"
#include "sdk/toolkit/XMLWinding.h"

using namespace PavoToolKit;

namespace {

template <size_t N>
void CheckText(const char (&field)[N])
{
    if (!memchr(field, '\0', N))
        abort();
}

void LinkResources(const std::string& text)
{
    XMLLinkResource codec;
    std::vector<LinkDevice> first, second;
    codec.ParseLinkResource(text.c_str(), first);
    qbx::DStr once, twice;
    codec.BuildLinkResource(first, once);
    codec.ParseLinkResource(once.c_str(), second);
    codec.BuildLinkResource(second, twice);
    if (once.str() != twice.str())
        abort();
}

void Areas(std::string text)
{
    XMLArea store;
    if (store.ParseAreaInfos(&text[0], int32_t(text.size())) != XMLArea::RET_OK)
        return;
    std::vector<char> buffer(1 << 16);
    for (auto& entry : store.GetAreas()) {
        const AreaInfo& area = entry.second;
        CheckText(area.areaId);
        CheckText(area.areaAttr);
        CheckText(area.areaName);
        int32_t length = 0;
        if (store.BuildAreaDetail(area.points, area.schedule, buffer.data(), int32_t(buffer.size()), &length) != 0)
            continue;
        if (length < 0 || length >= int32_t(buffer.size()))
            abort();
        if (store.ParseAreaDetail(entry.first, buffer.data(), length) != XMLArea::RET_OK)
            abort();
        AreaInfo again;
        if (store.GetArea(entry.first, again) != 0 || again.points.size() != area.points.size())
            abort();
    }
}

void Relations(std::string text)
{
    XMLArea store;
    AreaInfo area;
    store.AddArea("A1", area);
    store.AddArea("A2", area);
    store.ParseDeviceAreaRelations(&text[0], int32_t(text.size()));
    for (auto& device : store.GetDeviceAreaRelations())
        for (auto& area : device.second)
            store.AddDeviceArea(device.first, area.first, area.second);
    std::vector<char> buffer(1 << 16);
    int32_t length = 0;
    if (store.BuildDeviceAreaRelations(buffer.data(), int32_t(buffer.size()), &length) == 0 &&
        (length < 0 || length >= int32_t(buffer.size())))
        abort();
}

void Rights(std::string text)
{
    XMLArea store;
    store.ParseRightConfig(&text[0], int32_t(text.size()));
    for (int32_t key = 0; key < 8; ++key)
        store.IsRightEnabled(key);
}

void Windings(std::string text)
{
    XMLWinding codec;
    codec.ParseWindingBuffer(&text[0], int32_t(text.size()));
    for (const WindingRecord& r : *codec.GetWindings()) {
        CheckText(r.chnlId);
        CheckText(r.alarmTime);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 65536)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 5) {
    case 0: LinkResources(text); break;
    case 1: Areas(text); break;
    case 2: Relations(text); break;
    case 3: Rights(text); break;
    default: Windings(text); break;
    }
    return 0;
}
