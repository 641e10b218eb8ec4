#pragma once
// The fields the alarm query page reads from the stored-alarm records of one
// query reply: the ordinary 4776-byte form or the 4544-byte form of the
// alarm kinds 201 to 299.
#include <QString>
#include <cstdint>
#include <vector>

namespace Pavo {
class QueryAlarmMsg;
}

namespace Wyn {

struct AlarmQueryRecord {
    int32_t nAlarmType = 0;
    int32_t nEventKind = 0;
    int64_t nAlarmTime = 0;
    QString strDealIdea;
    int64_t nDealStateMask = 0;
    QString strAlarmId;
    QString strPicPath;    // ordinary form only
    QString strSourceName; // second form only
    bool bSecondForm = false;
};

enum { ALARM_RECORD_SIZE = 4776, ALARM_TYPE_RECORD_SIZE = 4544 };

// The reply's records, at most its record count and never past its arrays; the
// ordinary array when it holds any, else the second one.
std::vector<AlarmQueryRecord> ReadAlarmQueryRecords(const Pavo::QueryAlarmMsg& reply);
// The same one at a time: how many records the reply holds, and the index-th
// of them (index below that count) into out.
size_t AlarmQueryRecordCount(const Pavo::QueryAlarmMsg& reply);
void ReadAlarmQueryRecord(const Pavo::QueryAlarmMsg& reply, size_t index, AlarmQueryRecord& out);

} // namespace Wyn
