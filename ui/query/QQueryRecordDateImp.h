#pragma once
// Record-date query: which days of a month the record's channels have recordings.
#include "ui/query/QQueryBaseImp.h"

namespace Wyn {

class IQueryComponent;

class QQueryRecordDateImp : public QQueryBaseImp {
    Q_OBJECT
public:
    using QQueryBaseImp::QQueryBaseImp;
    // 0 (also without component), -1 for a null record.
    int Query(QueryCondBase* cond) override;
    void SetQueryComponent(IQueryComponent* component);

private:
    IQueryComponent* m_query = nullptr;
};

} // namespace Wyn
