#pragma once
#include "components/picaccess/ITableBase.h"
#include "components/picaccess/PicRecords.h"

namespace Wyn {

class CTbLocalRecord : public ITableBase {
public:
    explicit CTbLocalRecord(IFileSave* fileSave) : ITableBase("LocalRec", fileSave) {}
    // Also adds szFileSNid to a table made before that column existed.
    bool Init(sqlite3* db, const char* suffix) override;

    int Add(const LocalRecInfo& row);
    int Query(const ResQueryCondition& condition, RecordInfoSet* out);
    int Get(int nID, LocalRecInfo* out);
    int GetByFile(const char* folder, const char* name, LocalRecInfo* out);
    int Delete(int nID);
    int UpdatePath(const LocalRecInfo& row);
    int CountBySNid(const char* snId);
    int GetBySNid(const char* snId, int capacity, LocalRecInfo* out);
    int DeleteBySNid(const char* snId);
};

} // namespace Wyn
