#pragma once
// Fields of a CuFieldSet as the attributes of the XML cursor's element, by
// the cursor's own conversions: 32-bit numbers through its whole-number
// attribute readers, texts cut to their width, other kinds as their
// key=value text. A missing attribute throws, as the cursor does.
#include <string>
#include <vector>

#include "protocol/XmlCursor.h"
#include "protocol/messages/CuFieldSet.h"

namespace CuCursorFields {

// Signed: the unsigned numbers (16 and 32 bits) go out as signed decimals,
// and a received "-1" reads back as all bits set.
enum class Numbers { AsTyped, Signed };

void writeAttrs(XmlCursor& c, const CuFieldSet& fs, Numbers numbers = Numbers::AsTyped);
void readAttrs(XmlCursor& c, const CuFieldSet& fs, Numbers numbers = Numbers::AsTyped);

// A new document (version "1.0", encoding "UTF-8") filled by write(c) and
// printed into out: 0, or -1 on any failure.
template <class W>
int buildDocument(std::string& out, W&& write)
{
    try {
        XmlCursor c;
        c.createDocument("1.0", "UTF-8", "");
        write(c);
        c.saveString(out);
        return 0;
    } catch (...) {
        return -1;
    }
}

// Fields as child elements of the cursor's element, each holding its value:
// 32- and 64-bit numbers and texts by the cursor's element getters and
// setters, other kinds as their key=value text. Reading: a CuRequired field
// throws when its element is missing, another one keeps its value then.
void writeElems(XmlCursor& c, const CuFieldSet& fs);
void readElems(XmlCursor& c, const CuFieldSet& fs);

// A record element named item per entry under the cursor's element.
template <class T>
void writeItems(XmlCursor& c, const char* item, const std::vector<T>& items, Numbers numbers = Numbers::AsTyped)
{
    for (T t : items) {
        c.addNode(item);
        CuFieldSet fs;
        t.bind(fs);
        writeAttrs(c, fs, numbers);
        c.outOfNode();
    }
}

// Appends an entry per element named item under the cursor's element, and
// returns to it.
template <class T>
void readItems(XmlCursor& c, const char* item, std::vector<T>& items, Numbers numbers = Numbers::AsTyped)
{
    if (!c.hasNode(item))
        return;
    c.intoNode(item);
    do {
        T t;
        CuFieldSet fs;
        t.bind(fs);
        readAttrs(c, fs, numbers);
        items.push_back(t);
    } while (c.nextNode(item));
    c.outOfNode();
}

} // namespace CuCursorFields
