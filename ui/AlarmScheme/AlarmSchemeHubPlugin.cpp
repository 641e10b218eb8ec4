// Gives the hub the alarm-scheme module; the hub hands it its components
// (WynData::CreateAlarmSchemeCtrl).
#include "components/TreeDataManager/ITreeDataMgrComponent.h"
#include "hub/ModuleRegistry.h"
#include "ui/AlarmScheme/QAlarmSchemeMainDlg.h"
#include "ui/AlarmScheme/SchemePages.h"

namespace {
Wyn::QAlarmSchemeMainDlg* CreateAlarmSchemeMainDlg(QWidget* parent, const Wyn::HubComponents& hub,
                                                   const Wyn::ModuleArgs&)
{
    auto* module = new Wyn::QAlarmSchemeMainDlg(parent, Wyn::DefaultSchemePages());
    module->SetTreeDataManager(hub.get<Wyn::ITreeDataMgrComponent>(Wyn::HUB_TREE_DATA));
    return module;
}
} // namespace

void TolvaRegisterAlarmSchemeModule()
{
    Wyn::HubModuleDescriptor d =
        Wyn::DescribeHubModule<&CreateAlarmSchemeMainDlg, Wyn::IModuleComponent, Wyn::IAlarmSchemeCtrl>(
            Wyn::MOD_ALARM_SCHEME, "QAlarmSchemeMainDlg");
    d.callType = 5;
    d.paged = d.listed = true;
    d.noWindowText = "-----Create QAlarmSchemeMainDlg faild!";
    Wyn::RegisterHubModule(d);
}
