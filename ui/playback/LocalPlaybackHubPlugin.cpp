// Gives the hub the local-file playback module of the playback page; the hub
// hands it no components, so it plays only what a caller gives it later.
#include "hub/ModuleRegistry.h"
#include "ui/playback/QLocalPlayBackCtrl.h"

namespace {
Wyn::QLocalPlayBackCtrl* CreateLocalPlayBackCtrl(QWidget* parent, const Wyn::HubComponents&, const Wyn::ModuleArgs&)
{
    auto* module = new Wyn::QLocalPlayBackCtrl(parent);
    module->InitCtrl();
    return module;
}
} // namespace

void TolvaRegisterLocalPlaybackModule()
{
    Wyn::HubModuleDescriptor d = Wyn::DescribeHubModule<&CreateLocalPlayBackCtrl, Wyn::ILocalPlayback>(
        Wyn::MOD_LOCAL_PLAYBACK, "QLocalPlayBackCtrl");
    d.paged = true;
    d.noWindowText = "-----Create QLocalPlayBackCtrl faild!";
    Wyn::RegisterHubModule(d);
}
