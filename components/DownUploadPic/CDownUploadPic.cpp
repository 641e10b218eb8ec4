#include "components/DownUploadPic/CDownUploadPic.h"

#include <algorithm>

#include "hub/ComponentResult.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/IPavoGeneral.h"
#include "sdk/Src/PavoCmdIds.h"

namespace Wyn {

namespace {
const int kNotInitialised = -7700;
}

CDownUploadPic::CDownUploadPic() : m_thread("picture transfer") {}

CDownUploadPic::~CDownUploadPic()
{
    DetachComponent();
}

int CDownUploadPic::Attach(const HubComponents& hub)
{
    return Init(hub.entity);
}

void CDownUploadPic::Detach()
{
    DetachComponent();
}

int CDownUploadPic::Init(Pavo::IPavoEntity* entity)
{
    Pavo::IPavoGeneral* general =
        entity ? dynamic_cast<Pavo::IPavoGeneral*>(entity->GetFuncModule(Pavo::PAVO_FUNC_GENERAL)) : nullptr;
    if (!general) {
        QBX_ERROR("picture transfer", "Init: no general module");
        return -1;
    }
    if (!m_thread.IsRunning() && m_thread.Start() != 0)
        return -1;
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_general == general)
        return 0;
    if (m_general)
        m_general->DelCallbackInfo(&CDownUploadPic::OnSdk, this);
    m_general = general;
    m_general->AddCallbackInfo(&CDownUploadPic::OnSdk, this);
    return 0;
}

void CDownUploadPic::DetachComponent()
{
    Pavo::IPavoGeneral* general;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        general = m_general;
        m_general = nullptr;
        m_pending.clear();
        m_listeners.clear();
    }
    if (general)
        general->DelCallbackInfo(&CDownUploadPic::OnSdk, this);
    m_thread.Stop();
}

int CDownUploadPic::AddListen(IDownUploadPicListener* listener)
{
    if (!listener)
        return COMP_BAD_ARGUMENT;
    std::lock_guard<std::mutex> lock(m_lock);
    if (std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
    return 0;
}

int CDownUploadPic::DeleteListen(IDownUploadPicListener* listener)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
        if (it == m_listeners.end())
            return COMP_BAD_ARGUMENT;
        m_listeners.erase(it);
    }
    // A delivery under way finishes before the listener may go.
    if (!m_thread.OnThread())
        std::lock_guard<std::mutex> delivering(m_deliver);
    return 0;
}

int CDownUploadPic::UploadPic(const char* localPath, const char* remoteUrl, const char* user, const char* password)
{
    return Transfer(localPath, remoteUrl, user, password, PIC_TRANSFER_UPLOAD);
}

int CDownUploadPic::DownloadPic(const char* remoteUrl, const char* localPath, const char* user, const char* password)
{
    return Transfer(localPath, remoteUrl, user, password, PIC_TRANSFER_DOWNLOAD);
}

int CDownUploadPic::Transfer(const char* localPath, const char* remoteUrl, const char* user, const char* password,
                             int operation)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_general)
        return kNotInitialised;
    if (!localPath || !*localPath || !remoteUrl || !*remoteUrl || !user || !password)
        return COMP_BAD_ARGUMENT;
    const int sequence = m_general->OperatorFtpFile(localPath, remoteUrl, user, password, operation);
    if (sequence < 0) {
        QBX_ERROR("picture transfer", "operation %d of %s not sent (%d)", operation, localPath, sequence);
        return sequence;
    }
    m_pending[sequence] = operation;
    return sequence;
}

void CDownUploadPic::Deliver(int sequence, int result)
{
    int operation;
    std::vector<IDownUploadPicListener*> to;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        auto it = m_pending.find(sequence);
        if (it == m_pending.end())
            return;
        operation = it->second;
        m_pending.erase(it);
        to = m_listeners;
    }
    std::lock_guard<std::mutex> delivering(m_deliver);
    for (IDownUploadPicListener* l : to) {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            if (std::find(m_listeners.begin(), m_listeners.end(), l) == m_listeners.end())
                continue;
        }
        l->OnPicTransferResult(sequence, operation, result);
    }
}

int CDownUploadPic::OnSdk(int, Pavo::PavoCBMessage* msg, void* user)
{
    if (!msg || msg->nCmd != Pavo::PAVO_CMD_OPERATOR_FTP_FILE)
        return 0;
    auto* self = static_cast<CDownUploadPic*>(user);
    const int sequence = msg->nSequence, result = msg->nResult;
    self->m_thread.Post([self, sequence, result] { self->Deliver(sequence, result); });
    return 0;
}

} // namespace Wyn
