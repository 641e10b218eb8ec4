#pragma once
// Registration points of the SDK entity's modules.
//
// The entity creates its server modules (central server client, server
// manager, transit, FTP, picture server, extra, second central server client,
// call server, and any per-server module a server manager asks for) and its
// function modules (types 1 to 20 and 50) through the creators registered
// here. A library that provides a module registers its creator once, before
// entities are created, from an explicit registration function of its own
// that the program (or the test) calls, for example:
//
//     namespace Pavo {
//     static PavoModule* NewCms(PavoEntityImpl* e) { return new CMSClientMdl(e); }
//     void RegisterCmsModule() { RegisterServerModule(PAVO_MDL_CMS, &NewCms); }
//     }
//
//     static IPavoFuncBase* NewGeneral(PavoEntityImpl* e) { return new PavoGeneral(e); }
//     RegisterFuncModule(PAVO_FUNC_GENERAL, &NewGeneral);
//
// A server-module creator returns a new module holding one reference, which
// the entity takes over; a function-module creator returns a new object that
// the entity deletes. Registering again replaces the creator; registering null
// removes it. A type without a creator gives no module: the entity logs it and
// carries on (GetFuncMdl answers null, messages to a missing server module
// are refused by SendTo with -1).
#include "sdk/Src/IPavoFuncBase.h"

namespace Pavo {

class PavoEntityImpl;
class PavoModule;

typedef PavoModule* (*ServerModuleCreator)(PavoEntityImpl* entity);
typedef IPavoFuncBase* (*FuncModuleCreator)(PavoEntityImpl* entity);

// moduleType: PavoModuleType 1..12 except 0 (the callback module is the core's own).
// 0, or -1 for a type outside 1..12.
int RegisterServerModule(int moduleType, ServerModuleCreator creator);
ServerModuleCreator FindServerModule(int moduleType);

// type: a function-module type (pavo_func_mdl_e). 0, or -1 for another number.
int RegisterFuncModule(int type, FuncModuleCreator creator);
FuncModuleCreator FindFuncModule(int type);

// What is released when the last entity of the process is destroyed (the
// transport's packet pools); a later user of a pool makes a new one.
// Registering null removes it.
typedef void (*LastEntityRelease)();
void RegisterLastEntityRelease(LastEntityRelease release);
LastEntityRelease FindLastEntityRelease();

// True for the 21 function-module types.
bool IsFuncModuleType(int type);

} // namespace Pavo
