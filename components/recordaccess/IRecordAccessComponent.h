#pragma once
// Local recordings of live streams and the LocalRec rows of the catalogue.
// Results are ints; the catalogue calls give -1 without a database handler.
#include <cstdint>

#include "components/picaccess/PicRecords.h"
#include "components/recordaccess/RecordAccessTypes.h"
#include "sdk/Src/PavoRecordsBase.h"

namespace Wyn {

class IDBHandler;
class IDeviceInfoComponent;

// The live-stream data callback: session id, three ignored values, data, length, user.
typedef Pavo::fPavoMediaDataCallBack fRecordDataCallback;

class IRecordAccessComponent {
public:
    virtual ~IRecordAccessComponent() = default;
    virtual int Init(const char* dbName) = 0;
    // key -1: the notices of every session.
    virtual int AddListener(IRecordAccessListen* listener, int key) = 0;
    virtual int DelListener(IRecordAccessListen* listener) = 0;
    virtual int SetDBHandler(IDBHandler* db) = 0;
    virtual int SetDevInfo(IDeviceInfoComponent* devInfo) = 0;
    virtual int SetRecordTime(int seconds) = 0;
    // Its user value is this component (as IRecordAccessComponent*).
    virtual fRecordDataCallback GetDataCallback() = 0;
    // The recording's session id (> 0); 0 when no session could be made; -1 on failure.
    virtual int CreateRecordSession(int playId, const char* channelId, const char* folder, int listenerKey,
                                    int fileKind, int raw) = 0;
    virtual int StartRecordSession(int sessionId) = 0;
    virtual int StopRecordSession(int sessionId) = 0;
    virtual int EnableStatusCallback(int sessionId) = 0;
    virtual int DisableStatusCallback(int sessionId) = 0;
    virtual int GetRecordSession(int sessionId, Record_Status_t* status) = 0;
    virtual int AddRecordInfo(const LocalRecInfo* row) = 0;
    virtual int QueryRecordInfo(const ResQueryCondition* condition, RecordInfoSet* out) = 0;
    virtual int GetRecordInfo(int nID, LocalRecInfo* out) = 0;
    virtual int GetRecordInfoByFile(const char* folder, const char* name, LocalRecInfo* out) = 0;
    virtual int DeleteRecordInfo(int nID) = 0;
    virtual int UpdateRecordPath(const LocalRecInfo* row) = 0;
    virtual int DetachComponent() = 0;
    virtual int GetRecordCountBySNid(const char* snId) = 0;
    virtual int GetRecordInfoBySNid(const char* snId, int capacity, LocalRecInfo* out) = 0;
    virtual int DeleteRecordBySNid(const char* snId) = 0;

    // The LocalRec rows under the names the download manager uses.
    int AddLocalRec(const LocalRecInfo* row) { return AddRecordInfo(row); }
    int GetLocalRecByPath(const char* path, const char* name, LocalRecInfo* out)
    {
        return GetRecordInfoByFile(path, name, out);
    }
    int GetLocalRecCountBySN(const char* serialId) { return GetRecordCountBySNid(serialId); }
    int GetLocalRecBySN(const char* serialId, int count, LocalRecInfo* out)
    {
        return GetRecordInfoBySNid(serialId, count, out);
    }
    int DelLocalRecBySN(const char* serialId) { return DeleteRecordBySNid(serialId); }
};

} // namespace Wyn
