#pragma once
// Thread helpers of the operating-system layer: start a thread, and wait for
// it and read its exit code.
#include <cstddef>
#include <cstdint>

struct AX_ThreadHandle;
typedef AX_ThreadHandle* AX_THREAD;
typedef uint32_t (*AX_ThreadFunc)(void* argument);

// Starts func(argument) on a new thread with the given stack size (0: the
// default); without a handle pointer the thread is detached. 0, or -1 when
// the thread cannot be started.
int AX_CreateThread(AX_THREAD* handle, size_t stackSize, AX_ThreadFunc func, void* argument);
// Waits without time limit, stores the exit code (when exitCode is not null)
// and closes the handle; 0, or -1 when waiting fails (the handle stays open).
int AX_JoinThread(AX_THREAD handle, uint32_t* exitCode);
// Raises the thread to the highest priority its scheduling policy allows
// (the platform's fixed value 127 lies above every level); 0, or -1.
int AX_SetThreadPriority(AX_THREAD handle);
