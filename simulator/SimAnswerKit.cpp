#include "simulator/SimAnswerKit.h"

#include <chrono>

#include "protocol/CFLMessage.h"
#include "protocol/CFLMessageResponse.h"

namespace tolvasim {

Owned::~Owned()
{
    if (p)
        p->release();
}

uint64_t nowSeconds()
{
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
}

void copyIdentity(CFLMessageResponse& r, const CFLMessage& req, int status, const char* reason)
{
    r.setVersion(req.version());
    r.setUnit(req.unit());
    r.setOperation(req.operation());
    r.setSession(req.session());
    r.setSequence(req.sequence());
    r.setId(req.id());
    r.setStatusCode(status);
    r.setReason(reason);
}

UrlHelper keysOf(const CFLMessage& req)
{
    UrlHelper u;
    const HTTPCommon& h = req.http();
    u.parse(h.body(), static_cast<size_t>(h.bodyLength()));
    return u;
}

} // namespace tolvasim
