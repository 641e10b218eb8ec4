#pragma once
// What both central server sessions (the client and the video-device peer)
// do alike on their receive path and towards the callback module.

namespace Pavo {

class PavoEntityImpl;
class PavoMessage;
class PavoModule;

// Received bytes to the module's own queue as notice 5101, stamped with the
// connection they came on; nothing for no bytes.
void CmsQueueReceived(PavoModule* module, const char* data, int length, int connectionNo);

// A receive-assembler error after which the stream cannot be framed any more.
bool CmsStreamBroken(int code);

// The message to the entity's callback module; -1 without either.
int CmsNotifyCallback(PavoEntityImpl* entity, PavoMessage* msg);

} // namespace Pavo
