// Gives the hub the serial control keyboard.
#include "hub/ModuleRegistry.h"
#include "ui/RealMonitor/QNKBCommunicate.h"

namespace {
QObject* NewKeyboard(QWidget* parent, const Wyn::HubComponents&, const Wyn::ModuleArgs&)
{
    return new Wyn::QNKBCommunicate(parent);
}
} // namespace

void TolvaRegisterKeyboardModule()
{
    Wyn::RegisterHubModule(Wyn::MOD_KEYBOARD, &NewKeyboard);
}
