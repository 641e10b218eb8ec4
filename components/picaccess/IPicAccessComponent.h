#pragma once
// Snapshots of player ports and the picture rows of the local catalogue.
// Results: 0 success, -1 a missing argument or plugged object, unless noted.
#include <cstdint>
#include <string>
#include <vector>

#include "components/picaccess/IPicAccessListener.h"
#include "components/picaccess/PicRecords.h"

namespace Wyn {

class IRenderComponent;
class IDBHandler;
class IFileSave;
class IPicCapture;

// The last finished continuous capture.
struct MultiCapSummary {
    bool bBmp = false;
    int64_t nFirstTimeMs = 0;
    std::string strDevName;
    std::string strChnlName;
    std::vector<std::string> fileNames;
};

class IPicAccessComponent {
public:
    virtual ~IPicAccessComponent() = default;
    // -1 null renderer or no database handler, -2 no renderer adapter; else the catalogue's Open.
    virtual int Init(IRenderComponent* render, const char* dbName) = 0;
    virtual int SetDBHandler(IDBHandler* db) = 0;
    virtual int SetFileSave(IFileSave* fileSave) = 0;
    // Kept for the next continuous capture while one runs.
    virtual int SetPicPath(const char* folder) = 0;
    virtual int SetPicCapture(IPicCapture* capture) = 0;
    virtual int SetListener(IPicAccessListener* listener) = 0;
    virtual int SetMultiCaptureParam(int intervalMs, int count) = 0;
    // The request's sequence number, -1 on failure.
    virtual int CaptureSingle(IPicAccessListener* listener, int port, int type) = 0;
    // The capture's index 1 to 100, -1 for a null listener.
    virtual int CaptureMulti(IPicAccessListener* listener, int port, int type, const char* deptId, const char* devId,
                             const char* chnlId, const char* devName, const char* chnlName) = 0;
    virtual int PicSaveAs(const char* buffer, int length, int type, const char* folder, const char* name) = 0;
    virtual int AddPicInfo(int, int, const PicCaptureInfo* row) = 0;
    virtual int QueryPicInfo(const PicQueryCondition* condition, PicCaptureInfoSet* out) = 0;
    virtual int GetPicInfo(int nID, PicCaptureInfo* out) = 0;
    virtual int UpdatePicInfo(const PicCaptureInfo* row) = 0;
    virtual int DeletePicInfo(int nID) = 0;
    virtual int UnInit() = 0;
    virtual int GetPicSize(int port, int* width, int* height) = 0;
    virtual int StopMultiCapture() = 0;
    // Copies the summary out and clears it.
    virtual int GetLastMultiCapture(MultiCapSummary* out) = 0;
    // Where a damaged local catalogue was kept when a new one was started,
    // once; empty when none.
    virtual std::string TakeDamagedCatalogue() = 0;
};

} // namespace Wyn
