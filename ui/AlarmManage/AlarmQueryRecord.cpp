#include "ui/AlarmManage/AlarmQueryRecord.h"

#include <algorithm>
#include <cstring>

#include "sdk/Src/PavoRecordsAlarm.h"

namespace Wyn {

namespace {

int32_t Int32(const unsigned char* p)
{
    return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

int64_t Int64(const unsigned char* p)
{
    return int64_t(uint64_t(uint32_t(Int32(p))) | uint64_t(uint32_t(Int32(p + 4))) << 32);
}

// A text field of size bytes, up to its first NUL.
QString Text(const unsigned char* p, size_t size)
{
    const char* c = reinterpret_cast<const char*>(p);
    return QString::fromUtf8(c, int(strnlen(c, size)));
}

AlarmQueryRecord Ordinary(const unsigned char* r)
{
    AlarmQueryRecord out;
    out.nAlarmType = Int32(r);
    out.nEventKind = Int32(r + 4);
    out.nAlarmTime = Int64(r + 80);
    out.strDealIdea = Text(r + 96, 4096);
    out.nDealStateMask = Int32(r + 4452);
    out.strAlarmId = Text(r + 4456, 64);
    out.strPicPath = Text(r + 4520, 64);
    return out;
}

AlarmQueryRecord Second(const unsigned char* r)
{
    AlarmQueryRecord out;
    out.bSecondForm = true;
    out.nAlarmType = Int32(r + 144);
    out.nAlarmTime = int64_t(uint32_t(Int32(r + 148)));
    out.strDealIdea = Text(r + 152, 4096);
    out.nEventKind = Int32(r + 4324);
    out.strSourceName = Text(r + 4332, 64);
    out.strAlarmId = Text(r + 4396, 64);
    out.nDealStateMask = Int32(r + 4460);
    return out;
}

} // namespace

std::vector<AlarmQueryRecord> ReadAlarmQueryRecords(const Pavo::QueryAlarmMsg& reply)
{
    std::vector<AlarmQueryRecord> out;
    if (reply.nRecordCount <= 0)
        return out;
    const bool second = reply.pRecords.empty();
    const std::vector<unsigned char>& block = second ? reply.pTypeRecords : reply.pRecords;
    const size_t size = second ? ALARM_TYPE_RECORD_SIZE : ALARM_RECORD_SIZE;
    const size_t count = std::min(size_t(reply.nRecordCount), block.size() / size);
    out.reserve(count);
    for (size_t i = 0; i < count; ++i)
        out.push_back(second ? Second(&block[i * size]) : Ordinary(&block[i * size]));
    return out;
}

} // namespace Wyn
