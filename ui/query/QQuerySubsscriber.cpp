#include "ui/query/QQuerySubsscriber.h"

#include <algorithm>
#include <cstring>

#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"

namespace Wyn {

QQuerySubsscriber::QQuerySubsscriber(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<QueryRecFileSetPtr>("Wyn::QueryRecFileSetPtr");
    qRegisterMetaType<QueryRecTagSetPtr>("Wyn::QueryRecTagSetPtr");
    qRegisterMetaType<QueryRecLockSetPtr>("Wyn::QueryRecLockSetPtr");
    qRegisterMetaType<QueryAlarmMsgPtr>("Wyn::QueryAlarmMsgPtr");
    qRegisterMetaType<PicCaptureInfoSet>("Wyn::PicCaptureInfoSet");
    qRegisterMetaType<RecordInfoSet>("Wyn::RecordInfoSet");
}

std::shared_ptr<QueryRecFileSet_t> QQuerySubsscriber::CopyRecordSet(const QueryRecFileSet_t& set)
{
    auto copy = std::make_shared<QueryRecFileSet_t>(set);
    for (RecordFileList& list : copy->lists) {
        uint32_t latest = 0;
        for (const RecordFileItem& file : list.items)
            latest = std::max(latest, uint32_t(file.nEndTime));
        list.nLatestEnd = latest;
        std::stable_sort(list.items.begin(), list.items.end(), [](const RecordFileItem& a, const RecordFileItem& b) {
            return uint32_t(a.nBeginTime) < uint32_t(b.nBeginTime);
        });
    }
    return copy;
}

int QQuerySubsscriber::QueryInfoNotify(QueryRecFileSet_t* set)
{
    if (!set)
        return -1;
    emit SgnQueryInfoNotify(CopyRecordSet(*set));
    return 0;
}

int QQuerySubsscriber::QueryHasRecordDate(const char* cameraId, const char* days, int year, int month, int source)
{
    if (!cameraId || !days)
        return -1;
    const QString id = QString::fromUtf8(cameraId, int(strnlen(cameraId, 63)));
    emit SgnQueryHasRecordDate(id, QString::fromUtf8(days), year, month, source);
    return 0;
}

int QQuerySubsscriber::QueryRecordTagNotify(QueryRecTagSet_t* set)
{
    if (!set)
        return -1;
    emit SgnQueryRecordTagNotify(std::make_shared<const QueryRecTagSet_t>(*set));
    return 0;
}

int QQuerySubsscriber::QueryRecordLockNotify(QueryRecLockSet_t* set)
{
    if (!set)
        return -1;
    emit SgnQueryRecordLockNotify(std::make_shared<const QueryRecLockSet_t>(*set));
    return 0;
}

std::shared_ptr<Pavo::QueryAlarmMsg> QQuerySubsscriber::CopyAlarmMsg(const Pavo::QueryAlarmMsg& msg)
{
    // The SDK's messages are reference counted: the last owner releases it.
    std::shared_ptr<Pavo::QueryAlarmMsg> copy(new Pavo::QueryAlarmMsg, [](Pavo::QueryAlarmMsg* m) { m->release(); });
    copy->nSequence = msg.nSequence;
    copy->nResult = msg.nResult;
    copy->stCondition = msg.stCondition;
    copy->nFirstNo = msg.nFirstNo;
    copy->nCount = msg.nCount;
    qbx::DStr::strcpy_x(copy->szPlanName, sizeof copy->szPlanName, msg.szPlanName);
    const size_t wanted = msg.nRecordCount > 0 ? size_t(msg.nRecordCount) : 0;
    const std::vector<unsigned char>* from = nullptr;
    std::vector<unsigned char>* to = nullptr;
    size_t entry = 0;
    if (!msg.pRecords.empty()) {
        from = &msg.pRecords;
        to = &copy->pRecords;
        entry = QUERY_ALARM_ENTRY_SIZE;
    } else if (!msg.pTypeRecords.empty()) {
        from = &msg.pTypeRecords;
        to = &copy->pTypeRecords;
        entry = QUERY_ALARM_TYPE_ENTRY_SIZE;
    }
    size_t count = 0;
    if (from) {
        count = std::min(wanted, from->size() / entry);
        if (count < wanted)
            QBX_ERROR("Query", "alarm answer %d names %zu entries but holds %zu", msg.nSequence, wanted, count);
        to->assign(from->begin(), from->begin() + ptrdiff_t(count * entry));
    }
    copy->nRecordCount = int32_t(count);
    return copy;
}

void QQuerySubsscriber::QueryLocalResNotify(PicCaptureInfoSet pictures, RecordInfoSet records, int searchType)
{
    emit SgnQueryLocalResNotify(pictures, records, searchType);
}

int QQuerySubsscriber::OnQueryAlarm(Pavo::QueryAlarmMsg* msg)
{
    if (!msg)
        return -1;
    emit SgnQueryAlarmNotify(CopyAlarmMsg(*msg));
    return 0;
}

} // namespace Wyn
