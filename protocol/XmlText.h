#pragma once
// Parsing received text into a TinyXML document: plain text through
// XmlPlainReader, the rest through TinyXML's parse. TinyXML steps over a whole UTF-8
// character when it meets a lead byte, so a text whose last byte is a lead
// byte makes it read past the terminator; the text is therefore parsed from a
// copy with zero bytes behind it. Only the given length is read from the
// caller's text (up to its first NUL).
#include <cstddef>
#include <string>

#include <tinyxml.h>

// True when the text parsed without error.
bool ParseXmlText(TiXmlDocument& doc, const char* text, size_t length, TiXmlEncoding encoding = TIXML_DEFAULT_ENCODING);
inline bool ParseXmlText(TiXmlDocument& doc, const std::string& text, TiXmlEncoding encoding = TIXML_DEFAULT_ENCODING)
{
    return ParseXmlText(doc, text.data(), text.size(), encoding);
}
