// The alarm-analysis component joins the hub.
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
