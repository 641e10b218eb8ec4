// The first input byte picks the alarm type (one of the converted types, or
// another); the rest is the rule data of the alarm. Oracle: the record has
// its fixed size, rule count 1 and the type, its name ends inside its field,
// and the drawing library takes it on an open port.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "components/IvsDraw/IvsAlarmRuleRecord.h"
#include "protocol/CFLIvsAlarmTypes.h"
#include "RuleSketch/RuleSketch.h"

namespace {

int32_t Get32(const unsigned char* p)
{
    return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const int kTypes[] = {
        IVS_ALARM_CROSS_LINE,   IVS_ALARM_CROSS_REGION, IVS_ALARM_PASTE,        IVS_ALARM_LEFT,
        IVS_ALARM_STAY,         IVS_ALARM_WANDER,       IVS_ALARM_PRESERVATION, IVS_ALARM_MOVE,
        IVS_ALARM_RIOTER,       IVS_ALARM_FIGHT,        IVS_ALARM_FACE_DETECT,  IVS_ALARM_572,
        IVS_ALARM_ABNORMAL_RUN, IVS_ALARM_RETROGRADE,   IVS_ALARM_TAKEN_AWAY,   IVS_ALARM_PARKING,
        IVS_ALARM_FACE,         IVS_ALARM_CROSS_FENCE,  IVS_ALARM_589,          0};
    static const bool started = DRAW_Startup() == 0 && DRAW_Open(1) == 0;
    if (size < 1 || !started)
        return 0;
    const int type = kTypes[data[0] % (sizeof kTypes / sizeof kTypes[0])];
    Wyn::IvsAlarmRuleRecord record;
    record.Build(type, data + 1, int(size - 1));
    if (record.Size() != Wyn::IVS_ALARM_RECORD_BYTES)
        abort();
    const unsigned char* bytes = record.Bytes();
    if (Get32(bytes + Wyn::IvsAlarmRuleRecord::COUNT_AT) != 1 ||
        Get32(bytes + Wyn::IvsAlarmRuleRecord::TYPE_AT) != type)
        abort();
    if (!memchr(bytes + Wyn::IvsAlarmRuleRecord::NAME_AT, '\0', Wyn::IvsAlarmRuleRecord::NAME_BYTES))
        abort();
    DRAW_InputAlarmRule(1, 0, bytes, record.Size());
    DRAW_Refresh(1);
    return 0;
}
