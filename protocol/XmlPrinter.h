#pragma once
// Prints a TinyXML document in its classic layout (two-space indent, one
// element per line, an element holding only text on one line) into a text
// of limited size.
#include <cstddef>
#include <string>

class TiXmlDocument;

// False when the printed text would exceed limit characters (out is then empty).
bool XmlPrintDocument(const TiXmlDocument& doc, std::string& out, size_t limit);
