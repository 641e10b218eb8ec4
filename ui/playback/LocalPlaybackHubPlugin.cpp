// Gives the hub the local-file playback module of the playback page; the hub
// hands it no components, so it plays only what a caller gives it later.
#include "hub/ModuleRegistry.h"
#include "ui/playback/QLocalPlayBackCtrl.h"

namespace {
QObject* CreateLocalPlayBackCtrl(QWidget* parent, const Wyn::HubComponents&, const Wyn::ModuleArgs&)
{
    auto* module = new Wyn::QLocalPlayBackCtrl(parent);
    module->InitCtrl();
    return module;
}
} // namespace

void TolvaRegisterLocalPlaybackModule()
{
    Wyn::RegisterHubModule(Wyn::MOD_LOCAL_PLAYBACK, &CreateLocalPlayBackCtrl);
}
