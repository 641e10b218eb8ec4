#pragma once
// Small pieces every answer of the simulator is written with.
#include <cstdint>
#include <string>

#include "protocol/UrlHelper.h"

class CFLMessage;
class CFLMessageResponse;

namespace tolvasim {

// Response objects of the factory die on their one release.
struct Owned {
    explicit Owned(CFLMessageResponse* r) : p(r) {}
    ~Owned();
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    CFLMessageResponse* p;
};

// The request's version, unit, operation, session, sequence and id, with a status.
void copyIdentity(CFLMessageResponse& r, const CFLMessage& req, int status, const char* reason);

// The key=value pairs of a request body.
UrlHelper keysOf(const CFLMessage& req);

// Seconds since the epoch.
uint64_t nowSeconds();

} // namespace tolvasim
