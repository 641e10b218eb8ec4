#include "components/DownUploadPic/CDownUploadPic.h"

#include "hub/ComponentResult.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoGeneral.h"
#include "sdk/Src/PavoCmdIds.h"

namespace Wyn {

CDownUploadPic::CDownUploadPic() : CGeneralComponent("picture transfer", &OnSdk, this) {}

CDownUploadPic::~CDownUploadPic()
{
    DetachComponent();
}

void CDownUploadPic::ForgetRequests()
{
    m_pending.clear();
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
        return COMP_NOT_INITIALISED;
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
    {
        std::lock_guard<std::mutex> lock(m_lock);
        auto it = m_pending.find(sequence);
        if (it == m_pending.end())
            return;
        operation = it->second;
        m_pending.erase(it);
    }
    m_listeners.Deliver([&](IDownUploadPicListener* l) { l->OnPicTransferResult(sequence, operation, result); });
}

int CDownUploadPic::OnSdk(int, Pavo::PavoCBMessage* msg, void* user)
{
    if (!msg || msg->nCmd != Pavo::PAVO_CMD_OPERATOR_FTP_FILE)
        return 0;
    auto* self = static_cast<CDownUploadPic*>(user);
    const int sequence = msg->nSequence, result = msg->nResult;
    self->m_link.Post([self, sequence, result] { self->Deliver(sequence, result); });
    return 0;
}

} // namespace Wyn
