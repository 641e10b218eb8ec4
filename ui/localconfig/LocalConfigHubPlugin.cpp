// Gives the hub the local settings module.
#include "hub/ModuleRegistry.h"
#include "ui/localconfig/QLocalConfigCtrl.h"

namespace {
Wyn::QLocalConfigCtrl* CreateLocalConfigCtrl(QWidget* parent, const Wyn::HubComponents&, const Wyn::ModuleArgs&)
{
    return new Wyn::QLocalConfigCtrl(parent);
}
} // namespace

void TolvaRegisterLocalConfigModule()
{
    Wyn::HubModuleDescriptor d =
        Wyn::DescribeHubModule<&CreateLocalConfigCtrl, Wyn::IModuleComponent, Wyn::ILocalConfig>(Wyn::MOD_LOCAL_CONFIG,
                                                                                                 "QLocalConfigCtrl");
    d.callType = 16;
    d.paged = d.listed = true;
    d.noWindowText = "-----Create QLocalConfigCtrl faild!";
    Wyn::RegisterHubModule(d);
}
