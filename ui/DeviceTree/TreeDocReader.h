#pragma once
// Reads a tree XML text element by element, without a document of the
// whole text: a "Department" start tag, or a whole element of any other
// name, is parsed alone with pugixml (its escapes, attribute rules and
// order as a whole-document load reads them), and the text is walked
// between them. The text is only read; it may be shared, and it may come in
// pieces cut anywhere.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "qbx/DXml.h"
#include "ui/DeviceTree/TreeText.h"
#include "ui/DeviceTree/TreeTextStream.h"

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
    // The same for a text in pieces: each piece is let go once read (its
    // last hold when no one else holds it); offsets count from the first piece.
    bool Read(SharedTreeText pieces, Visitor& visitor);
    // The same for a text read while it is written: each piece as it comes.
    bool Read(TreeTextStream::Reader pieces, Visitor& visitor);
    // Why the last Read failed, and where (the byte offset).
    const std::string& Error() const { return m_error; }
    size_t ErrorOffset() const { return m_errorAt; }

private:
    enum class Mode {
        Entered, // a department whose children are visited
        Skipped, // a department whose children are not
        Whole,   // an element handed over whole once closed
        Inside   // below a skipped or whole element
    };
    struct Open {
        std::string name;
        Mode mode;
        size_t start; // offset of its start tag
    };
    // Reads the pieces next gives until it gives null.
    bool ReadPieces(const std::function<std::shared_ptr<const std::string>()>& next, Visitor& visitor);
    void Begin();
    bool Finish();
    // Walks [begin, end), the text from offset m_base on. Short of the last
    // piece, a construct cut by the end is left for the next piece: kept is
    // the number of bytes at the end still to be read again.
    bool Scan(const char* begin, const char* end, bool last, size_t& kept, Visitor& visitor);
    bool Fail(const char* why, size_t at);
    // The element parsed alone; null when its text does not parse.
    pugi::xml_node Parse(const char* text, size_t size);

    pugi::xml_document m_doc;
    std::string m_tag;
    std::vector<Open> m_open;
    size_t m_topElements = 0;
    size_t m_base = 0;   // offset of the text Scan walks
    size_t m_resume = 0; // offset where its walk goes on
    std::string m_error;
    size_t m_errorAt = 0;
};

} // namespace Wyn
