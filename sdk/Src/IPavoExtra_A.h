#pragma once
// Extra access function module (type 16): domains, client messages, stream sharing, talk log, menu tools, news.
#include "sdk/Src/IPavoFuncBase.h"

namespace Pavo {

class IPavoExtra_A : public IPavoFuncBase {
public:
};

} // namespace Pavo
