#include "sdk/Src/PavoMessage.h"
#include "sdk/Src/PavoBlockPool.h"
#include "sdk/Src/PavoModule.h"
#include "sdk/Src/PavoTime.h"
#include <cerrno>
#include <cstddef>
#include <new>

namespace Pavo {

namespace {
bool InRanges(int nCmd)
{
    return (nCmd >= 0 && nCmd <= 5000) || (nCmd >= 5100 && nCmd <= 5200);
}

constexpr size_t RoundUp(size_t n, size_t a = alignof(std::max_align_t))
{
    return (n + a - 1) / a * a;
}

// Layout of a block: the shared count, the block's size, the envelope, the record.
constexpr size_t kSizeAt = RoundUp(sizeof(PavoMessageBlock), alignof(size_t));
constexpr size_t kEnvelopeAt = RoundUp(kSizeAt + sizeof(size_t));
constexpr size_t kRecordAt = kEnvelopeAt + RoundUp(sizeof(PavoMessage));
} // namespace

PavoMessage::PavoMessage(int nCmd) : qbx::DMessage(0)
{
    if (!InRanges(nCmd))
        return;
    if (IsCatalogued(nCmd)) {
        PavoCBMessage* record = CreateInnerRecord(nCmd);
        if (!record) {
            errno = ENOMEM;
            return;
        }
        m_pInnerMsg = qbx::DRef<PavoCBMessage>::adopt(record);
    }
    Stamp();
}

PavoMessage::PavoMessage(PavoCBMessage* record, PavoMessageBlock* block) : qbx::DMessage(0), m_block(block)
{
    m_pInnerMsg = qbx::DRef<PavoCBMessage>::adopt(record);
    Stamp();
}

void PavoMessage::Stamp()
{
    m_nCreateTick = PavoTime::GetTickMs();
    m_stamped = true;
}

int64_t PavoMessage::GetCreateTime() const
{
    if (!m_stamped)
        return 0;
    return PavoTime::GetNowMs() - (PavoTime::GetTickMs() - m_nCreateTick);
}

PavoMessage::~PavoMessage()
{
    ClearRoute();
    m_pInnerMsg.reset();
}

void PavoMessage::destroy()
{
    PavoMessageBlock* block = m_block;
    if (!block) {
        delete this;
        return;
    }
    PavoCBMessage* record = m_pInnerMsg.get();
    if (record && record->m_block == block && record->refcount() == 1) {
        // Nobody else holds the record: both go now and the block is kept
        // for the next message.
        m_pInnerMsg.detach();
        record->~PavoCBMessage();
        this->~PavoMessage();
        block->~PavoMessageBlock();
        char* memory = reinterpret_cast<char*>(block);
        PavoBlockPool::Give(memory, *reinterpret_cast<size_t*>(memory + kSizeAt));
        return;
    }
    this->~PavoMessage();
    block->Drop();
}

qbx::DRef<PavoMessage> PavoMessage::Create(int nCmd)
{
    PavoRecordShape shape;
    if (!GetRecordShape(nCmd, &shape))
        return qbx::DRef<PavoMessage>::adopt(new (std::nothrow) PavoMessage(nCmd));
    // Block, its size, envelope and record in one allocation.
    const size_t size = PavoBlockPool::BlockSize(kRecordAt + shape.size);
    char* memory = static_cast<char*>(PavoBlockPool::Take(size));
    if (!memory) {
        errno = ENOMEM;
        return qbx::DRef<PavoMessage>();
    }
    PavoCBMessage* record;
    try {
        record = shape.build(memory + kRecordAt, nCmd);
    } catch (...) {
        PavoBlockPool::Give(memory, size);
        throw;
    }
    *reinterpret_cast<size_t*>(memory + kSizeAt) = size;
    PavoMessageBlock* block = new (memory) PavoMessageBlock(2);
    record->m_block = block;
    return qbx::DRef<PavoMessage>::adopt(new (memory + kEnvelopeAt) PavoMessage(record, block));
}

PavoModule* PavoMessage::RouteTop() const
{
    if (m_routeSize == 0)
        return nullptr;
    return m_routeSize <= kInlineRoute ? m_route[m_routeSize - 1].get() : m_routeMore.back().get();
}

void PavoMessage::PushRoute(PavoModule* module)
{
    if (m_routeSize < kInlineRoute)
        m_route[m_routeSize] = qbx::DRef<PavoModule>(module);
    else
        m_routeMore.push_back(qbx::DRef<PavoModule>(module));
    ++m_routeSize;
}

qbx::DRef<PavoModule> PavoMessage::PopRoute()
{
    qbx::DRef<PavoModule> top;
    if (m_routeSize == 0)
        return top;
    --m_routeSize;
    if (m_routeSize < kInlineRoute) {
        top = std::move(m_route[m_routeSize]);
    } else {
        top = std::move(m_routeMore.back());
        m_routeMore.pop_back();
    }
    return top;
}

void PavoMessage::ClearRoute()
{
    while (m_routeSize > 0)
        PopRoute();
}

int PavoMessage::SendTo(PavoModule* replyTo, PavoModule* destination, bool clearRoute)
{
    if (clearRoute)
        ClearRoute();
    if (!destination)
        return -1;
    PavoCBMessage* record = m_pInnerMsg.get();
    if (!record)
        return -1;
    record->nKind = replyTo ? PAVO_KIND_REQUEST : PAVO_KIND_NOTIFY;
    if (replyTo)
        PushRoute(replyTo);
    int result = -1;
    if (destination->Filter(record)) {
        result = destination->PushMsg(this);
        if (result == 0)
            return 0;
    }
    if (replyTo)
        PopRoute();
    return result;
}

void PavoMessage::Reply(int nResult)
{
    if (m_routeSize == 0)
        return;
    qbx::DRef<PavoModule> next = PopRoute();
    if (m_pInnerMsg) {
        m_pInnerMsg->nResult = nResult;
        m_pInnerMsg->nKind = PAVO_KIND_RESPONSE;
    }
    next->PushMsg(this);
}

} // namespace Pavo
