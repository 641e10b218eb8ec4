#pragma once
// Thread services of the operating-system layer beyond start and join:
// the calling thread's id, thread-local slots and ending the calling thread.
#include <cstdint>

// Id of the calling thread.
uint64_t AX_CurrentThreadId();
// 1 when threadId is the calling thread's, else 0.
int AX_IsCurrentThread(uint64_t threadId);
// Ends the calling thread.
[[noreturn]] void AX_ExitThread(uint32_t exitCode);
// A new thread-local slot: its index (also stored in *index), or -1.
int AX_TlsAlloc(uint32_t* index);
void* AX_TlsGet(uint32_t index);
// 0, or the system's error.
int AX_TlsSet(void* value, uint32_t index);
int AX_TlsFree(uint32_t index);
