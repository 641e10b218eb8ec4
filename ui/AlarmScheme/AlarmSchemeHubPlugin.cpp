// Gives the hub the alarm-scheme module; the hub hands it its components
// (WynData::CreateAlarmSchemeCtrl).
#include "hub/ModuleRegistry.h"
#include "ui/AlarmScheme/QAlarmSchemeMainDlg.h"
#include "ui/AlarmScheme/SchemePages.h"

namespace {
QObject* CreateAlarmSchemeMainDlg(QWidget* parent, const Wyn::HubComponents&, const Wyn::ModuleArgs&)
{
    return new Wyn::QAlarmSchemeMainDlg(parent, Wyn::DefaultSchemePages());
}
} // namespace

void TolvaRegisterAlarmSchemeModule()
{
    Wyn::RegisterHubModule(Wyn::MOD_ALARM_SCHEME, &CreateAlarmSchemeMainDlg);
}
