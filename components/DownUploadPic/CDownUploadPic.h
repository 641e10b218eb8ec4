#pragma once
// The picture up/download component the hub creates; outcomes reach the
// listeners on the component's own thread.
#include <map>

#include "components/Common/CGeneralComponent.h"
#include "components/DownUploadPic/IDownUploadPicComponent.h"

namespace Pavo {
class PavoCBMessage;
}

namespace Wyn {

class CDownUploadPic : public CGeneralComponent<IDownUploadPicComponent, IDownUploadPicListener> {
public:
    CDownUploadPic();
    ~CDownUploadPic() override;

    int UploadPic(const char* localPath, const char* remoteUrl, const char* user, const char* password) override;
    int DownloadPic(const char* remoteUrl, const char* localPath, const char* user, const char* password) override;

private:
    void ForgetRequests() override;
    int Transfer(const char* localPath, const char* remoteUrl, const char* user, const char* password, int operation);
    void Deliver(int sequence, int result);
    static int OnSdk(int reserved, Pavo::PavoCBMessage* msg, void* user);

    std::map<int, int> m_pending; // sequence -> operation
};

} // namespace Wyn
