#pragma once
// Engine of the picture-access component: single pictures for listeners and
// continuous captures that save and catalogue each picture themselves.
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "components/picaccess/IPicAccessComponent.h"
#include "components/Render/IRenderComponent.h"
#include "qbx/DTimerMgr.h"

namespace Wyn {

class CPicAccess : public qbx::DTimerHandler {
public:
    CPicAccess();

    int Init(IRenderComponent* render, const char* dbName);
    void SetDBHandler(IDBHandler* db) { m_pDB = db; }
    void SetFileSave(IFileSave* fileSave) { m_pFileSave = fileSave; }
    void SetPicCapture(IPicCapture* capture) { m_pCapture = capture; }
    int SetPicPath(const char* folder);
    int SetMultiCaptureParam(int intervalMs, int count);
    int CaptureSingle(IPicAccessListener* listener, int port, int type);
    int CaptureMulti(IPicAccessListener* listener, int port, int type, const char* deptId, const char* devId,
                     const char* chnlId, const char* devName, const char* chnlName);
    int PicSaveAs(const char* buffer, int length, int type, const char* folder, const char* name);
    int AddPicInfo(const PicCaptureInfo* row);
    IDBHandler* DB() const { return m_pDB; }
    int UnInit();
    int GetPicSize(int port, int* width, int* height);
    int StopMultiCapture();
    int GetLastMultiCapture(MultiCapSummary* out);
    std::string PicPath();

    void OnTimer(int timerId) override;
    // The renderer's result callback (user: the engine).
    static int OnPicBufCallback(int reserved, RenderMsg* msg, void* user);
    int OnDealWithCapResponse(int seq, const GetPicBufMsg* msg);

protected:
    ~CPicAccess() override;

private:
    struct CapPicBuffer {
        int capacity = 0;
        int written = 0;
        int type = 0;
        std::vector<uint8_t> buffer;
    };
    struct MultiCapTask {
        IPicAccessListener* listener = nullptr;
        int port = 0;
        int type = 0;
        std::string deptId, devId, chnlId, devName, chnlName;
    };

    void CapNextPic(int index);
    // index of the capture holding seq (-1 when none); last: seq is its final picture.
    int FindSeqInMultiCap(int seq, bool* last);
    int SavePic(const PicCapRetInfo& result, int index, std::string* path);
    void FinishMultiCapture(int index);
    void ApplyParked();
    // Pauses the tick timer, outside the capture lock; a capture started meanwhile keeps it.
    void PauseTimerUnlessCapturing();

    IPicCapture* m_pCapture = nullptr;
    IFileSave* m_pFileSave = nullptr;
    IDBHandler* m_pDB = nullptr;
    IRenderComponent* m_pRender = nullptr;

    std::mutex m_paramLock;
    int m_nInterval = 2000;
    int m_nCount = 3;
    int m_nParkedInterval = -1;
    int m_nParkedCount = -1;
    std::string m_strFolder;
    std::string m_strParkedFolder;

    // Requests by sequence number, held from the request to its registration.
    std::mutex m_reqLock;
    std::map<int, CapPicBuffer> m_buffers;
    std::map<int, IPicAccessListener*> m_listeners;

    // Continuous captures by index.
    std::recursive_mutex m_capLock;
    std::map<int, MultiCapTask> m_tasks;
    std::map<int, std::vector<int>> m_seqLists;
    std::map<int, int> m_elapsed;
    std::map<int, int> m_requested;
    std::map<int, bool> m_outcome;
    int m_nCounter = 0;
    std::atomic<bool> m_bRunning{false};
    MultiCapSummary m_summary;

    qbx::DTimerMgr m_timerMgr;
    int m_nTimer = -1;
};

} // namespace Wyn
