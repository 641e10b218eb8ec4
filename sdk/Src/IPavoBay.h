#pragma once
// Bay (checkpoint pictures and traffic) function module (type 8).
#include "sdk/Src/IPavoFuncBase.h"

namespace Pavo {

class IPavoBay : public IPavoFuncBase {
public:
};

} // namespace Pavo
