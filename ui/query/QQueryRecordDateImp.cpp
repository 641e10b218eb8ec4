#include "ui/query/QQueryRecordDateImp.h"

#include "components/Query/IQueryComponent.h"
#include "ui/query/QueryCond.h"

namespace Wyn {

void QQueryRecordDateImp::SetQueryComponent(IQueryComponent* component)
{
    if (component)
        m_query = component;
}

int QQueryRecordDateImp::Query(QueryCondBase* cond)
{
    auto* record = dynamic_cast<QueryRecordCond*>(cond);
    if (!record)
        return -1;
    if (!m_query)
        return 0;
    for (const std::string& id : record->channelIds)
        m_query->QueryRecordDate(id.c_str(), record->nRecordSource, record->nRecordType, record->nBeginTime,
                                 record->nEndTime, record->pSubscriber);
    return 0;
}

} // namespace Wyn
