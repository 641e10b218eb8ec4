#include "protocol/CFLKeyValueBody.h"

#include <cstring>

#include "qbx/DXml.h"

namespace {

void build(qbx::pugi::xml_document& doc, const std::string& name, const std::map<std::string, std::string>& entries)
{
    qbx::pugi::xml_node root = doc.append_child(name.c_str());
    for (const auto& e : entries)
        root.append_child(e.first.c_str()).append_child(qbx::pugi::node_pcdata).set_value(e.second.c_str());
}

} // namespace

int CFLKeyValueBody::set(const std::string& key, const std::string& value)
{
    m_entries[key] = value;
    return 0;
}

const char* CFLKeyValueBody::get(const std::string& key) const
{
    auto it = m_entries.find(key);
    return it == m_entries.end() ? "" : it->second.c_str();
}

void CFLKeyValueBody::copyTo(std::map<std::string, std::string>* out) const
{
    if (out)
        *out = m_entries;
}

int CFLKeyValueBody::toXml(int& length, char* buffer)
{
    if (m_name.empty() || !buffer)
        return 0;
    qbx::pugi::xml_document doc;
    build(doc, m_name, m_entries);
    qbx::pugi::xml_memory_writer w(buffer, kBufferSize);
    doc.save(w, "\t", qbx::pugi::format_default, qbx::pugi::encoding_auto);
    size_t n = w.written_size() < static_cast<size_t>(kBufferSize - 1) ? w.written_size() : kBufferSize - 1;
    buffer[n] = '\0';
    length = static_cast<int>(n);
    return length;
}

int CFLKeyValueBody::toXmlAlloc(char** text)
{
    if (m_name.empty())
        return 0;
    qbx::pugi::xml_document doc;
    build(doc, m_name, m_entries);
    qbx::pugi::xml_string_writer w;
    doc.first_child().print(w, "\t", qbx::pugi::format_indent);
    std::string printed;
    printed.swap(w.result);
    if (text) {
        *text = new char[printed.size() + 1]();
        memcpy(*text, printed.data(), printed.size());
    }
    return static_cast<int>(printed.size());
}

int CFLKeyValueBody::fromXml(const char* text)
{
    if (!text)
        return 0;
    qbx::pugi::xml_document doc;
    doc.load_string(text, qbx::pugi::parse_default);
    qbx::pugi::xml_node root = doc.first_child();
    m_name = root ? root.name() : "";
    for (qbx::pugi::xml_node c = root.first_child(); c; c = c.next_sibling()) {
        if (c.type() != qbx::pugi::node_element)
            continue;
        std::string value;
        for (qbx::pugi::xml_node t = c.first_child(); t; t = t.next_sibling()) {
            if (t.type() == qbx::pugi::node_pcdata || t.type() == qbx::pugi::node_cdata) {
                value = t.value();
                break;
            }
        }
        m_entries[c.name()] = value;
    }
    return 0;
}
