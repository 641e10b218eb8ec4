#include "protocol/XmlText.h"

#include <cstring>

#include "protocol/XmlPlainReader.h"

bool ParseXmlText(TiXmlDocument& doc, const char* text, size_t length, TiXmlEncoding encoding)
{
    const size_t size = text ? strnlen(text, length) : 0;
    if (XmlPlainReader::read(doc, text, size))
        return true;
    // The longest UTF-8 sequence is 4 bytes: its lead byte at the end reads 3 more.
    const size_t kPad = 4;
    std::string padded(text ? text : "", size);
    padded.append(kPad, '\0');
    // No reader asks where a node stood: a tab size of 0 skips TinyXML's
    // row and column count over every byte.
    doc.SetTabSize(0);
    doc.Parse(padded.c_str(), nullptr, encoding);
    return !doc.Error();
}
