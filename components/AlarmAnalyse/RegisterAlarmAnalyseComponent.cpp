// The alarm-analysis component joins the hub.
// The hub's slot is its holder: the hub creates it at Init and deletes it at UnInit.
#include "components/AlarmAnalyse/CAlarmAnalyse.h"

namespace {

Wyn::IHubComponent* NewAlarmAnalyse()
{
    return new Wyn::CAlarmAnalyse();
}

} // namespace

void RegisterAlarmAnalyseComponent()
{
    Wyn::RegisterHubComponent(Wyn::HUB_ALARM_ANALYSE, &NewAlarmAnalyse);
}
