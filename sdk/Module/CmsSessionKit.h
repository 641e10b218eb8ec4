#pragma once
// What both central server sessions (the client and the video-device peer)
// do alike on their receive path and towards the callback module.

#include <atomic>

class CFLStreamAssembler;

namespace Pavo {

class PavoCBMessage;
class PavoEntityImpl;
class ServerSession;
class PavoMessage;
class PavoModule;

// Received bytes to the module's own queue as notice 5101, stamped with the
// connection they came on; nothing for no bytes.
void CmsQueueReceived(PavoModule* module, const char* data, int length, int connectionNo);
// The bytes of such a notice into the assembler, unless they came on an
// earlier connection.
void CmsFeedReceived(PavoCBMessage* record, int connectionNo, CFLStreamAssembler& assembler);

// A receive-assembler error after which the stream cannot be framed any more.
bool CmsStreamBroken(int code);

// The message to the entity's callback module; -1 without either.
int CmsNotifyCallback(PavoEntityImpl* entity, PavoMessage* msg);

// Stops a session module: disconnected, its socket handler let go, its queue
// stopped, then both timers destroyed - the timer thread must never call a
// module that is gone.
void CmsStopSession(ServerSession& session, PavoModule& module, std::atomic<int>& reconnectTimer,
                    std::atomic<int>& heartbeatTimer);

} // namespace Pavo
