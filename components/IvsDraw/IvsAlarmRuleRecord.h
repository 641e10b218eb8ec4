#pragma once
// The drawing library's record of one alarm rule, converted by alarm type from
// the rule data that came with an intelligent-video alarm.
#include <vector>

#include "components/IvsDraw/IvsDrawRecords.h"

namespace Wyn {

class IvsAlarmRuleRecord {
public:
    // Offsets into the record.
    enum {
        COUNT_AT = 0,
        NAME_AT = 132,
        NAME_BYTES = 128,
        ATTRIBUTE_AT = 288,
        TYPE_AT = 292,
        ITEMS_COUNT_AT = 296,
        ITEMS_AT = 300
    };

    // Zeroed record.
    IvsAlarmRuleRecord();
    // Rule count 1 and the type; name, attribute and items from data (at most
    // IVS_ALARM_DATA_BYTES of it are read, the rest reads as zero).
    void Build(int alarmType, const void* data, int length);

    const unsigned char* Bytes() const { return m_bytes.data(); }
    int Size() const { return int(m_bytes.size()); }

    // Text up to its terminator is UTF-8 with at least one byte of 128 or more.
    static bool IsUtf8Text(const char* text);

private:
    void SetName(const unsigned char* block);
    void CopyItems(const unsigned char* block, int from, int count);
    void Put32(int at, int32_t value);

    std::vector<unsigned char> m_bytes;
};

} // namespace Wyn
