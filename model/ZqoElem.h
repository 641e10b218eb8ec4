#pragma once
// An element as the device readers see it: its name, its attributes in
// document order as zero-terminated decoded texts, and its child elements.
// Elements live in the flat arrays of a ZqoElemTree; text is not kept.
// Names and values of a padded tree (its elements' names and their
// attributes' names and values) have 16 readable bytes from their start.
#include <cstdint>
#include <cstring>
#include <string_view>

namespace Zqo {

struct ZqoElemAttr {
    const char* name;
    const char* value;
    uint32_t nameSize, valueSize;

    std::string_view Text() const { return std::string_view(value, valueSize); }
};

// The text of attribute a; empty when there is none.
inline std::string_view AttrText(const ZqoElemAttr* a)
{
    return a ? a->Text() : std::string_view();
}

struct ZqoElemNode {
    const char* name;
    uint32_t attrBegin, attrEnd; // the node's attributes in the tree's list
    // First child and next sibling; 0 for none (index 0 is the root, never
    // anyone's child or sibling).
    uint32_t child, next;
};

class ZqoElem {
public:
    ZqoElem(const ZqoElemNode* nodes, const ZqoElemAttr* attrs, const ZqoElemNode* node, bool padded = false)
        : m_nodes(nodes), m_attrs(attrs), m_node(node), m_padded(padded)
    {
    }

    explicit operator bool() const { return m_node != nullptr; }
    const char* Name() const { return m_node->name; }
    const ZqoElemAttr* AttrBegin() const { return m_attrs + m_node->attrBegin; }
    const ZqoElemAttr* AttrEnd() const { return m_attrs + m_node->attrEnd; }
    // The first attribute named name, or null.
    const ZqoElemAttr* FindAttr(std::string_view name) const
    {
        for (const ZqoElemAttr *a = AttrBegin(), *end = AttrEnd(); a != end; ++a)
            if (a->nameSize == name.size() && !memcmp(a->name, name.data(), name.size()))
                return a;
        return nullptr;
    }
    // The value of the first attribute named name, or absent if there is none.
    const char* Attr(const char* name, const char* absent = nullptr) const
    {
        for (const ZqoElemAttr *a = AttrBegin(), *end = AttrEnd(); a != end; ++a)
            if (a->name[0] == name[0] && !strcmp(a->name, name))
                return a->value;
        return absent;
    }
    // Whether 16 bytes can be read from the start of every element name,
    // attribute name and attribute value below the root.
    bool Padded() const { return m_padded; }
    ZqoElem FirstChild() const { return At(m_node->child); }
    ZqoElem Next() const { return At(m_node->next); }

private:
    ZqoElem At(uint32_t i) const { return ZqoElem(m_nodes, m_attrs, i ? m_nodes + i : nullptr, m_padded); }

    const ZqoElemNode* m_nodes;
    const ZqoElemAttr* m_attrs;
    const ZqoElemNode* m_node;
    bool m_padded;
};

// e or the first of its later siblings named name; a null element if none is.
inline ZqoElem Named(ZqoElem e, const char* name)
{
    while (e && strcmp(e.Name(), name))
        e = e.Next();
    return e;
}

} // namespace Zqo
