#pragma once
// Video-device registration function module (type 14).
#include "sdk/Src/IPavoFuncBase.h"

namespace Pavo {

class IPavoSnvd : public IPavoFuncBase {
public:
    virtual int RegisterToCms(const char* serverAddr, int serverPort, int peerId) = 0;
};

} // namespace Pavo
