#pragma once
// The counted data body "count=<n>&data=<bytes>" of separate-body messages,
// mixed into the message class. The reader splits only at the first '&', so
// the data may hold '&'. The in-place reader cuts the caller's text at its
// split points; the copying reader keeps a copy of the received text as its
// body and cuts that; the fresh reader cuts a scratch copy into a zeroed data
// buffer of the received length, whatever pairs it finds, and keeps no body.
#include <cstddef>
#include <cstdint>

#include "protocol/messages/CuOwnedText.h"

class CuCountedData {
public:
    enum Reader { InPlace, Copying, Fresh };
    explicit CuCountedData(Reader r) : m_reader(r) {}

    // Releases the held data; then keeps a copy of length bytes (count = length).
    void setData(const char* bytes, int length);
    const char* getData() const { return m_data.get(); }
    uint32_t getCount() const { return m_count; }

    // 0, or -1 when a count is set without data (nothing changes then).
    int buildBody();
    const char* getBody() const { return m_body.get(); }
    uint32_t getBodyLength() const { return m_bodyLength; }
    // Appends the closing "count=<count>&data=<data>" pairs to a body being built.
    static void appendCounted(CuOwnedText& body, uint32_t count, const CuOwnedText& data);

    // Reads "count" and "data" of length bytes; -1 for no text. The in-place
    // reader writes zero bytes into text at the split points.
    int parseBody(char* text, int length);
    int parseBody(const char* text, int length);

private:
    void readPairs(char* text, size_t len, size_t dataRoom);
    Reader m_reader;
    uint32_t m_count = 0;
    CuOwnedText m_data;
    CuOwnedText m_body;
    uint32_t m_bodyLength = 0;
};
