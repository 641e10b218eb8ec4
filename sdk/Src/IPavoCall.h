#pragma once
// Intercom call function module (type 50).
#include "sdk/Src/IPavoFuncBase.h"

namespace Pavo {

class IPavoCall : public IPavoFuncBase {
public:
};

} // namespace Pavo
