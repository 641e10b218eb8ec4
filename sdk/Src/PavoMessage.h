#pragma once
// Envelope of every request, answer and notification inside the SDK: one inner
// record chosen by command id, and the route of queues the answer travels back.
#include "qbx/DMessage.h"
#include "qbx/DRefObj.h"
#include "sdk/Src/PavoCBMessage.h"
#include <cstdint>
#include <cstddef>
#include <vector>

namespace Pavo {

class PavoModule;

class PavoMessage : public qbx::DMessage {
public:
    // Builds the inner record of the command id (null when the id has none).
    // The envelope starts with one reference owned by the creator.
    explicit PavoMessage(int nCmd);
    // Same, held by a counted reference (null when out of memory).
    static qbx::DRef<PavoMessage> Create(int nCmd);

    const char* GetObjInfo() const override { return "PavoMessage"; }

    PavoCBMessage* GetInnerMsg() const { return m_pInnerMsg.get(); }
    // Creation time in local milliseconds (PavoTime::GetNowMs): the local time
    // now less the envelope's age on the monotonic clock; 0 without one.
    int64_t GetCreateTime() const;
    // Creation time on the monotonic clock (PavoTime::GetTickMs), used for
    // expiry; the only clock read of an envelope.
    int64_t GetCreateTick() const { return m_nCreateTick; }

    // Queue the envelope in destination; replyTo (null for a notification) is
    // pushed on the route. 0 when queued; -1 for a missing destination or
    // record or a refusal by the destination's filter; else PushMsg's result.
    int SendTo(PavoModule* replyTo, PavoModule* destination, bool clearRoute);
    // Send the envelope back to the last queue of its route with the result.
    void Reply(int nResult);

    size_t RouteSize() const { return m_routeSize; }
    // Next hop of the answer, or null.
    PavoModule* RouteTop() const;
    void ClearRoute();

protected:
    ~PavoMessage() override;
    void destroy() override;

private:
    // Envelope built with its record in one block (Create).
    PavoMessage(PavoCBMessage* record, PavoMessageBlock* block);
    void Stamp();
    void PushRoute(PavoModule* module);
    qbx::DRef<PavoModule> PopRoute();

    // The route: the first kInlineRoute entries live in the envelope itself,
    // deeper routes continue in m_routeMore.
    static const size_t kInlineRoute = 2;
    qbx::DRef<PavoModule> m_route[kInlineRoute];
    std::vector<qbx::DRef<PavoModule>> m_routeMore;
    size_t m_routeSize = 0;
    qbx::DRef<PavoCBMessage> m_pInnerMsg;
    int64_t m_nCreateTick = 0;
    bool m_stamped = false;
    PavoMessageBlock* m_block = nullptr;
};

typedef qbx::DRef<PavoMessage> PavoMessagePtr;

// New inner record of the command id (one reference owned by the caller), or
// null when the id names no record. Ids outside 0..5000 and 5100..5200 give null.
PavoCBMessage* CreateInnerRecord(int nCmd);
// True when the id names a record class.
bool IsCatalogued(int nCmd);

// Size of the record of a command id and how to build it in place.
struct PavoRecordShape {
    size_t size = 0;
    PavoCBMessage* (*build)(void* where, int nCmd) = nullptr;
};
// False when the id names no record. Records are aligned as malloc aligns.
bool GetRecordShape(int nCmd, PavoRecordShape* shape);

} // namespace Pavo
