#pragma once
// Fields of a CuFieldSet as the attributes of one XML element (pugixml), and
// repeated elements holding one item each. Numbers and texts are written as
// the key=value codec formats them; reading uses pugixml's conversions (a
// missing attribute gives 0 or the empty text).
#include <vector>

#include "protocol/messages/CuFieldSet.h"
#include "qbx/DXml.h"

namespace CuAttrCodec {

// The attribute name of a field: its key, or the key after skip characters
// when the set gives its fields with a prefix the attributes lack.
void write(qbx::pugi::xml_node e, const CuFieldSet& fs, size_t (*skip)(const char* key) = nullptr);
void read(const qbx::pugi::xml_node& e, const CuFieldSet& fs, size_t (*skip)(const char* key) = nullptr);

// One element named item under parent per entry, in order.
template <class T>
void writeItems(qbx::pugi::xml_node parent, const char* item, std::vector<T>& items, void (*bind)(CuFieldSet&, T&),
                size_t (*skip)(const char*) = nullptr)
{
    for (T& t : items) {
        CuFieldSet fs;
        bind(fs, t);
        write(parent.append_child(item), fs, skip);
    }
}

// Appends one entry per element named item under parent, in document order.
template <class T>
void readItems(const qbx::pugi::xml_node& parent, const char* item, std::vector<T>& items,
               void (*bind)(CuFieldSet&, T&), size_t (*skip)(const char*) = nullptr)
{
    for (qbx::pugi::xml_node n = parent.child(item); n; n = n.next_sibling(item)) {
        T t;
        CuFieldSet fs;
        bind(fs, t);
        read(n, fs, skip);
        items.push_back(t);
    }
}

} // namespace CuAttrCodec
