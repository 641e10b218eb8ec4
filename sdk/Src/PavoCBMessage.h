#pragma once
// Base of every inner record carried by a PavoMessage envelope.
#include "qbx/DRefObj.h"
#include "sdk/Src/PavoCmdIds.h"
#include <atomic>
#include <new>

namespace Pavo {

// One allocation holding an envelope and its record: freed when the last of
// the two is destroyed, whichever that is.
class PavoMessageBlock {
public:
    explicit PavoMessageBlock(int parts) : m_parts(parts) {}
    void Drop()
    {
        if (m_parts.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            this->~PavoMessageBlock();
            ::operator delete(static_cast<void*>(this));
        }
    }

private:
    std::atomic<int> m_parts;
};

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
    void destroy() override
    {
        PavoMessageBlock* block = m_block;
        if (!block) {
            delete this;
            return;
        }
        this->~PavoCBMessage();
        block->Drop();
    }

private:
    friend class PavoMessage;
    // Set when the record was built inside its envelope's allocation.
    PavoMessageBlock* m_block = nullptr;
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
