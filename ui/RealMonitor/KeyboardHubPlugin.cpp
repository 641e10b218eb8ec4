// Gives the hub the serial control keyboard.
#include "hub/ModuleRegistry.h"
#include "ui/RealMonitor/QNKBCommunicate.h"

namespace {
Wyn::QNKBCommunicate* NewKeyboard(QWidget* parent, const Wyn::HubComponents&, const Wyn::ModuleArgs&)
{
    return new Wyn::QNKBCommunicate(parent);
}
} // namespace

void TolvaRegisterKeyboardModule()
{
    Wyn::HubModuleDescriptor d =
        Wyn::DescribeHubModule<&NewKeyboard, Wyn::INkbCommunicate>(Wyn::MOD_KEYBOARD, "QNKBCommunicate");
    Wyn::RegisterHubModule(d);
}
