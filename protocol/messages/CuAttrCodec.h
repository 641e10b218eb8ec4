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

// Appends one entry per element named item under parent (item null: every
// element child, whatever its name), in document order.
template <class T>
void readItems(const qbx::pugi::xml_node& parent, const char* item, std::vector<T>& items,
               void (*bind)(CuFieldSet&, T&), size_t (*skip)(const char*) = nullptr)
{
    for (qbx::pugi::xml_node n = item ? parent.child(item) : parent.first_child(); n;
         n = item ? n.next_sibling(item) : n.next_sibling()) {
        if (n.type() != qbx::pugi::node_element)
            continue;
        T t;
        CuFieldSet fs;
        bind(fs, t);
        read(n, fs, skip);
        items.push_back(t);
    }
}

// The element root at the top of an answer body; null for an empty body, a
// text that is not XML or another root.
qbx::pugi::xml_node answerRoot(qbx::pugi::xml_document& doc, const char* body, int length, const char* root);

// An answer "<root>" holding one entry per element child: the entries replace
// items; false (items untouched) when the body is not that document.
template <class T>
bool readAnswer(const char* body, int length, const char* root, std::vector<T>& items, void (*bind)(CuFieldSet&, T&))
{
    qbx::pugi::xml_document doc;
    qbx::pugi::xml_node r = answerRoot(doc, body, length, root);
    if (!r)
        return false;
    items.clear();
    readItems(r, nullptr, items, bind);
    return true;
}

// The same for a message class naming its answer's root (kAnswerRoot) and
// the fields of one entry (bindEntry<T>).
template <class Msg, class T>
bool readAnswerOf(const char* body, int length, std::vector<T>& items)
{
    return readAnswer(body, length, Msg::kAnswerRoot, items, &Msg::template bindEntry<T>);
}

} // namespace CuAttrCodec
