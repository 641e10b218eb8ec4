#pragma once
// One run of device elements read in place into a flat element tree, as
// pugixml's default parse of the run as a fragment reads its elements and
// attributes. What the scanner is not sure it reads the same (comments,
// instructions, CDATA, a document type, unusual references, malformed or
// unusual markup, a zero byte) it refuses, for pugixml to parse instead.
#include <cstddef>

#include "model/ZqoElemTree.h"

namespace Zqo {

class ZqoRunScanner {
public:
    // Bytes readable after a run's text: its zero and 63 more.
    enum { PADDING = 64 };

    // wide: attributes are looked at 32 bytes at a time (AVX2, with the bit
    // instructions of BMI1 and BMI2), else 16 at a time; either reads the same.
    explicit ZqoRunScanner(bool wide = WideWindowsAvailable()) : m_wide(wide) {}
    static bool WideWindowsAvailable();

    // text holds length bytes and PADDING zeros after them; names and values
    // are cut out and decoded in place. True when the run is taken: Root() then holds
    // its elements (texts between elements are dropped); false leaves nothing
    // to use.
    bool Scan(char* text, size_t length);
    // The text the caller reads after the next Scan (null: none), fetched
    // into the cache as far on as that Scan has read its own text.
    void Ahead(const char* text, size_t length)
    {
        m_ahead = text;
        m_aheadLength = length;
    }
    // The run's elements are the root's children; valid until the next Scan.
    ZqoElem Root() const { return m_tree.Root(); }
    ZqoElemTree& Tree() { return m_tree; }

private:
    // The start tag whose name begins at s; past its '>', or null.
    char* StartTag(char* s);
    // The attributes after s (a space, or the zero that ends the element's
    // name) in the writer's plain form; the byte before the first other
    // one, or null for markup to refuse.
    char* PlainAttrs(char* s);
    char* PlainAttrsWide(char* s);
    // The end tag whose name begins at s; past its '>', or null.
    char* EndTag(char* s);

    ZqoElemTree m_tree;
    bool m_wide;
    const char* m_ahead = nullptr;
    size_t m_aheadLength = 0;
};

} // namespace Zqo
