#pragma once
// Local recording component: names and opens the file, has a session write
// the stream into it, and at the stop corrects the extension and catalogues
// the recording. Notices reach the listeners on the component's queue thread.
#include <map>
#include <memory>
#include <mutex>

#include "components/recordaccess/IRecordAccessComponent.h"
#include "hub/IHubComponent.h"
#include "qbx/DMessageQueue.h"

namespace Wyn {

class CFileSave;
class CRecordSessionMgr;

class CRecordAccess : public IRecordAccessComponent,
                      public IRecordAccessListen,
                      public IHubComponent,
                      public qbx::DMessageQueueTpl<CRecordAccess> {
public:
    CRecordAccess();

    int Init(const char* dbName) override;
    int AddListener(IRecordAccessListen* listener, int key) override;
    int DelListener(IRecordAccessListen* listener) override;
    int SetDBHandler(IDBHandler* db) override;
    int SetDevInfo(IDeviceInfoComponent* devInfo) override;
    int SetRecordTime(int seconds) override;
    fRecordDataCallback GetDataCallback() override;
    int CreateRecordSession(int playId, const char* channelId, const char* folder, int listenerKey, int fileKind,
                            int raw) override;
    int StartRecordSession(int sessionId) override;
    int StopRecordSession(int sessionId) override;
    int EnableStatusCallback(int sessionId) override;
    int DisableStatusCallback(int sessionId) override;
    int GetRecordSession(int sessionId, Record_Status_t* status) override;
    int AddRecordInfo(const LocalRecInfo* row) override;
    int QueryRecordInfo(const ResQueryCondition* condition, RecordInfoSet* out) override;
    int GetRecordInfo(int nID, LocalRecInfo* out) override;
    int GetRecordInfoByFile(const char* folder, const char* name, LocalRecInfo* out) override;
    int DeleteRecordInfo(int nID) override;
    int UpdateRecordPath(const LocalRecInfo* row) override;
    int DetachComponent() override;
    int GetRecordCountBySNid(const char* snId) override;
    int GetRecordInfoBySNid(const char* snId, int capacity, LocalRecInfo* out) override;
    int DeleteRecordBySNid(const char* snId) override;

    // The sessions' notices, posted to the queue thread.
    int OnRecordStatus(int sessionId, const Record_Status_t* status) override;
    int OnRecordResult(int sessionId, const Record_Result_t* result) override;

    // The hub: device information and the catalogue at every login; at logout
    // only the listeners go (the component lives on for the next login).
    int Attach(const HubComponents& hub) override;
    void Detach() override;

    // Stops the queue and every session; the owner calls it before release.
    void Shutdown();

protected:
    ~CRecordAccess() override;

private:
    static void OnData(int32_t sessionId, int32_t, const char*, int32_t, const unsigned char* data, int32_t length,
                       void* user);
    void OnHandleRecordNotice(qbx::DMessage* msg);
    void DelAllListener();

    CRecordSessionMgr* m_pSessionMgr = nullptr;
    IDBHandler* m_pDB = nullptr;
    std::unique_ptr<CFileSave> m_pSaveHandle;
    IDeviceInfoComponent* m_pDevInfo = nullptr;
    std::mutex m_listenerLock;
    std::map<IRecordAccessListen*, int> m_listeners;
    std::map<int, std::unique_ptr<LocalRecInfo>> m_pending;
};

} // namespace Wyn
