#pragma once
// The XML answer body of the client-unit messages (TinyXML): a document with
// the declaration version "1.0", encoding "UTF-8" and the root "body" holding
// one element per field, each with one text.
#include <cstddef>

#include <tinyxml.h>

#include "protocol/messages/CuFieldSet.h"

namespace CuXmlCodec {

// Starts doc with the declaration (version "1.0", encoding "UTF-8") and the
// root element of the given name, which it returns.
TiXmlElement* startDocument(TiXmlDocument& doc, const char* root);
// One element per field under parent, each holding the field's text.
void addFields(TiXmlElement* parent, const CuFieldSet& fs);

// Builds the document of the fields under "body"; the caller may add more
// elements under body() before print().
class Writer {
public:
    Writer();
    TiXmlElement* body() { return m_body; }
    void add(const CuFieldSet& fs);
    static void addText(TiXmlElement* parent, const char* name, const char* text);
    // Prints into buf (size bytes, cleared first). Returns the length, or -1
    // when the text does not fit.
    int print(char* buf, size_t size);

private:
    TiXmlDocument m_doc;
    TiXmlElement* m_body;
};

// Parses len bytes of body text into doc and returns its "body" element, or
// null after the "Error in %s: %s" trace (parse error) or without "body".
TiXmlElement* parseBody(TiXmlDocument& doc, const char* text, size_t len);

// The value of an element: the value of its first child node, or null for an
// element without content.
const char* valueOf(const TiXmlElement* e);

// Reads the fields as first child elements of parent, in the set's order. A
// missing CuRequired element stops the reading and gives -1 (fields read
// before it keep their new values); a missing optional one is skipped; an
// empty element leaves its field unchanged. Returns 0.
int readFields(const TiXmlElement* parent, const CuFieldSet& fs);
// Reads the elements of fs in order up to the first one that is missing
// (flags ignored); -1 for a null parent.
int readUntilMissing(const TiXmlElement* parent, const CuFieldSet& fs);

} // namespace CuXmlCodec
