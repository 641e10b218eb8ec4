#pragma once
// The local catalogue: one SQLite file per central server with the tables
// PicCapture, LocalRec and Audio. Results: 0 success, -1 bad argument, not
// open or not prepared, -2 statement failed, unless noted.
#include "components/picaccess/PicRecords.h"

#include <string>

namespace Wyn {

class IDBHandler {
public:
    virtual ~IDBHandler() = default;
    virtual int Init() = 0;
    // folder null: current directory + "/LocalRes/"; name null: "LocalResDB".
    virtual int Open(const char* folder, const char* name, void* reserved) = 0;
    virtual int AddPicInfo(const PicCaptureInfo* row) = 0;
    virtual int QueryPicInfo(const PicQueryCondition* condition, PicCaptureInfoSet* out) = 0;
    virtual int GetPicInfo(int nID, PicCaptureInfo* out) = 0;
    virtual int UpdatePicInfo(const PicCaptureInfo* row) = 0;
    virtual int DeletePicInfo(int nID) = 0;
    virtual int AddRecordInfo(const LocalRecInfo* row) = 0;
    virtual int QueryRecordInfo(const ResQueryCondition* condition, RecordInfoSet* out) = 0;
    virtual int GetRecordInfo(int nID, LocalRecInfo* out) = 0;
    virtual int GetRecordInfoByFile(const char* folder, const char* name, LocalRecInfo* out) = 0;
    virtual int DeleteRecordInfo(int nID) = 0;
    virtual int UpdateRecordPath(const LocalRecInfo* row) = 0;
    virtual int AddAudioInfo(const AudioRecInfo* row) = 0;
    virtual int QueryAudioInfo(const ResQueryCondition* condition, AudioInfoSet* out) = 0;
    virtual int GetAudioInfo(int nID, AudioRecInfo* out) = 0;
    virtual int DeleteAudioInfo(int nID) = 0;
    virtual int UpdateAudioPath(const AudioRecInfo* row) = 0;
    virtual int GetRecordCountBySNid(const char* snId) = 0;
    virtual int GetRecordInfoBySNid(const char* snId, int capacity, LocalRecInfo* out) = 0;
    virtual int DeleteRecordBySNid(const char* snId) = 0;
    // Where Open kept a damaged catalogue before it started a new one, once
    // (empty when none).
    virtual std::string TakeDamagedCopy() = 0;
};

} // namespace Wyn
