// Gives the control's SDK entity its central server client and function modules.
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/TransitModule.h"
#include "sdk/Src/PavoFuncModules.h"

void TolvaRegisterSdkModules()
{
    Pavo::RegisterFuncModules();
    Pavo::RegisterCmsModule();
    Pavo::RegisterTransitModule();
}
