#pragma once
// The picture up/download component the hub creates; outcomes reach the
// listeners on the component's own thread.
#include <map>
#include <mutex>

#include "components/Common/CGeneralLink.h"
#include "components/Common/ListenerSet.h"
#include "components/DownUploadPic/IDownUploadPicComponent.h"
#include "hub/IHubComponent.h"

namespace Pavo {
class IPavoGeneral;
class PavoCBMessage;
} // namespace Pavo

namespace Wyn {

class CDownUploadPic : public IDownUploadPicComponent, public IHubComponent {
public:
    CDownUploadPic();
    ~CDownUploadPic() override;

    int Attach(const HubComponents& hub) override;
    void Detach() override;

    int Init(Pavo::IPavoEntity* entity) override;
    void DetachComponent() override;
    int AddListen(IDownUploadPicListener* listener) override;
    int DeleteListen(IDownUploadPicListener* listener) override;
    int UploadPic(const char* localPath, const char* remoteUrl, const char* user, const char* password) override;
    int DownloadPic(const char* remoteUrl, const char* localPath, const char* user, const char* password) override;

private:
    int Transfer(const char* localPath, const char* remoteUrl, const char* user, const char* password, int operation);
    void Deliver(int sequence, int result);
    static int OnSdk(int reserved, Pavo::PavoCBMessage* msg, void* user);

    std::mutex m_lock;
    Pavo::IPavoGeneral* m_general = nullptr;
    std::map<int, int> m_pending; // sequence -> operation
    ListenerSet<IDownUploadPicListener*> m_listeners;
    CGeneralLink m_link;
};

} // namespace Wyn
