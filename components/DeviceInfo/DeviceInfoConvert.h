#pragma once
// Copies of the organisation store's records into the client's records.
#include <cstring>
#include <string>

#include "components/DeviceInfo/DeviceInfoRecords.h"

namespace Zqo {
struct ChannelInfo;
struct DepInfo;
struct DeviceInfo;
struct DynUnitInfo;
} // namespace Zqo

namespace Wyn {

void CopyDevice(const Zqo::DeviceInfo& in, DeviceInfo* out);
void CopyDep(const Zqo::DepInfo& in, DepInfo* out);
void CopyDynUnit(const Zqo::DynUnitInfo& in, DynUnitInfo* out);
// The common part; the sort map only for encoder channels.
void CopyChannelBase(const Zqo::ChannelInfo& in, ChannelInfo* out);
// The whole record; out is a client record of the kind of `in` (unit type),
// a checkpoint record when `in` is one and `out` was asked as one.
void CopyChannel(const Zqo::ChannelInfo& in, ChannelInfo* out, bool outIsBay = false);

// A text field of an SDK record: up to its first NUL, at most size bytes.
inline std::string Field(const char* text, size_t size)
{
    return std::string(text, strnlen(text, size));
}

} // namespace Wyn
