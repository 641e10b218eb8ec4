// Gives the hub the kit's notice pop-up.
#include "hub/ModuleRegistry.h"
#include "ui/common/QNotifyDlg.h"

namespace {
Wyn::QNotifyDlg* NewNotice(QWidget* parent, const Wyn::HubComponents&, const Wyn::ModuleArgs&)
{
    return new Wyn::QNotifyDlg(parent);
}
} // namespace

void TolvaRegisterKitModules()
{
    Wyn::HubModuleDescriptor d = Wyn::DescribeHubModule<&NewNotice, Wyn::INotice>(Wyn::MOD_NOTICE, "QNotifyDlg");
    Wyn::RegisterHubModule(d);
}
