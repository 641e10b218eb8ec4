#include "protocol/CFLStreamAssembler.h"

#include <chrono>
#include <cstring>
#include <strings.h>
#include <new>

#include "protocol/CFLMessage.h"
#include "protocol/CFLStreamOwner.h"
#include "protocol/CFLUnknownPacketRequest.h"
#include "protocol/CFLUnknownPacketResponse.h"
#include "protocol/HTTPCommon.h"
#include "protocol/ProtocolText.h"
#include "qbx/DPrintLog.h"

namespace {

const int kSlice = 0x10000; // a larger piece is fed in slices of this size

uint32_t steadyTick()
{
    using namespace std::chrono;
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

} // namespace

CFLStreamAssembler::CFLStreamAssembler(CFLStreamOwner* owner, Clock clock)
    : m_connId(0), m_userTag(0), m_owner(owner), m_clock(std::move(clock)), m_stream(nullptr), m_capacity(0),
      m_shrinkCount(0), m_shrinkTime(0), m_buffered(0), m_large(nullptr), m_largeCapacity(kLargeInitial),
      m_largeSize(0), m_received(0), m_largeTime(0), m_smallCount(0), m_pending(nullptr), m_discardPending(false),
      m_failed(false)
{
}

CFLStreamAssembler::~CFLStreamAssembler()
{
    clear();
}

uint32_t CFLStreamAssembler::now() const
{
    return m_clock ? m_clock() : steadyTick();
}

int CFLStreamAssembler::capacityFor(int need)
{
    int c = kStreamStep;
    while (c <= need && c <= kOverflowAt)
        c += kStreamStep;
    return c;
}

void CFLStreamAssembler::clear()
{
    freeLarge();
    if (m_pending) {
        m_pending->release();
        m_pending = nullptr;
    }
    m_discardPending = false;
    delete[] m_stream;
    m_stream = nullptr;
    m_capacity = 0;
    m_buffered = 0;
    m_received = 0;
}

void CFLStreamAssembler::reset()
{
    m_buffered = 0;
    m_received = 0;
    if (m_stream)
        m_stream[0] = '\0';
    if (m_pending) {
        m_pending->release();
        m_pending = nullptr;
    }
    m_discardPending = false;
    m_failed = false;
}

void CFLStreamAssembler::freeLarge()
{
    delete[] m_large;
    m_large = nullptr;
    m_largeSize = 0;
}

int CFLStreamAssembler::declaredLength(const char* text, int length, int* headerSize)
{
    long he = protocol_text::findHeaderEnd(text, static_cast<size_t>(length));
    if (he <= 0)
        return -1;
    if (headerSize)
        *headerSize = static_cast<int>(he) + 4;
    // Content-Length of the header (0 when absent), read as the codec does.
    int cl = 0;
    const char* p = text;
    const char* end = text + he;
    while (p < end) {
        const char* eol = static_cast<const char*>(memchr(p, '\n', static_cast<size_t>(end - p)));
        const char* le = eol ? eol : end;
        const char* b = p;
        while (b < le && (*b == ' ' || *b == '\t'))
            ++b;
        if (le - b > 15 && strncasecmp(b, "Content-Length", 14) == 0) {
            const char* v = b + 14;
            while (v < le && (*v == ' ' || *v == '\t'))
                ++v;
            if (v < le && *v == ':') {
                int32_t n = 0;
                if (!protocol_text::readInt32(v + 1, le, n) || n < 0)
                    return -1;
                cl = n;
            }
        }
        p = le + 1;
    }
    return cl;
}

int CFLStreamAssembler::framedSize(const char* text, int length)
{
    int h = 0;
    int cl = declaredLength(text, length, &h);
    if (cl < 0)
        return 0;
    return h + (cl < HTTPCommon::kBodySize ? cl : HTTPCommon::kBodySize);
}

int CFLStreamAssembler::bytesToComplete() const
{
    int total = framedSize(m_stream, m_buffered);
    if (total == 0)
        return 0;
    return total > m_buffered ? total - m_buffered : 1;
}

CFLMessage* CFLStreamAssembler::framedPlaceholder(const char* text, int length, int& consumed)
{
    const char* b = text;
    while (b < text + length && (*b == ' ' || *b == '\t' || *b == '\r' || *b == '\n'))
        ++b;
    CFLMessage* m = nullptr;
    if (text + length - b >= 4 && memcmp(b, "HTTP", 4) == 0)
        m = new (std::nothrow) CFLUnknownPacketResponse;
    else
        m = new (std::nothrow) CFLUnknownPacketRequest;
    if (!m)
        return nullptr;
    int rc = m->decode(text, length);
    if (rc <= 0) {
        m->release();
        return nullptr;
    }
    consumed = rc;
    return m;
}

int CFLStreamAssembler::contentLengthOf(const CFLMessage* m) const
{
    return m->contentLength();
}

int CFLStreamAssembler::resize(int n)
{
    int cap = capacityFor(m_buffered + n);
    char* p = new (std::nothrow) char[static_cast<size_t>(cap)];
    if (!p)
        return -1;
    int keep = m_stream && m_buffered > 0 ? m_buffered : 0;
    if (keep > 0)
        memcpy(p, m_stream, static_cast<size_t>(keep));
    p[keep] = '\0';
    delete[] m_stream;
    m_stream = p;
    m_capacity = cap;
    m_shrinkCount = 0;
    m_shrinkTime = now();
    return 0;
}

int CFLStreamAssembler::reserve(int n, bool counted)
{
    int need = m_buffered + n;
    if (!m_stream || need >= m_capacity)
        return resize(n);
    if (m_capacity <= kStreamStep)
        return 0;
    if (need >= m_capacity / 2) {
        m_shrinkCount = 0;
        m_shrinkTime = now();
        return 0;
    }
    if (!counted)
        return 0;
    ++m_shrinkCount;
    if (now() - m_shrinkTime > kIdleMs || m_shrinkCount > kSmallMessagesBeforeFree)
        return resize(n);
    return 0;
}

void CFLStreamAssembler::deliverLarge()
{
    m_large[m_received] = '\0';
    CFLMessage* m = m_pending;
    m_pending = nullptr;
    m_received = 0;
    if (m_owner && !m_discardPending)
        m_owner->onLargeMessage(m_connId, m_userTag, m, m_large);
    m_discardPending = false;
    m->release();
}

int CFLStreamAssembler::takeLarge(const char* data, int n)
{
    int want = contentLengthOf(m_pending) - m_received;
    int take = want < n ? want : n;
    if (take > 0) {
        memcpy(m_large + m_received, data, static_cast<size_t>(take));
        m_received += take;
    }
    if (m_received >= contentLengthOf(m_pending))
        deliverLarge();
    return take > 0 ? take : 0;
}

void CFLStreamAssembler::deliverInPlace(CFLMessage* m, char* body, int length, bool discard)
{
    char keep = body[length];
    body[length] = '\0';
    if (m_owner && !discard)
        m_owner->onLargeMessage(m_connId, m_userTag, m, body);
    body[length] = keep;
    m->release();
}

int CFLStreamAssembler::onData(const char* piece, int length)
{
    return feed(piece, length, nullptr);
}

int CFLStreamAssembler::onOwnedData(char* piece, int length)
{
    return feed(piece, length, piece);
}

int CFLStreamAssembler::feed(const char* piece, int length, char* owned)
{
    if (!piece || length <= 0)
        return 0;
    if (m_failed) {
        if (m_owner)
            m_owner->onError(m_connId, m_userTag, ERR_OVERSIZED);
        return 0;
    }
    while (length > 0 && !m_failed) {
        if (m_pending) {
            int t = takeLarge(piece, length);
            piece += t;
            length -= t;
            continue;
        }
        int consumed = 0;
        if (m_buffered == 0) {
            // Nothing waits: messages are cut straight from the piece and only
            // an incomplete tail is kept.
            bool stopped = false;
            char* writable = owned ? owned + (piece - owned) : nullptr; // the same bytes
            int used = cutMessages(piece, length, consumed, stopped, writable);
            piece += used;
            length -= used;
            if (m_failed || m_pending || length == 0)
                continue;
            if (length <= kSlice) {
                // The tail the cut stopped at: the same bytes would stop it again.
                parseBuffered(piece, length, consumed, false);
                break;
            }
        }
        int slice = length < kSlice ? length : kSlice;
        int need = m_buffered > 0 ? bytesToComplete() : 0;
        if (m_buffered > 0 && need == 0) {
            // The waiting header ends in this piece: only the rest of its
            // message joins it, and what follows is cut straight from the piece.
            int head = headerEndIn(piece, slice);
            if (head > 0 && head < slice && append(piece, head, false)) {
                int total = framedSize(m_stream, m_buffered);
                int rest = total > m_buffered ? total - m_buffered : 0;
                if (total == 0 || rest > slice - head)
                    rest = slice - head;
                parseBuffered(piece + head, rest, consumed);
                piece += head + rest;
                length -= head + rest;
                continue;
            }
        }
        if (need > 0 && need < slice)
            slice = need; // the rest of the piece is cut straight from it
        parseBuffered(piece, slice, consumed);
        piece += slice;
        length -= slice;
    }
    return 0;
}

int CFLStreamAssembler::headerEndIn(const char* piece, int n) const
{
    static const char kEnd[] = "\r\n\r\n";
    for (int k = 3; k > 0; --k)
        if (m_buffered >= k && n >= 4 - k && memcmp(m_stream + m_buffered - k, kEnd, static_cast<size_t>(k)) == 0 &&
            memcmp(piece, kEnd + k, static_cast<size_t>(4 - k)) == 0)
            return 4 - k;
    long e = protocol_text::findHeaderEnd(piece, static_cast<size_t>(n));
    return e >= 0 ? static_cast<int>(e) + 4 : 0;
}

bool CFLStreamAssembler::append(const char* piece, int n, bool counted)
{
    if (m_buffered + n >= kOverflowAt) {
        if (m_owner)
            m_owner->onError(m_connId, m_userTag, ERR_OVERFLOW);
        m_buffered = 0;
    }
    if (reserve(n, counted) != 0) {
        QBX_ERROR("protocol", "stream buffer of %d bytes cannot be allocated", m_buffered + n);
        if (m_owner)
            m_owner->onError(m_connId, m_userTag, ERR_NO_MEMORY);
        m_buffered = 0;
        return false;
    }
    memcpy(m_stream + m_buffered, piece, static_cast<size_t>(n));
    m_buffered += n;
    m_stream[m_buffered] = '\0';
    return true;
}

void CFLStreamAssembler::parseBuffered(const char* piece, int n, int consumed, bool cut)
{
    if (!append(piece, n))
        return;
    bool stopped = !cut;
    int used = cut ? cutMessages(m_stream, m_buffered, consumed, stopped) : 0;
    if (m_failed) {
        m_buffered = 0;
        return;
    }
    if (stopped && m_owner)
        m_owner->onError(m_connId, m_userTag, consumed > 0 ? ERR_WAIT_AFTER_MESSAGE : ERR_NO_MESSAGE);
    int remaining = m_buffered - used;
    if (remaining > 0 && used > 0)
        memmove(m_stream, m_stream + used, static_cast<size_t>(remaining));
    m_buffered = remaining;
    m_stream[m_buffered] = '\0';
}

int CFLStreamAssembler::cutMessages(const char* data, int n, int& consumed, bool& stopped, char* owned)
{
    int pos = 0;
    int remaining = n;
    const uint32_t tick = now();
    stopped = false;
    while (remaining > 0) {
        // The body may stay in data: the message is released or kept before data changes.
        CFLMessage* m = CFLMessage::createFromBuffer(data + pos, remaining, consumed, true);
        bool discard = false;
        if (!m && consumed < 0) {
            // A message that is framed whole but that its class cannot read is
            // skipped, so it does not hold up the stream behind it; one whose
            // short body has not all come yet waits.
            // A Content-Length beyond the large-body limit is refused at once.
            int framed = framedSize(data + pos, remaining);
            if (framed == 0 || framed <= remaining || declaredLength(data + pos, remaining, nullptr) > kLargeLimit)
                m = framedPlaceholder(data + pos, remaining, consumed);
            discard = m != nullptr;
        }
        if (!m) {
            stopped = true;
            break;
        }
        m->addFirstRef();
        pos += consumed;
        remaining -= consumed;
        int cl = contentLengthOf(m);
        if (discard) {
            QBX_ERROR("protocol", "connId[%ld] message of operation %u cannot be read; skipped",
                      static_cast<long>(m_connId), m->operation());
            if (m_owner) {
                m_owner->onError(m_connId, m_userTag, ERR_NO_MESSAGE);
                m_owner->onUnreadable(m_connId, m_userTag, m);
            }
        }
        if (cl < CFLMessage::kLargeBodyThreshold) {
            if (discard) {
                m->release();
                continue;
            }
            if (m_smallCount <= kSmallMessagesBeforeFree)
                ++m_smallCount;
            if (m_large && (tick - m_largeTime > kIdleMs || m_smallCount > kSmallMessagesBeforeFree))
                freeLarge();
            if (m_owner)
                m_owner->onMessage(m_connId, m_userTag, m);
            m->release();
            continue;
        }
        if (cl > kLargeLimit) {
            QBX_ERROR("protocol", "connId[%ld] message of %d body bytes refused; stream dropped",
                      static_cast<long>(m_connId), cl);
            m->release();
            m_failed = true;
            if (m_owner)
                m_owner->onError(m_connId, m_userTag, ERR_OVERSIZED);
            return n;
        }
        if (cl > m_largeCapacity)
            m_largeCapacity = cl;
        int have = m->http().bodyLength();
        if (owned && cl - have <= remaining) {
            // The whole body is in the caller's read: no large body is taken.
            m_smallCount = 0;
            m_largeTime = tick;
            deliverInPlace(m, owned + pos - have, cl, discard);
            pos += cl - have;
            remaining -= cl - have;
            continue;
        }
        // The buffer is sized for the bodies that actually come (at least
        // kLargeStep bytes), within the large capacity, so that a buffer given
        // back after ordinary messages is cheap to take again.
        if (m_large && m_largeSize < cl + 1)
            freeLarge();
        if (!m_large) {
            int size = cl + 1 > kLargeStep ? cl + 1 : kLargeStep;
            m_large = new (std::nothrow) char[static_cast<size_t>(size)];
            m_largeSize = m_large ? size : 0;
            if (!m_large) {
                QBX_ERROR("protocol", "large body of %d bytes cannot be allocated", cl);
                m->release();
                m_failed = true;
                if (m_owner)
                    m_owner->onError(m_connId, m_userTag, ERR_NO_MEMORY);
                return n;
            }
        }
        m_pending = m;
        m_discardPending = discard;
        m_smallCount = 0;
        m_largeTime = tick;
        // The decode took the first body bytes, which end at pos. A body that
        // does not end in data is owned by its message before data changes.
        if (cl - have > remaining)
            (void)m->http().body();
        memcpy(m_large, data + pos - have, static_cast<size_t>(have));
        m_received = have;
        int t = takeLarge(data + pos, remaining);
        pos += t;
        remaining -= t;
    }
    return pos;
}
