// The alarm-analysis component joins the hub through its holder: the hub
// keeps the holder from Init to UnInit, and the holder owns the engine.
#include "components/AlarmAnalyse/CAlarmAnalyse.h"

namespace {

Wyn::IHubComponentHolder* NewAlarmAnalyseHolder()
{
    return new Wyn::CAlarmAnalyseInstance();
}

} // namespace

void RegisterAlarmAnalyseComponent()
{
    Wyn::RegisterHubComponentHolder(Wyn::HUB_ALARM_ANALYSE, &NewAlarmAnalyseHolder);
}
