#pragma once
// Base of every platform-protocol message: its identity (operation, unit,
// session, sequence, id), carried on the wire by the last header line
//   CFL_Asynch:operation=<name>&session=<n>&sequence=<n>&unit=<name>&id=<n>
// and the decoder that turns received bytes into an object of the right class.
#include <cstdint>
#include <memory>
#include <string>

#include "protocol/AX_IAddRefAble.h"
#include "protocol/CFLOperationIds.h"

class HTTPCommon;

// Completeness check of a decode: none, every body shorter than Content-Length
// fails (full), or only a body shorter than a Content-Length below 8192 fails
// (short: the rest of a large body follows on the large path).
enum CFLBodyCheck { CFL_CHECK_NONE = 0, CFL_CHECK_FULL = 1, CFL_CHECK_SHORT = 2 };

enum CFLMessageType { CFL_MESSAGE_REQUEST = 1, CFL_MESSAGE_RESPONSE = 2 };

class CFLMessage : public virtual AX_IAddRefAble {
public:
    static const int kVersionSize = 16;
    static const int kUselessSize = 4;
    static const int kLargeBodyThreshold = 8192;

    CFLMessage();
    ~CFLMessage() override;

    // Writes URI (requests), body and header into the codec's output; 0 or -1.
    virtual int encode() = 0;
    virtual int messageType() const = 0;
    // Decodes received bytes; the bytes consumed, or a negative code. text is
    // not NUL-terminated: read it only through the codec (decodeChecked).
    virtual int decode(const char* text, int length) = 0;
    virtual int parseAsynchHeader(const char* line);
    virtual int writeAsynchHeader(char* output, int outputSize);

    // The codec side of the message.
    virtual HTTPCommon& http() = 0;
    virtual const HTTPCommon& http() const = 0;

    // Builds a message from received bytes (see the receive assembler). Returns
    // a new object (count 0) or null; consumed gets the decode result when a
    // message class was reached, and is left unchanged otherwise. Only length
    // bytes of text are read. lendBody: the body may stay in text (see
    // HTTPCommon::lendBody), which then lives until the message is released or kept.
    static CFLMessage* createFromBuffer(const char* text, int length, int& consumed, bool lendBody = false);

    int setUnitByName(const char* name);
    // buffer of at least 32 bytes.
    int getUnitName(char* buffer) const;
    int setOperationByName(const char* name);
    int getOperationName(char* buffer, int size) const;

    // -1 null data, -2 length below 1; else keeps an owned copy (plus NUL).
    int setExtraData(const char* data, int length);
    const char* extraData() const { return m_extra.get(); }
    int extraDataLength() const { return m_extraLength; }

    const char* version() const { return m_version; }
    void setVersion(const char* v);
    uint32_t unit() const { return m_unit; }
    void setUnit(uint32_t u) { m_unit = u; }
    uint32_t operation() const { return m_operation; }
    void setOperation(uint32_t op) { m_operation = op; }
    uint32_t session() const { return m_session; }
    void setSession(uint32_t s) { m_session = s; }
    uint32_t sequence() const { return m_sequence; }
    void setSequence(uint32_t s) { m_sequence = s; }
    uint32_t id() const { return m_id; }
    void setId(uint32_t i) { m_id = i; }
    const char* useless() const { return m_useless; }
    void setUseless(const char* u);

    // Content-Length of the codec side.
    int contentLength() const;

protected:
    // Codec decode followed by the completeness check; failCode on a short body.
    int decodeChecked(const char* text, int length, CFLBodyCheck check, int failCode);

private:
    // Stores the value of one CFL_Asynch pair (key as in the .cpp's key list).
    void setAsynchField(int key, const char* vb, const char* ve);
    void setAsynchNumber(int key, uint32_t value);

    char m_version[kVersionSize];
    uint32_t m_unit;
    uint32_t m_operation;
    uint32_t m_session;
    uint32_t m_sequence;
    uint32_t m_id;
    char m_useless[kUselessSize];
    std::unique_ptr<char[]> m_extra;
    int m_extraLength;
};

// Takes the first entry "host:port" of a '|'-separated list. Returns 0 and
// removes it from the list when more entries follow, 1 for the last entry.
int popHostPort(std::string& list, std::string& host, int& port);

// Banner of the protocol library.
const char* CFLGetLibraryVersion();
