#pragma once
// A query panel's strategy: knows which component answers its kind of query.
#include <QObject>

namespace Wyn {

struct QueryCondBase;

class QQueryBaseImp : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual int Query(QueryCondBase* cond) = 0;
    virtual int QueryTimeSlice(QueryCondBase* cond, int windowCount)
    {
        (void)cond;
        (void)windowCount;
        return 0;
    }
};

} // namespace Wyn
