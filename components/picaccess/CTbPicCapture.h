#pragma once
#include "components/picaccess/ITableBase.h"
#include "components/picaccess/PicRecords.h"

namespace Wyn {

class CTbPicCapture : public ITableBase {
public:
    explicit CTbPicCapture(IFileSave* fileSave) : ITableBase("PicCapture", fileSave) {}
    bool Init(sqlite3* db, const char* suffix) override;

    int Add(const PicCaptureInfo& row);
    int Query(const PicQueryCondition& condition, PicCaptureInfoSet* out);
    int Get(int nID, PicCaptureInfo* out);
    int Update(const PicCaptureInfo& row);
    int Delete(int nID);
};

// LIKE pattern text: "\" "%" "_" escaped with "\".
std::string EscapeLike(const char* text);

} // namespace Wyn
