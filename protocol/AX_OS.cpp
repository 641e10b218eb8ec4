#include "protocol/AX_OS.h"

#include <pthread.h>
#include <sched.h>

#include <new>

struct AX_ThreadHandle {
    pthread_t thread;
    AX_ThreadFunc func;
    void* argument;
    uint32_t exitCode;
    bool detached;
};

namespace {

void* threadMain(void* p)
{
    AX_ThreadHandle* h = static_cast<AX_ThreadHandle*>(p);
    h->exitCode = h->func(h->argument);
    // Nobody joins a detached thread: its record goes with it.
    if (h->detached)
        delete h;
    return nullptr;
}

} // namespace

int AX_CreateThread(AX_THREAD* handle, size_t stackSize, AX_ThreadFunc func, void* argument)
{
    if (!func)
        return -1;
    AX_ThreadHandle* h = new (std::nothrow) AX_ThreadHandle{pthread_t(), func, argument, 0, handle == nullptr};
    if (!h)
        return -1;
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    if ((stackSize > 0 && pthread_attr_setstacksize(&attr, stackSize) != 0) ||
        (h->detached && pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED) != 0)) {
        pthread_attr_destroy(&attr);
        delete h;
        return -1;
    }
    // A detached thread may be gone with its record before pthread_create returns.
    pthread_t detachedId;
    int rc = pthread_create(h->detached ? &detachedId : &h->thread, &attr, threadMain, h);
    pthread_attr_destroy(&attr);
    if (rc != 0) {
        delete h;
        return -1;
    }
    if (handle)
        *handle = h;
    return 0;
}

int AX_SetThreadPriority(AX_THREAD handle)
{
    int policy = 0;
    sched_param param{};
    if (!handle || pthread_getschedparam(handle->thread, &policy, &param) != 0)
        return -1;
    param.sched_priority = sched_get_priority_max(policy);
    return param.sched_priority >= 0 && pthread_setschedparam(handle->thread, policy, &param) == 0 ? 0 : -1;
}

int AX_JoinThread(AX_THREAD handle, uint32_t* exitCode)
{
    if (!handle || pthread_join(handle->thread, nullptr) != 0)
        return -1;
    if (exitCode)
        *exitCode = handle->exitCode;
    delete handle;
    return 0;
}
