#pragma once
// Parks a sent request in a module's waiting map under an integer key, so the
// answer carrying that key finds it again (PavoModule::PopWaitingMsg).

namespace Pavo {

class PavoMessage;
class PavoModule;

// The key's entry takes the message (one reference); the message it held
// loses its reference. The same message again changes nothing; no message
// empties the entry. -1 without a module, else 0. Module thread only.
int SetMsgByKey(int key, PavoModule* module, PavoMessage* message);

} // namespace Pavo
