#pragma once
// Reads a tree XML text element by element, without a document of the
// whole text: a "Department" start tag, or a whole element of any other
// name, is parsed alone with pugixml (its escapes, attribute rules and
// order as a whole-document load reads them), and the text is walked
// between them. The text is only read; it may be shared.
#include <cstddef>
#include <string>

#include "qbx/DXml.h"

namespace Wyn {

class TreeDocReader {
public:
    class Visitor {
    public:
        virtual ~Visitor() = default;
        // A department without its children (parsed as an empty element);
        // true: its children come next, then Leave. False: they are skipped.
        virtual bool Department(pugi::xml_node start) = 0;
        virtual void Leave() = 0;
        // Any other element with everything below it.
        virtual void Element(pugi::xml_node element) = 0;
    };

    // False when the text is no well-formed tree XML text or holds no
    // element; what was visited before the fault is then not to be used.
    bool Read(const char* text, size_t size, Visitor& visitor);
    // Why the last Read failed, and where (the byte offset).
    const std::string& Error() const { return m_error; }
    size_t ErrorOffset() const { return m_errorAt; }

private:
    bool Fail(const char* why, size_t at);
    // The element parsed alone; null when its text does not parse.
    pugi::xml_node Parse(const char* text, size_t size);

    pugi::xml_document m_doc;
    std::string m_tag;
    std::string m_error;
    size_t m_errorAt = 0;
};

} // namespace Wyn
