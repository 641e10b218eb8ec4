#pragma once
// The extra module ("extra"): vehicle areas and device-area relations kept in
// a local cache filled from the central server's answers, local area edits
// turned into the servers' XML bodies, device OSD and configuration texts
// sent through the server manager, and remote snapshots stored as files.
#include "qbx/DMutex.h"
#include "sdk/Src/PavoLoginState.h"
#include "sdk/Src/PavoModule.h"
#include "sdk/toolkit/XMLArea.h"
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Pavo {

class ExtraModule : public PavoModule, public IPavoAreaStore {
public:
    static const int kAreaBodySize = 8192;
    static const int kRelationBytesPerDevice = 1024;

    explicit ExtraModule(PavoEntityImpl* entity);
    const char* GetObjInfo() const override { return "ExtraModule"; }

    int Start() override;
    void Stop() override;

    // Direct operations, any thread.
    void SetPendingArea(const PavoToolKit::AreaInfo& area, const std::string* deviceIds, int count);
    void SetPendingAreaInfo(const PavoToolKit::AreaInfo& area);
    PavoToolKit::AreaMap GetAreas();
    PavoToolKit::DeviceAreaMap GetDeviceAreaRelations();
    int GetArea(const std::string& areaId, PavoToolKit::AreaInfo& out);
    int GetDeviceAreaCount(const std::string& deviceId);
    bool HasAreaName(const std::string& name);

    // The extra function module's view of the cache.
    bool UseAreas(const std::function<void(PavoToolKit::XMLArea&)>& use) override;
    void SetPendingArea(const PavoCBMessage* request, const PavoToolKit::AreaInfo& area) override;
    void SetPendingDevices(const PavoCBMessage* request, const std::vector<std::string>& deviceIds) override;

    // Tests: the area requests that wait for their answer or were told a time-out.
    size_t PendingAreaCount();
    // Tests: the local time of snapshot file names.
    void SetClock(std::function<time_t()> clock) { m_clock = std::move(clock); }
    std::string PictureFolder();
    // A snapshot file name: folder, channel (cleaned of path characters),
    // number + 1 and the local time; "" when the folder is empty.
    static std::string SnapFileName(const std::string& folder, const std::string& channel, int number,
                                    const struct tm& when);

protected:
    ~ExtraModule() override;
    int DealWithOneRequest(PavoMessage* msg) override;
    int DealWithOneResponse(PavoMessage* msg) override;
    int DealWithOneNotify(PavoMessage* msg) override;
    void OnMessage(qbx::DMessage* msg) override;

private:
    int ToCms(PavoMessage* msg);
    int ToServerMgr(PavoMessage* msg);
    int FillAreaRequest(PavoMessage* msg);
    int BuildRelations(PavoMessage* msg);
    int BuildDeviceBody(PavoMessage* msg);
    int OnTextAnswer(PavoMessage* msg);
    void OnAreaAdded(PavoMessage* msg);
    void OnAreaDeleted(PavoMessage* msg);
    void OnAreaModified(PavoMessage* msg);
    void UploadRelations();
    int OnSnapshot(PavoMessage* msg);

    std::unique_ptr<PavoToolKit::XMLArea> m_areas;
    struct PendingArea {
        PavoToolKit::AreaInfo area;
        std::vector<std::string> devices;
        int64_t tick = 0; // monotonic ms when set, or when it timed out
        // Known once the request reached the module: its caller can be told a time-out.
        int cmd = 0;
        int sequence = -1;
        bool timedOut = false; // the caller was told; a late answer is dropped
    };
    // The pending area of request (the one set without a request when it has none).
    PendingArea& PendingOf(const PavoCBMessage* request);
    // Drops the pending areas older than windowMs whose answer never came; the
    // caller of one that reached the module is answered PAVO_RET_REQUEST_TIMEOUT.
    void ExpirePending(int64_t windowMs);
    // True (the entry dropped) when the answer comes after its caller was told a time-out.
    bool AnswerTooLate(const PavoCBMessage* record);
    qbx::DMutex m_mutex; // the cache, the pending areas, the folder
    PendingArea m_pending;
    std::map<const PavoCBMessage*, PendingArea> m_pendingByRequest;
    std::string m_pictureFolder;
    std::function<time_t()> m_clock;
};

// Gives the entity its extra module.
void RegisterExtraModule();

} // namespace Pavo
