#pragma once
// Local-resource query: pictures and local recordings from the local
// catalogue, answered at once to the record's subscriber.
#include "ui/query/QQueryBaseImp.h"

namespace Wyn {

class IPicAccessComponent;
class IRecordAccessComponent;

class QQueryLocalResImp : public QQueryBaseImp {
    Q_OBJECT
public:
    using QQueryBaseImp::QQueryBaseImp;
    // 0; -1 for a null record.
    int Query(QueryCondBase* cond) override;
    void SetAccessComponents(IPicAccessComponent* pictures, IRecordAccessComponent* records);

private:
    IPicAccessComponent* m_pPictures = nullptr;
    IRecordAccessComponent* m_pRecords = nullptr;
};

} // namespace Wyn
