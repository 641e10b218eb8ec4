#pragma once
// The sized XML body "size=<n>&xml=<text>" of separate-body answers, mixed
// into the answer class (class X : public CuSeparateResponse, public CuSizedXmlBody).
// The received text is taken by its size: it may hold '&', and it never
// reaches past the bytes received.
#include <cstddef>
#include <cstdint>

#include "protocol/messages/CuOwnedText.h"

class CuSizedXmlBody {
public:
    // Releases the held text; then keeps a copy of length bytes (size = length).
    void setXml(const char* text, uint32_t length);
    const char* getXml() const { return m_xml.get(); }
    uint32_t getSize() const { return m_size; }

    // 0, or -1 when a size is set without text (nothing changes then).
    int buildBody();
    const char* getBody() const { return m_body.get(); }
    uint32_t getBodyLength() const { return m_bodyLength; }

    // Reads "size" and "xml" of length bytes; -1 for null. After "size", the
    // text is the next size bytes (as many as there are); without it, up to
    // the next '&'. size becomes the length of the text kept.
    int parseBody(const char* text, uint32_t length);

private:
    uint32_t m_size = 0;
    CuOwnedText m_xml;
    CuOwnedText m_body;
    uint32_t m_bodyLength = 0;
};
