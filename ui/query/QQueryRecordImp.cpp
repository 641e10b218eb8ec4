#include "ui/query/QQueryRecordImp.h"

#include <cstring>

#include "components/Query/IQueryComponent.h"
#include "ui/common/QNoDstDateTime.h"
#include "ui/query/QueryCond.h"

namespace Wyn {

int QQueryRecordImp::SetQueryComponent(IQueryComponent* component)
{
    if (!component)
        return -1;
    m_query = component;
    return 0;
}

void QQueryRecordImp::CancelQuery()
{
    if (m_query)
        m_query->CanncelQueryRequest();
}

int QQueryRecordImp::Query(QueryCondBase* cond)
{
    auto* record = dynamic_cast<QueryRecordCond*>(cond);
    if (!record)
        return -1;
    return Send(record, int(record->channelIds.size()), false, true);
}

int QQueryRecordImp::QueryTimeSlice(QueryCondBase* cond, int windowCount)
{
    auto* record = dynamic_cast<QueryRecordCond*>(cond);
    if (!record || record->channelIds.empty() || windowCount <= 0)
        return -1;
    return Send(record, windowCount, true, false);
}

int QQueryRecordImp::Send(const QueryRecordCond* cond, int entries, bool oneChannel, bool withLocks)
{
    if (!m_query)
        return -1;
    std::vector<RecordQueryItem> items(size_t(entries > 0 ? entries : 0));
    for (size_t i = 0; i < items.size(); ++i) {
        RecordQueryItem& item = items[i];
        const std::string& id = cond->channelIds[oneChannel ? 0 : i];
        strncpy(item.szChannelId, id.c_str(), sizeof(item.szChannelId) - 1);
        item.nRecordSource = cond->nRecordSource;
        item.nRecordType = cond->nRecordType;
        item.nBeginTime = cond->nBeginTime;
        item.nEndTime = cond->nEndTime;
        item.nStreamType = cond->nStreamType;
        item.recordTypes.assign(cond->recordTypes.begin(), cond->recordTypes.end());
        item.pSubscriber = cond->pSubscriber;
    }
    const int result = m_query->QueryRecord(items.data(), int(items.size()));
    if (result != 0)
        return result;
    std::list<std::string> ids;
    if (oneChannel)
        ids.push_back(cond->channelIds[0]);
    else
        ids.assign(cond->channelIds.begin(), cond->channelIds.end());
    RecordTagQuery tag;
    tag.nRecordSource = cond->nRecordSource;
    tag.channelIds = ids;
    tag.nBeginTime = cond->nBeginTime;
    tag.nEndTime = cond->nEndTime;
    tag.pSubscriber = cond->pSubscriber;
    m_query->QueryRecordTag(&tag);
    if (withLocks) {
        const QString format = QStringLiteral("yyyy-MM-dd hh:mm:ss");
        RecordLockQuery lock;
        lock.nRecordSource = cond->nRecordSource;
        lock.channelIds = ids;
        lock.strBeginTime = QNoDstDateTime::fromTime_t(uint(cond->nBeginTime)).toString(format).toStdString();
        lock.strEndTime = QNoDstDateTime::fromTime_t(uint(cond->nEndTime)).toString(format).toStdString();
        lock.pSubscriber = cond->pSubscriber;
        m_query->QueryRecordLock(&lock);
    }
    return result;
}

} // namespace Wyn
