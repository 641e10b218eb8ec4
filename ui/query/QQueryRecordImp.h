#pragma once
// Record query: the record lists of the record's channels, then their tags
// and locks, through the record-query component.
#include "ui/query/QQueryBaseImp.h"

namespace Wyn {

class IQueryComponent;
struct QueryRecordCond;

class QQueryRecordImp : public QQueryBaseImp {
    Q_OBJECT
public:
    using QQueryBaseImp::QQueryBaseImp;
    // 0, -7308 while a record query runs, -1 without component or record.
    int Query(QueryCondBase* cond) override;
    // windowCount entries of the first channel; tags but no locks follow.
    int QueryTimeSlice(QueryCondBase* cond, int windowCount) override;
    virtual int SetQueryComponent(IQueryComponent* component);
    void CancelQuery();

private:
    int Send(const QueryRecordCond* cond, int entries, bool oneChannel, bool withLocks);

    IQueryComponent* m_query = nullptr;
};

} // namespace Wyn
