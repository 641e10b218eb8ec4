// Gives the hub the local settings module.
#include "hub/ModuleRegistry.h"
#include "ui/localconfig/QLocalConfigCtrl.h"

namespace {
QObject* CreateLocalConfigCtrl(QWidget* parent, const Wyn::HubComponents&, const Wyn::ModuleArgs&)
{
    return new Wyn::QLocalConfigCtrl(parent);
}
} // namespace

void TolvaRegisterLocalConfigModule()
{
    Wyn::RegisterHubModule(Wyn::MOD_LOCAL_CONFIG, &CreateLocalConfigCtrl);
}
