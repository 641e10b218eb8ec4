#pragma once
// Process-wide state of the in-process server: live objects and the thread
// that owns the factory.
namespace QAxServerState {
void objectCreated();
void objectDestroyed();
int liveObjects();
} // namespace QAxServerState
