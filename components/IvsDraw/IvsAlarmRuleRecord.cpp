#include "components/IvsDraw/IvsAlarmRuleRecord.h"

#include <cstring>

#include "qbx/DCharsetConv.h"
#include "protocol/CFLIvsAlarmTypes.h"

namespace Wyn {

namespace {

int32_t Get32(const unsigned char* p)
{
    return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

enum { kNameAt = 4, kMaxItems = 15 };

} // namespace

IvsAlarmRuleRecord::IvsAlarmRuleRecord() : m_bytes(IVS_ALARM_RECORD_BYTES, 0) {}

void IvsAlarmRuleRecord::Put32(int at, int32_t value)
{
    for (int i = 0; i < 4; ++i)
        m_bytes[size_t(at + i)] = uint8_t(uint32_t(value) >> (8 * i));
}

bool IvsAlarmRuleRecord::IsUtf8Text(const char* text)
{
    if (!text || !*text)
        return false;
    int expected = 0;
    bool ascii = true;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        const unsigned c = *p;
        if (c >= 128)
            ascii = false;
        if (expected > 0) {
            if (c < 128 || c > 191)
                return false;
            --expected;
        } else if (c < 128) {
        } else if (c == 252 || c == 253) {
            expected = 5;
        } else if (c >= 248) {
            expected = 4;
        } else if (c >= 240) {
            expected = 3;
        } else if (c >= 224) {
            expected = 2;
        } else if (c >= 192) {
            expected = 1;
        } else {
            return false;
        }
    }
    return expected == 0 && !ascii;
}

void IvsAlarmRuleRecord::SetName(const unsigned char* block)
{
    char name[NAME_BYTES + 1] = {};
    std::memcpy(name, block + kNameAt, NAME_BYTES);
    char* field = reinterpret_cast<char*>(&m_bytes[NAME_AT]);
    if (IsUtf8Text(name)) {
        qbx::DCharsetConv(qbx::DCharsetConv::CP_UTF8, qbx::DCharsetConv::CP_LOCAL).Conv(name, -1, field, NAME_BYTES);
    } else {
        std::memcpy(field, name, NAME_BYTES - 1);
        field[NAME_BYTES - 1] = '\0';
    }
}

void IvsAlarmRuleRecord::CopyItems(const unsigned char* block, int from, int count)
{
    for (int i = 0; i < count; ++i) {
        const int at = from + i * IVS_ALARM_ITEM_BYTES;
        if (at + IVS_ALARM_ITEM_BYTES > IVS_ALARM_DATA_BYTES)
            return;
        std::memcpy(&m_bytes[size_t(ITEMS_AT + i * IVS_ALARM_ITEM_BYTES)], block + at, IVS_ALARM_ITEM_BYTES);
    }
}

void IvsAlarmRuleRecord::Build(int alarmType, const void* data, int length)
{
    std::fill(m_bytes.begin(), m_bytes.end(), 0);
    std::vector<unsigned char> block(IVS_ALARM_DATA_BYTES, 0);
    if (data && length > 0)
        std::memcpy(block.data(), data, size_t(std::min(length, int(IVS_ALARM_DATA_BYTES))));
    Put32(COUNT_AT, 1);
    Put32(TYPE_AT, alarmType);

    int attributeAt = -1;
    auto single = [&](int attribute, int itemAt) {
        attributeAt = attribute;
        Put32(ITEMS_COUNT_AT, 1);
        CopyItems(block.data(), itemAt, 1);
    };
    auto counted = [&](int attribute, int countAt, int itemsAt) {
        attributeAt = attribute;
        const int32_t n = Get32(&block[size_t(countAt)]);
        Put32(ITEMS_COUNT_AT, n);
        if (n >= 1 && n <= kMaxItems)
            CopyItems(block.data(), itemsAt, n);
    };
    switch (alarmType) {
    case IVS_ALARM_CROSS_LINE: single(1076, 184); break;
    case IVS_ALARM_CROSS_REGION: {
        const int32_t n = Get32(&block[1888]);
        if (n == 0)
            single(1076, 184);
        else
            counted(1076, 1888, 1892);
        break;
    }
    case IVS_ALARM_PASTE:
    case IVS_ALARM_TAKEN_AWAY:
    case IVS_ALARM_PARKING: single(992, 184); break;
    case IVS_ALARM_LEFT:
    case IVS_ALARM_STAY:
    case IVS_ALARM_PRESERVATION:
    case IVS_ALARM_MOVE:
    case IVS_ALARM_FACE_DETECT:
    case IVS_ALARM_572: single(908, 184); break;
    case IVS_ALARM_WANDER: counted(228, 232, 236); break;
    case IVS_ALARM_RIOTER:
    case IVS_ALARM_FIGHT:
    case IVS_ALARM_589: counted(11112, 184, 188); break;
    case IVS_ALARM_ABNORMAL_RUN: single(1092, 184); break;
    case IVS_ALARM_RETROGRADE:
    case IVS_ALARM_CROSS_FENCE: single(1160, 184); break;
    case IVS_ALARM_FACE: single(104456, 172); break;
    default: return;
    }
    SetName(block.data());
    Put32(ATTRIBUTE_AT, block[size_t(attributeAt)]);
}

} // namespace Wyn
