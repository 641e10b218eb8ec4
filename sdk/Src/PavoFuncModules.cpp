#include "sdk/Src/PavoFuncModules.h"
#include "sdk/Src/PavoAlarm.h"
#include "sdk/Src/PavoAlarmBusiness.h"
#include "sdk/Src/PavoBay.h"
#include "sdk/Src/PavoCall.h"
#include "sdk/Src/PavoDiagnose.h"
#include "sdk/Src/PavoExtra_A.h"
#include "sdk/Src/PavoExtra_M.h"
#include "sdk/Src/PavoGbt28181.h"
#include "sdk/Src/PavoGeneral.h"
#include "sdk/Src/PavoIntelligent.h"
#include "sdk/Src/PavoIvspcStat.h"
#include "sdk/Src/PavoPec.h"
#include "sdk/Src/PavoPlayback.h"
#include "sdk/Src/PavoPowerEnergy.h"
#include "sdk/Src/PavoPrison.h"
#include "sdk/Src/PavoPtz.h"
#include "sdk/Src/PavoReal.h"
#include "sdk/Src/PavoRegistry.h"
#include "sdk/Src/PavoServerInfo.h"
#include "sdk/Src/PavoSnvd.h"
#include "sdk/Src/PavoTalk.h"
#include "sdk/Src/PavoTvWall.h"
#include <new>

namespace Pavo {

namespace {

template <class T>
IPavoFuncBase* NewFunc(PavoEntityImpl* entity)
{
    return new (std::nothrow) T(entity);
}

} // namespace

void RegisterFuncModules()
{
    RegisterFuncModule(PAVO_FUNC_GENERAL, &NewFunc<PavoGeneral>);
    RegisterFuncModule(PAVO_FUNC_REAL, &NewFunc<PavoReal>);
    RegisterFuncModule(PAVO_FUNC_PTZ, &NewFunc<PavoPtz>);
    RegisterFuncModule(PAVO_FUNC_PLAYBACK, &NewFunc<PavoPlayback>);
    RegisterFuncModule(PAVO_FUNC_TALK, &NewFunc<PavoTalk>);
    RegisterFuncModule(PAVO_FUNC_INTELLIGENT, &NewFunc<PavoIntelligent>);
    RegisterFuncModule(PAVO_FUNC_ALARM, &NewFunc<PavoAlarm>);
    RegisterFuncModule(PAVO_FUNC_BAY, &NewFunc<PavoBay>);
    RegisterFuncModule(PAVO_FUNC_TVWALL, &NewFunc<PavoTvWall>);
    RegisterFuncModule(PAVO_FUNC_EXTRA_M, &NewFunc<PavoExtra_M>);
    RegisterFuncModule(PAVO_FUNC_PEC, &NewFunc<PavoPec>);
    RegisterFuncModule(PAVO_FUNC_GBT28181, &NewFunc<PavoGbt28181>);
    RegisterFuncModule(PAVO_FUNC_SERVER_INFO, &NewFunc<PavoServerInfo>);
    RegisterFuncModule(PAVO_FUNC_SNVD, &NewFunc<PavoSnvd>);
    RegisterFuncModule(PAVO_FUNC_PRISON, &NewFunc<PavoPrison>);
    RegisterFuncModule(PAVO_FUNC_EXTRA_A, &NewFunc<PavoExtra_A>);
    RegisterFuncModule(PAVO_FUNC_ALARM_BUSINESS, &NewFunc<PavoAlarmBusiness>);
    RegisterFuncModule(PAVO_FUNC_DIAGNOSE, &NewFunc<PavoDiagnose>);
    RegisterFuncModule(PAVO_FUNC_IVSPC_STAT, &NewFunc<PavoIvspcStat>);
    RegisterFuncModule(PAVO_FUNC_POWER_ENERGY, &NewFunc<PavoPowerEnergy>);
    RegisterFuncModule(PAVO_FUNC_CALL, &NewFunc<PavoCall>);
}

} // namespace Pavo
