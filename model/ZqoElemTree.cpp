#include "model/ZqoElemTree.h"

#include <cstring>

namespace Zqo {

void ZqoElemTree::Reset(const char* rootName, bool padded)
{
    m_padded = padded;
    m_nodes.clear();
    m_attrCount = 0;
    m_open.clear();
    m_maxDepth = 0;
    m_nodes.push_back({rootName, 0, 0, 0, 0});
    m_open.push_back({0, 0});
}

void ZqoElemTree::Reserve(size_t nodes, size_t attrs)
{
    m_nodes.reserve(nodes);
    if (attrs > m_attrs.size()) {
        m_attrs.resize(attrs);
        m_attrBase = m_attrs.data();
        m_attrCapacity = static_cast<uint32_t>(m_attrs.size());
    }
}

void ZqoElemTree::GrowAttrs()
{
    m_attrs.resize(m_attrs.size() * 2 + 64);
    m_attrBase = m_attrs.data();
    m_attrCapacity = static_cast<uint32_t>(m_attrs.size());
}

void ZqoElemTree::AddAttrs(pugi::xml_node element)
{
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute())
        AddAttr(a.name(), strlen(a.name()), a.value(), strlen(a.value()));
}

void ZqoElemTree::BuildSized(pugi::xml_node element)
{
    struct Count : pugi::xml_tree_walker {
        size_t nodes = 1, attrs = 0;
        bool for_each(pugi::xml_node& n) override
        {
            if (n.type() == pugi::node_element) {
                ++nodes;
                for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
                    ++attrs;
            }
            return true;
        }
    } count;
    for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute())
        ++count.attrs;
    element.traverse(count);
    Reserve(count.nodes, count.attrs);
    Build(element);
}

void ZqoElemTree::Build(pugi::xml_node element)
{
    Reset(element.name());
    AddAttrs(element);
    // Depth first without recursion: pugixml takes deeper nesting than a stack would.
    pugi::xml_node n = element.first_child();
    while (n) {
        if (n.type() == pugi::node_element) {
            Open(n.name());
            AddAttrs(n);
            if (n.first_child()) {
                n = n.first_child();
                continue;
            }
            Close();
        }
        while (!n.next_sibling()) {
            n = n.parent();
            if (n == element)
                return;
            Close();
        }
        n = n.next_sibling();
    }
}

} // namespace Zqo
