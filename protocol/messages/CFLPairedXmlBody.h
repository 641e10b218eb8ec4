#pragma once
// A body of key=value pairs ending in "size=<n>&xml=" and followed by an XML
// text of the caller's: the pairs are built as a prefix, the XML is attached
// (not copied) and the sender puts both behind the header. Reading takes the
// pairs and, after "xml=", the rest of the body as the XML.
#include <cstdint>
#include <memory>
#include <string>

#include "protocol/messages/CuFieldSet.h"

class CFLPairedXmlBody {
public:
    virtual ~CFLPairedXmlBody() = default;

    // Attaches text and builds the prefix; -1 when size is not 0 and text is null.
    int setXml(const char* text, uint32_t size);
    // Reads a received body (the XML is kept as a copy); -1 for a null text.
    int parseBody(const char* text, int length);
    const char* xml() const { return m_xml; }
    uint32_t size() const { return m_size; }
    const char* prefix() const { return m_prefix.get(); }
    uint32_t prefixLength() const { return m_prefixLength; }

protected:
    // The pairs written before "size".
    virtual void bindPairs(CuFieldSet&) {}

private:
    void bindAll(CuFieldSet& fs);
    const char* m_xml = nullptr;
    uint32_t m_size = 0;
    std::string m_received;
    std::unique_ptr<char[]> m_prefix;
    uint32_t m_prefixLength = 0;
};
