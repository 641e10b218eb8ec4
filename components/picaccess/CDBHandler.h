#pragma once
#include <memory>
#include <mutex>
#include <string>

#include "components/picaccess/IDBHandler.h"

struct sqlite3;

namespace Wyn {

class CFileSave;
class CTbPicCapture;
class CTbLocalRecord;
class CTbAudio;

// The database name as one file name: no separator, no "..", no leading dot,
// at most 63 bytes; "LocalResDB" when nothing is left.
std::string CleanDbName(const char* name);

class CDBHandler : public IDBHandler {
public:
    CDBHandler();
    ~CDBHandler() override;

    int Init() override { return 0; }
    int Open(const char* folder, const char* name, void* reserved) override;
    int AddPicInfo(const PicCaptureInfo* row) override;
    int QueryPicInfo(const PicQueryCondition* condition, PicCaptureInfoSet* out) override;
    int GetPicInfo(int nID, PicCaptureInfo* out) override;
    int UpdatePicInfo(const PicCaptureInfo* row) override;
    int DeletePicInfo(int nID) override;
    int AddRecordInfo(const LocalRecInfo* row) override;
    int QueryRecordInfo(const ResQueryCondition* condition, RecordInfoSet* out) override;
    int GetRecordInfo(int nID, LocalRecInfo* out) override;
    int GetRecordInfoByFile(const char* folder, const char* name, LocalRecInfo* out) override;
    int DeleteRecordInfo(int nID) override;
    int UpdateRecordPath(const LocalRecInfo* row) override;
    int AddAudioInfo(const AudioRecInfo* row) override;
    int QueryAudioInfo(const ResQueryCondition* condition, AudioInfoSet* out) override;
    int GetAudioInfo(int nID, AudioRecInfo* out) override;
    int DeleteAudioInfo(int nID) override;
    int UpdateAudioPath(const AudioRecInfo* row) override;
    int GetRecordCountBySNid(const char* snId) override;
    int GetRecordInfoBySNid(const char* snId, int capacity, LocalRecInfo* out) override;
    int DeleteRecordBySNid(const char* snId) override;

    // The catalogue's folder when Open is given none, in place of the current
    // directory's "LocalRes/" (empty: that one again); a catalogue not yet
    // there is first copied from readFirst.
    static void SetDefaultFolders(const std::string& folder, const std::string& readFirst);

    bool IsOpen() const { return m_bOpened; }
    std::string TakeDamagedCopy() override;
    // The file of the last Open.
    const std::string& FilePath() const { return m_path; }

private:
    // A damaged catalogue is kept aside and a new one opened in its place.
    bool StartAfresh();

    bool m_bOpened = false;
    std::string m_damagedCopy;
    sqlite3* m_db = nullptr;
    std::unique_ptr<CFileSave> m_pFileSave;
    std::unique_ptr<CTbPicCapture> m_pPic;
    std::unique_ptr<CTbLocalRecord> m_pRec;
    std::unique_ptr<CTbAudio> m_pAudio;
    std::string m_path;
    // One caller at a time on the connection; writes run in their own transaction.
    std::recursive_mutex m_lock;
};

} // namespace Wyn
