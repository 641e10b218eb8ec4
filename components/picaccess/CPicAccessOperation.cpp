#include "components/picaccess/CPicAccessOperation.h"

#include "components/picaccess/CPicAccess.h"
#include "components/picaccess/IDBHandler.h"

namespace Wyn {

CPicAccessOperation::CPicAccessOperation() : m_pEngine(new CPicAccess) {}

CPicAccessOperation::~CPicAccessOperation()
{
    // The engine's timer holds a reference of it until UnInit.
    m_pEngine->UnInit();
    m_pEngine->release();
}

int CPicAccessOperation::Attach(const HubComponents& hub)
{
    if (auto* render = hub.get<IRenderComponent>(HUB_RENDER))
        Init(render, hub.serverAddress);
    return 0;
}

int CPicAccessOperation::Init(IRenderComponent* render, const char* dbName)
{
    return m_pEngine->Init(render, dbName);
}

int CPicAccessOperation::SetDBHandler(IDBHandler* db)
{
    m_pEngine->SetDBHandler(db);
    return 0;
}

int CPicAccessOperation::SetFileSave(IFileSave* fileSave)
{
    m_pEngine->SetFileSave(fileSave);
    return 0;
}

int CPicAccessOperation::SetPicPath(const char* folder)
{
    return m_pEngine->SetPicPath(folder);
}

int CPicAccessOperation::SetPicCapture(IPicCapture* capture)
{
    m_pEngine->SetPicCapture(capture);
    return 0;
}

int CPicAccessOperation::SetListener(IPicAccessListener* listener)
{
    return listener ? 0 : -1;
}

int CPicAccessOperation::SetMultiCaptureParam(int intervalMs, int count)
{
    return m_pEngine->SetMultiCaptureParam(intervalMs, count);
}

int CPicAccessOperation::CaptureSingle(IPicAccessListener* listener, int port, int type)
{
    return m_pEngine->CaptureSingle(listener, port, type);
}

int CPicAccessOperation::CaptureMulti(IPicAccessListener* listener, int port, int type, const char* deptId,
                                      const char* devId, const char* chnlId, const char* devName, const char* chnlName)
{
    return m_pEngine->CaptureMulti(listener, port, type, deptId, devId, chnlId, devName, chnlName);
}

int CPicAccessOperation::PicSaveAs(const char* buffer, int length, int type, const char* folder, const char* name)
{
    return m_pEngine->PicSaveAs(buffer, length, type, folder, name);
}

int CPicAccessOperation::AddPicInfo(int, int, const PicCaptureInfo* row)
{
    return m_pEngine->AddPicInfo(row);
}

int CPicAccessOperation::QueryPicInfo(const PicQueryCondition* condition, PicCaptureInfoSet* out)
{
    return m_pEngine->DB() ? m_pEngine->DB()->QueryPicInfo(condition, out) : -1;
}

int CPicAccessOperation::GetPicInfo(int nID, PicCaptureInfo* out)
{
    return m_pEngine->DB() ? m_pEngine->DB()->GetPicInfo(nID, out) : -1;
}

int CPicAccessOperation::UpdatePicInfo(const PicCaptureInfo* row)
{
    return m_pEngine->DB() ? m_pEngine->DB()->UpdatePicInfo(row) : -1;
}

int CPicAccessOperation::DeletePicInfo(int nID)
{
    return m_pEngine->DB() && m_pEngine->DB()->DeletePicInfo(nID) >= 0 ? 0 : -1;
}

int CPicAccessOperation::UnInit()
{
    return m_pEngine->UnInit();
}

int CPicAccessOperation::GetPicSize(int port, int* width, int* height)
{
    return m_pEngine->GetPicSize(port, width, height);
}

int CPicAccessOperation::StopMultiCapture()
{
    return m_pEngine->StopMultiCapture();
}

int CPicAccessOperation::GetLastMultiCapture(MultiCapSummary* out)
{
    return m_pEngine->GetLastMultiCapture(out);
}

std::string CPicAccessOperation::TakeDamagedCatalogue()
{
    IDBHandler* db = m_pEngine->DB();
    return db ? db->TakeDamagedCopy() : std::string();
}

} // namespace Wyn
