#pragma once
// Reads plain XML straight into a TiXmlDocument: the tree that TinyXML's own
// parse (white space condensed) builds from the same text, without its
// byte-by-byte look-ups. Plain means ASCII names, texts and values in ASCII
// or well-formed UTF-8, an optional leading declaration, one root element,
// elements and quoted attributes, and the five named references. Anything else (comments, CDATA, instructions, other
// references, unusual spacing inside tags, a second root, malformed markup)
// it refuses, for TinyXML to parse instead.
#include <cstddef>

#include <tinyxml.h>

class XmlPlainReader {
public:
    // True when the length bytes of text were read into doc, which must be
    // empty. False leaves doc empty.
    static bool read(TiXmlDocument& doc, const char* text, size_t length);
};
