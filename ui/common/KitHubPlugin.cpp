// Gives the hub the kit's notice pop-up.
#include "hub/ModuleRegistry.h"
#include "ui/common/QNotifyDlg.h"

namespace {
QObject* NewNotice(QWidget* parent, const Wyn::HubComponents&, const Wyn::ModuleArgs&)
{
    return new Wyn::QNotifyDlg(parent);
}
} // namespace

void TolvaRegisterKitModules()
{
    Wyn::RegisterHubModule(Wyn::MOD_NOTICE, &NewNotice);
}
