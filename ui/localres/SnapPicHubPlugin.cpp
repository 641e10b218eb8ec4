// Gives the hub the snapshot manager, wired to the picture access component.
#include <QWidget>

#include "components/DownUploadPic/IDownUploadPicComponent.h"
#include "components/Login/IClientInitComponent.h"
#include "components/Render/IRenderComponent.h"
#include "components/picaccess/IPicAccessComponent.h"
#include "hub/ModuleRegistry.h"
#include "ui/localres/QSnapPic.h"

namespace {
Wyn::QSnapPic* NewSnapPic(QWidget* parent, const Wyn::HubComponents& hub, const Wyn::ModuleArgs&)
{
    using namespace Wyn;
    auto* snap = new QSnapPic(parent);
    auto* render = hub.get<IRenderComponent>(HUB_RENDER);
    auto* login = hub.get<IClientInitComponent>(HUB_LOGIN);
    auto* pictures = hub.get<IPicAccessComponent>(HUB_PIC_ACCESS);
    if (render && login && pictures) {
        snap->SetPicAccessComponent(pictures);
        snap->SetRenderComponent(render);
        snap->InitPicAccess(login);
        snap->SetPicTransferComponent(hub.get<IDownUploadPicComponent>(HUB_PIC_TRANSFER));
        snap->SetUploadVisible(false);
    }
    return snap;
}
} // namespace

void TolvaRegisterSnapPicModule()
{
    Wyn::HubModuleDescriptor d = Wyn::DescribeHubModule<&NewSnapPic, Wyn::ISnapPic>(Wyn::MOD_SNAP_PIC, "QSnapPic");
    Wyn::RegisterHubModule(d);
}
