#pragma once
// General function module (type 1): session, organisation, configuration, rights, users and files.
#include "sdk/Src/IPavoFuncBase.h"

namespace Pavo {

class IPavoGeneral : public IPavoFuncBase {
public:
};

} // namespace Pavo
