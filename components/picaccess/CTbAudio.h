#pragma once
#include "components/picaccess/ITableBase.h"
#include "components/picaccess/PicRecords.h"

namespace Wyn {

class CTbAudio : public ITableBase {
public:
    explicit CTbAudio(IFileSave* fileSave) : ITableBase("Audio", fileSave) {}
    bool Init(sqlite3* db, const char* suffix) override;

    int Add(const AudioRecInfo& row);
    int Query(const ResQueryCondition& condition, AudioInfoSet* out);
    int Get(int nID, AudioRecInfo* out);
    int Delete(int nID);
    int UpdatePath(const AudioRecInfo& row);
};

} // namespace Wyn
