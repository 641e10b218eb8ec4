#pragma once
// The picture-access component as callers and the hub see it: every call goes
// to the engine.
#include "components/picaccess/IPicAccessComponent.h"
#include "hub/IHubComponent.h"

namespace Wyn {

class CPicAccess;

class CPicAccessOperation : public IPicAccessComponent, public IHubComponent {
public:
    CPicAccessOperation();
    ~CPicAccessOperation() override;

    int Init(IRenderComponent* render, const char* dbName) override;
    int SetDBHandler(IDBHandler* db) override;
    int SetFileSave(IFileSave* fileSave) override;
    int SetPicPath(const char* folder) override;
    int SetPicCapture(IPicCapture* capture) override;
    int SetListener(IPicAccessListener* listener) override;
    int SetMultiCaptureParam(int intervalMs, int count) override;
    int CaptureSingle(IPicAccessListener* listener, int port, int type) override;
    int CaptureMulti(IPicAccessListener* listener, int port, int type, const char* deptId, const char* devId,
                     const char* chnlId, const char* devName, const char* chnlName) override;
    int PicSaveAs(const char* buffer, int length, int type, const char* folder, const char* name) override;
    int AddPicInfo(int, int, const PicCaptureInfo* row) override;
    int QueryPicInfo(const PicQueryCondition* condition, PicCaptureInfoSet* out) override;
    int GetPicInfo(int nID, PicCaptureInfo* out) override;
    int UpdatePicInfo(const PicCaptureInfo* row) override;
    int DeletePicInfo(int nID) override;
    int UnInit() override;
    int GetPicSize(int port, int* width, int* height) override;
    int StopMultiCapture() override;
    int GetLastMultiCapture(MultiCapSummary* out) override;
    std::string TakeDamagedCatalogue() override;

    // The hub: Init with the renderer and the server address; Detach: UnInit.
    int Attach(const HubComponents& hub) override;
    void Detach() override { UnInit(); }

private:
    CPicAccess* m_pEngine = nullptr;
};

} // namespace Wyn
