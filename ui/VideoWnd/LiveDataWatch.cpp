#include "ui/VideoWnd/LiveDataWatch.h"

#include <mutex>
#include <set>

namespace Wyn {

namespace {
// The watches alive: data of a stream whose watch went are dropped.
std::mutex g_watchLock;
std::set<const void*> g_watches;
} // namespace

std::shared_ptr<LiveDataWatch> LiveDataWatch::Make(Pavo::fPavoMediaDataCallBack forward, void* forwardUser)
{
    std::shared_ptr<LiveDataWatch> watch(new LiveDataWatch(forward, forwardUser));
    std::lock_guard<std::mutex> lock(g_watchLock);
    g_watches.insert(watch.get());
    return watch;
}

LiveDataWatch::LiveDataWatch(Pavo::fPavoMediaDataCallBack forward, void* forwardUser)
    : m_forward(forward), m_forwardUser(forwardUser)
{
}

LiveDataWatch::~LiveDataWatch()
{
    std::lock_guard<std::mutex> lock(g_watchLock);
    g_watches.erase(this);
}

void LiveDataWatch::OnData(int32_t session, int32_t kind, const char* camera, int32_t streamType,
                           const unsigned char* data, int32_t length, void* user)
{
    Pavo::fPavoMediaDataCallBack forward = nullptr;
    void* forwardUser = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_watchLock);
        if (!g_watches.count(user))
            return;
        auto* watch = static_cast<LiveDataWatch*>(user);
        if (data && length > 0)
            watch->m_bytes.fetch_add(uint64_t(length), std::memory_order_relaxed);
        forward = watch->m_forward;
        forwardUser = watch->m_forwardUser;
    }
    // The player's callback outlives the stream's watch.
    if (forward)
        forward(session, kind, camera, streamType, data, length, forwardUser);
}

} // namespace Wyn
