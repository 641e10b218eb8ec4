#pragma once
// key=value bodies of the alarm-server requests: pairs formatted through a
// bounded piece buffer into the 8192-byte message body, and the reader that
// walks a received body piece by piece.
#include <cstddef>
#include <cstdint>
#include <string>

#include "protocol/CFLMessageRequest.h"

class CFLAlarmKvWriter {
public:
    CFLAlarmKvWriter(char* body, size_t bodySize, size_t pieceSize);
    // The last pair of a body is written without the trailing '&'.
    void u32(const char* key, uint32_t v, bool last = false);
    void i64(const char* key, int64_t v, bool last = false);
    // A text holding '&', '=', CR or LF marks the body as refused.
    void text(const char* key, const char* v, bool last = false);
    bool refused() const { return m_refused; }
    int length() const;

private:
    void put(const char* piece);
    char* m_body;
    size_t m_bodySize;
    size_t m_pieceSize;
    bool m_refused;
};

// Walks key=value pieces: split at '&'; an '&' right at the current position
// (two in a row) or none makes the rest one last piece. Pieces are cut to
// pieceMax - 1 characters; key and value are trimmed; pieces without '=' are skipped.
struct CFLKvVisitor {
    virtual ~CFLKvVisitor() = default;
    virtual void field(const std::string& key, const std::string& value) = 0;
};
void CFLWalkKvBody(const char* body, size_t length, size_t pieceMax, CFLKvVisitor& visitor, bool trimValue = true);

// Whole-number readers: the field keeps its value when the text is not a number.
void CFLReadU32(const std::string& v, uint32_t& field);
void CFLReadI64(const std::string& v, int64_t& field);

// Base of the alarm-server requests with key=value bodies: encode writes the
// pairs (content type 5), decode takes only a complete body (full check).
class CFLAlarmKvRequest : public CFLMessageRequest, protected CFLKvVisitor {
public:
    explicit CFLAlarmKvRequest(uint32_t operation);
    int encode() override;
    int decode(const char* text, int length) override;

protected:
    virtual void writeFields(CFLAlarmKvWriter& w) = 0;
    virtual size_t pieceSize() const { return 4224; }
};
