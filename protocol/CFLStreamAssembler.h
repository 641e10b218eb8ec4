#pragma once
// Cuts a server connection's byte stream into platform messages. Bodies of
// 8192 bytes or more are collected into a separate large-body buffer and
// delivered with their message once complete.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "protocol/CFLStreamOwner.h"

class CFLMessage;

class CFLStreamAssembler {
public:
    // Error codes passed to CFLStreamOwner::onError.
    enum Error {
        ERR_WAIT_AFTER_MESSAGE = 1, // no further message yet after one was taken
        ERR_OVERFLOW = 2,           // buffered bytes reached 0x20000 and were dropped
        ERR_NO_MESSAGE = 3,         // no message could be taken (incomplete or undecodable);
                                    // a whole message its class cannot read is skipped
        ERR_NO_MEMORY = 4,          // the stream buffer could not be allocated
        ERR_OVERSIZED = 5           // a Content-Length beyond the large-body limit: the
                                    // stream is dropped until reset()
    };

    static const int kStreamStep = 0x4000;
    static const int kStreamMax = 0x24000;
    static const int kOverflowAt = 0x20000;
    static const int kLargeInitial = 0x200000;
    static const int kLargeLimit = 0x4000000; // 64 MiB
    static const int kLargeStep = 0x10000;    // smallest large-body buffer
    static const uint32_t kIdleMs = 60000;
    static const int kSmallMessagesBeforeFree = 10;

    using Clock = std::function<uint32_t()>;

    // clock gives a millisecond tick (a monotonic clock when empty).
    explicit CFLStreamAssembler(CFLStreamOwner* owner, Clock clock = Clock());
    ~CFLStreamAssembler();
    CFLStreamAssembler(const CFLStreamAssembler&) = delete;
    CFLStreamAssembler& operator=(const CFLStreamAssembler&) = delete;

    void setConnection(intptr_t connId, intptr_t userTag)
    {
        m_connId = connId;
        m_userTag = userTag;
    }

    // Feeds one received piece; always 0.
    int onData(const char* piece, int length);
    // As onData, for a read the caller owns that has one writable byte after
    // its length bytes. A large body whole in the read is handed out where it
    // is: the byte behind it is NUL for the callback and put back after it.
    int onOwnedData(char* piece, int length);
    // Frees every buffer and the pending message.
    void clear();
    // Forgets buffered bytes and the pending message: for a new connection.
    void reset();

    int buffered() const { return m_buffered; }
    int streamCapacity() const { return m_capacity; }
    // Largest large body seen (at least 2 MiB); the buffer itself is sized to the bodies received.
    int largeCapacity() const { return m_largeCapacity; }
    bool hasLargeBody() const { return m_large != nullptr; }
    bool collecting() const { return m_pending != nullptr; }

    static int capacityFor(int need);

private:
    // Appends a piece to the waiting bytes and cuts what it can; consumed is
    // the decoder's last result of this onData call. cut false: the piece is
    // exactly the tail a cut has just stopped at, kept without cutting again.
    void parseBuffered(const char* piece, int n, int consumed, bool cut = true);
    int feed(const char* piece, int length, char* owned);
    // Cuts messages from data; returns the bytes used. stopped: no further
    // message could be taken at the returned position. owned: data itself
    // when its bytes (and the one after them) may be written, else null.
    int cutMessages(const char* data, int n, int& consumed, bool& stopped, char* owned = nullptr);
    // Bytes of piece that end the waiting header ("\r\n\r\n" included, also
    // when it begins in the waiting bytes); 0 when it does not end there.
    int headerEndIn(const char* piece, int n) const;
    // Adds n bytes to the waiting bytes; false when they were dropped. An
    // uncounted append is the first part of one that follows at once: the
    // two count as one reservation towards shrinking the buffer.
    bool append(const char* piece, int n, bool counted = true);
    int reserve(int n, bool counted = true);
    int resize(int n);
    int contentLengthOf(const CFLMessage* m) const;
    // Bytes still missing to the waiting message (its header known), else 0.
    int bytesToComplete() const;
    // Bytes a decoder reads of the message at text: the header and its body,
    // of which at most the 8192 bytes the body buffer holds; 0 without a
    // whole header or with an unreadable Content-Length.
    static int framedSize(const char* text, int length);
    // Content-Length of the whole header at text (0 when absent; headerSize
    // gets the header's bytes); -1 without a whole header or with an
    // unreadable Content-Length.
    static int declaredLength(const char* text, int length, int* headerSize);
    // A placeholder of a message that is framed whole, or null.
    static CFLMessage* framedPlaceholder(const char* text, int length, int& consumed);
    // Appends up to n bytes to the pending large body; delivers it when complete.
    int takeLarge(const char* data, int n);
    void deliverLarge();
    // Delivers a large message whose whole body is at body in an owned read.
    void deliverInPlace(CFLMessage* m, char* body, int length, bool discard);
    void freeLarge();
    uint32_t now() const;

    intptr_t m_connId;
    intptr_t m_userTag;
    CFLStreamOwner* m_owner;
    Clock m_clock;
    char* m_stream;
    int m_capacity;
    int m_shrinkCount;
    uint32_t m_shrinkTime;
    int m_buffered;
    char* m_large;
    int m_largeCapacity;
    int m_largeSize; // bytes allocated for m_large
    int m_received;
    uint32_t m_largeTime;
    int m_smallCount;
    CFLMessage* m_pending;
    bool m_discardPending;
    bool m_failed;
};
