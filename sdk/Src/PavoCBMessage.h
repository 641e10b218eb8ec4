#pragma once
// Base of every inner record carried by a PavoMessage envelope.
#include "qbx/DRefObj.h"
#include "sdk/Src/PavoCmdIds.h"

namespace Pavo {

enum PavoMsgKind { PAVO_KIND_REQUEST = 0, PAVO_KIND_RESPONSE = 1, PAVO_KIND_NOTIFY = 2 };

class PavoCBMessage : public qbx::DRefObj {
public:
    explicit PavoCBMessage(int cmd, int kind = PAVO_KIND_RESPONSE) : nCmd(cmd), nKind(kind) {}
    const char* GetObjInfo() const override { return "PavoCBMessage"; }

    int nCmd;
    int nKind;
    int nSequence = 0;
    int nResult = 0;

protected:
    ~PavoCBMessage() override = default;
};

// A record that carries nothing but its command id and kind.
template <int Cmd, int Kind = PAVO_KIND_RESPONSE>
class PavoPlainRecord : public PavoCBMessage {
public:
    PavoPlainRecord() : PavoCBMessage(Cmd, Kind) {}
};

// Signature of the callbacks registered with the callback module:
// (always 0, inner record, user value given at registration).
typedef int (*PavoCallback)(int reserved, PavoCBMessage* msg, void* user);

} // namespace Pavo
