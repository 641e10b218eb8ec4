#pragma once
// What a server session offers its receive assembler: whole messages, large
// messages with their bodies, unreadable messages, and error reports. Every
// call returns 0.
#include <cstdint>

class CFLMessage;

class ICmdListener {
public:
    virtual ~ICmdListener() = default;
    virtual int onMessage(intptr_t connId, intptr_t userTag, CFLMessage* message) = 0;
    // body holds Content-Length bytes followed by a NUL.
    virtual int onLargeMessage(intptr_t connId, intptr_t userTag, CFLMessage* message, const char* body) = 0;
    virtual int onError(intptr_t connId, intptr_t userTag, int code) = 0;
    // A whole message that its class could not read, skipped: the placeholder
    // holds its start line and headers (operation, sequence). The default ignores it.
    virtual int onUnreadable(intptr_t, intptr_t, CFLMessage*) { return 0; }
};

// The name the receive assembler's owners use for it.
using CFLStreamOwner = ICmdListener;
