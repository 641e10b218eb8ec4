// Gives the control's SDK entity its server client and function modules.
#include "sdk/Module/CFtpClientCommMdl.h"
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/ExtraModule.h"
#include "sdk/Module/PCSClientMdl.h"
#include "sdk/Module/SCSClientMdl.h"
#include "sdk/Module/ServerMgrMdl.h"
#include "sdk/Module/TransitModule.h"
#include "sdk/Src/PavoFuncModules.h"

void TolvaRegisterSdkModules()
{
    Pavo::RegisterFuncModules();
    Pavo::RegisterCmsModule();
    Pavo::RegisterServerMgrModule();
    Pavo::RegisterFtpModule();
    Pavo::RegisterTransitModule();
    Pavo::RegisterPcsModule();
    Pavo::RegisterScsModule();
    Pavo::RegisterExtraModule();
}
