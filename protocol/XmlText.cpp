#include "protocol/XmlText.h"

#include <cstring>

bool ParseXmlText(TiXmlDocument& doc, const char* text, size_t length, TiXmlEncoding encoding)
{
    // The longest UTF-8 sequence is 4 bytes: its lead byte at the end reads 3 more.
    const size_t kPad = 4;
    std::string padded(text ? text : "", text ? strnlen(text, length) : 0);
    padded.append(kPad, '\0');
    doc.Parse(padded.c_str(), nullptr, encoding);
    return !doc.Error();
}
