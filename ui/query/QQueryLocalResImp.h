#pragma once
// Local-resource query: pictures and local recordings from the local
// catalogue, answered at once to the record's subscriber.
#include "ui/query/LocalResQuery.h"
#include "ui/query/QQueryBaseImp.h"

namespace Wyn {

class QQueryLocalResImp : public QQueryBaseImp {
    Q_OBJECT
public:
    using QQueryBaseImp::QQueryBaseImp;
    // 0; -1 for a null record.
    int Query(QueryCondBase* cond) override;
    void SetAccessComponents(ILocalPicQuery* pictures, ILocalRecordQuery* records);

private:
    ILocalPicQuery* m_pPictures = nullptr;
    ILocalRecordQuery* m_pRecords = nullptr;
};

} // namespace Wyn
