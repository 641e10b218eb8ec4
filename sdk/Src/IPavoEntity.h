#pragma once
// The SDK entity: root object of the platform SDK, created by the factory.
#include "sdk/Src/IPavoFuncBase.h"
#include <cstdint>

namespace Pavo {

class IPavoEntity {
public:
    virtual int32_t Init() = 0;
    virtual int32_t UnInit() = 0;
    // Function module of the type (created on first request); null for a type
    // outside the table or one whose module is not registered.
    virtual IPavoFuncBase* GetFuncMdl(int32_t type) = 0;
    virtual int32_t SetInitOptions(int32_t a, int32_t b, int32_t c, int32_t d) = 0;
    virtual void SetIgnoreOrgChange(bool ignore) = 0;
    virtual int32_t SetDevInfoCompress(int32_t compress) = 0;
    // Whether the central server client may send the password in clear text
    // when the server refuses the digest login (off by default).
    virtual void SetPlainLoginAllowed(bool allowed) = 0;
    virtual int32_t GetSequence() = 0;
    virtual ~IPavoEntity() = default;
};

namespace PavoFactory {
// New entity (null when it cannot be allocated); initialises the base library.
IPavoEntity* CreateSDKEntity(int mode);
// Destroys an entity made by CreateSDKEntity and returns 0 (also for null);
// -1 for a pointer that is not a live entity (released already).
int ReleaseSDKEntity(IPavoEntity* entity);
} // namespace PavoFactory

} // namespace Pavo
