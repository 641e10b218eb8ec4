#pragma once
// Elements in flat arrays, reused from one tree to the next: built by the
// run scanner as it reads, or copied from a pugixml subtree.
#include <cstddef>
#include <cstdint>
#include <vector>

#include <pugixml.hpp>

#include "model/ZqoElem.h"

namespace Zqo {

class ZqoElemTree {
public:
    // Starts a tree whose root is named rootName, without attributes; padded:
    // 16 bytes can be read from the start of every element name, attribute
    // name and attribute value it gets.
    void Reset(const char* rootName, bool padded = false);
    // Makes the tree element and its element descendants (the texts stay in
    // element's document, which must outlive the tree's use).
    void Build(pugi::xml_node element);
    // The same with the arrays sized for element first: a large tree built
    // once holds no room it grew through.
    void BuildSized(pugi::xml_node element);
    // Room for nodes elements and attrs attributes without growing.
    void Reserve(size_t nodes, size_t attrs);

    // Opens an element as the last child of the innermost open one.
    void Open(const char* name)
    {
        // Field by field, as in AddAttr.
        const uint32_t i = static_cast<uint32_t>(m_nodes.size());
        ZqoElemNode& n = m_nodes.emplace_back();
        n.name = name;
        n.attrBegin = m_attrCount;
        n.attrEnd = m_attrCount;
        OpenElem& parent = m_open.back();
        if (parent.last)
            m_nodes[parent.last].next = i;
        else
            m_nodes[parent.node].child = i;
        parent.last = i;
        OpenElem& open = m_open.emplace_back();
        open.node = i;
        if (m_open.size() - 1 > m_maxDepth)
            m_maxDepth = m_open.size() - 1;
    }
    // Adds an attribute to the element opened last; only before its children.
    void AddAttr(const char* name, size_t nameSize, const char* value, size_t valueSize)
    {
        if (m_attrCount == m_attrCapacity)
            GrowAttrs();
        // Field by field: a pair built on the stack and copied whole stalls
        // on reading back its halves.
        ZqoElemAttr& a = m_attrBase[m_attrCount++];
        a.name = name;
        a.value = value;
        a.nameSize = static_cast<uint32_t>(nameSize);
        a.valueSize = static_cast<uint32_t>(valueSize);
        m_nodes.back().attrEnd = m_attrCount;
    }
    // Room for n <= 64 more attributes of the element opened last, written
    // in place and then kept by KeepAttrs(count): no check per attribute.
    ZqoElemAttr* AttrRoom(size_t n)
    {
        if (m_attrCapacity - m_attrCount < n)
            GrowAttrs();
        return m_attrBase + m_attrCount;
    }
    void KeepAttrs(size_t n)
    {
        m_attrCount += static_cast<uint32_t>(n);
        m_nodes.back().attrEnd = m_attrCount;
    }
    void Close() { m_open.pop_back(); }
    // Points attr, one of the tree's, at another zero-terminated value (with
    // 16 readable bytes in a padded tree).
    void SetAttrValue(const ZqoElemAttr* attr, const char* value, size_t valueSize)
    {
        ZqoElemAttr& a = m_attrBase[attr - m_attrBase];
        a.value = value;
        a.valueSize = static_cast<uint32_t>(valueSize);
    }
    // Elements open below the root.
    size_t Depth() const { return m_open.size() - 1; }
    // The greatest depth of an element below the root (its children: 1).
    size_t MaxDepth() const { return m_maxDepth; }
    // The name of the innermost open element.
    const char* OpenName() const { return m_nodes[m_open.back().node].name; }

    ZqoElem Root() const { return ZqoElem(m_nodes.data(), m_attrs.data(), m_nodes.data(), m_padded); }

private:
    void AddAttrs(pugi::xml_node element);
    void GrowAttrs();

    struct OpenElem {
        uint32_t node;
        uint32_t last; // its last child so far, 0 for none
    };
    std::vector<ZqoElemNode> m_nodes;
    std::vector<ZqoElemAttr> m_attrs;  // the first m_attrCount are in use
    ZqoElemAttr* m_attrBase = nullptr; // m_attrs.data()
    uint32_t m_attrCount = 0, m_attrCapacity = 0;
    std::vector<OpenElem> m_open;
    size_t m_maxDepth = 0;
    bool m_padded = false;
};

} // namespace Zqo
