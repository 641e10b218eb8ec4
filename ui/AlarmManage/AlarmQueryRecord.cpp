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
void Text(const unsigned char* p, size_t size, QString& out)
{
    const char* c = reinterpret_cast<const char*>(p);
    out = QString::fromUtf8(c, int(strnlen(c, size)));
}

void Ordinary(const unsigned char* r, AlarmQueryRecord& out)
{
    out.bSecondForm = false;
    out.nAlarmType = Int32(r);
    out.nEventKind = Int32(r + 4);
    out.nAlarmTime = Int64(r + 80);
    Text(r + 96, 4096, out.strDealIdea);
    out.nDealStateMask = Int32(r + 4452);
    Text(r + 4456, 64, out.strAlarmId);
    Text(r + 4520, 64, out.strPicPath);
    out.strSourceName.clear();
}

void Second(const unsigned char* r, AlarmQueryRecord& out)
{
    out.bSecondForm = true;
    out.nAlarmType = Int32(r + 144);
    out.nAlarmTime = int64_t(uint32_t(Int32(r + 148)));
    Text(r + 152, 4096, out.strDealIdea);
    out.nEventKind = Int32(r + 4324);
    Text(r + 4332, 64, out.strSourceName);
    Text(r + 4396, 64, out.strAlarmId);
    out.nDealStateMask = Int32(r + 4460);
    out.strPicPath.clear();
}

bool IsSecondForm(const Pavo::QueryAlarmMsg& reply)
{
    return reply.pRecords.empty();
}

} // namespace

size_t AlarmQueryRecordCount(const Pavo::QueryAlarmMsg& reply)
{
    if (reply.nRecordCount <= 0)
        return 0;
    const bool second = IsSecondForm(reply);
    const std::vector<unsigned char>& block = second ? reply.pTypeRecords : reply.pRecords;
    const size_t size = second ? ALARM_TYPE_RECORD_SIZE : ALARM_RECORD_SIZE;
    return std::min(size_t(reply.nRecordCount), block.size() / size);
}

void ReadAlarmQueryRecord(const Pavo::QueryAlarmMsg& reply, size_t index, AlarmQueryRecord& out)
{
    if (IsSecondForm(reply))
        Second(&reply.pTypeRecords[index * ALARM_TYPE_RECORD_SIZE], out);
    else
        Ordinary(&reply.pRecords[index * ALARM_RECORD_SIZE], out);
}

std::vector<AlarmQueryRecord> ReadAlarmQueryRecords(const Pavo::QueryAlarmMsg& reply)
{
    const size_t count = AlarmQueryRecordCount(reply);
    std::vector<AlarmQueryRecord> out(count);
    for (size_t i = 0; i < count; ++i)
        ReadAlarmQueryRecord(reply, i, out[i]);
    return out;
}

} // namespace Wyn
