// The operation log of the simulated central server: every entry a client
// sends is kept, and the operator's "oprlog" command shows the last one.
#include <mutex>
#include <string>

#include "protocol/messages/CFLCUOptNotify.h"
#include "simulator/SimAnswerKit.h"
#include "simulator/SimAnswers.h"
#include "simulator/SimOprLog.h"

namespace tolvasim {

namespace {

std::mutex g_lock;
size_t g_count = 0;
std::string g_last;

std::string OperationLog(SimAnswers&, SimSessionState&, const CFLMessage& request, const char*, int)
{
    const auto* q = dynamic_cast<const CFLCUOptNotifyRequest*>(&request);
    if (!q)
        return SimAnswers::status(request, 400, "Bad Request");
    {
        std::lock_guard<std::mutex> l(g_lock);
        ++g_count;
        g_last = "type=" + q->type + " channel=" + q->channelid + " time=" + q->time + " msg=" + q->msg1;
    }
    CFLCUOptNotifyResponse r;
    copyIdentity(r, request, 200, "OK");
    return SimAnswers::encode(r);
}

} // namespace

std::string SimOprLogReport()
{
    std::lock_guard<std::mutex> l(g_lock);
    return "ok oprlog count=" + std::to_string(g_count) + (g_count ? " " + g_last : std::string());
}

void RegisterSimOprLogAnswers(SimGroupTable& t)
{
    t.Add(OP_cuOptNotify, &OperationLog);
}

} // namespace tolvasim
