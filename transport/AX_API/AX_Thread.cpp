#include "transport/AX_API/AX_Thread.h"

#include <pthread.h>

uint64_t AX_CurrentThreadId()
{
    return static_cast<uint64_t>(pthread_self());
}

int AX_IsCurrentThread(uint64_t threadId)
{
    return threadId != 0 && pthread_equal(static_cast<pthread_t>(threadId), pthread_self()) ? 1 : 0;
}

void AX_ExitThread(uint32_t exitCode)
{
    pthread_exit(reinterpret_cast<void*>(static_cast<uintptr_t>(exitCode)));
}

int AX_TlsAlloc(uint32_t* index)
{
    pthread_key_t key;
    if (pthread_key_create(&key, nullptr) != 0)
        return -1;
    if (index)
        *index = static_cast<uint32_t>(key);
    return static_cast<int>(key);
}

void* AX_TlsGet(uint32_t index)
{
    return pthread_getspecific(static_cast<pthread_key_t>(index));
}

int AX_TlsSet(void* value, uint32_t index)
{
    return pthread_setspecific(static_cast<pthread_key_t>(index), value);
}

int AX_TlsFree(uint32_t index)
{
    return pthread_key_delete(static_cast<pthread_key_t>(index));
}
