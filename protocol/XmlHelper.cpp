#include "protocol/XmlHelper.h"

#include <cstring>

#include "protocol/ProtocolText.h"
#include "qbx/DStr.h"

using namespace protocol_text;

XmlHelper::XmlHelper()
{
    m_current = m_doc.append_child("body");
}

int XmlHelper::parse(const char* text)
{
    return text ? parse(text, strlen(text)) : -1;
}

int XmlHelper::parse(const char* text, size_t length)
{
    m_doc.reset();
    m_current = qbx::pugi::xml_node();
    if (!text || !m_doc.load_buffer(text, length, qbx::pugi::parse_default))
        return -1;
    m_current = m_doc.first_child();
    return 0;
}

void XmlHelper::addDeclaration()
{
    qbx::pugi::xml_node decl = m_doc.prepend_child(qbx::pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
}

int XmlHelper::write(char* buffer, size_t size)
{
    addDeclaration();
    qbx::pugi::xml_memory_writer w(buffer, size);
    m_doc.save(w, "\t", qbx::pugi::format_indent | qbx::pugi::format_no_declaration);
    if (size == 0 || !buffer)
        return 0;
    size_t n = w.written_size() < size - 1 ? w.written_size() : size - 1;
    buffer[n] = '\0';
    return static_cast<int>(n);
}

int XmlHelper::writeToString(std::string& out)
{
    addDeclaration();
    qbx::pugi::xml_string_writer w;
    m_doc.save(w, "\t", qbx::pugi::format_indent | qbx::pugi::format_no_declaration);
    out.swap(w.result);
    return static_cast<int>(out.size());
}

// Numbers read as the base library reads them: the leading number counts.
int32_t XmlHelper::getInt(const char* name)
{
    return qbx::DStr::atoi(getString(name).c_str());
}

int64_t XmlHelper::getInt64(const char* name)
{
    return qbx::DStr::atoi64(getString(name).c_str());
}

bool XmlHelper::getBool(const char* name)
{
    return name && m_current ? m_current.child(name).text().as_bool() : false;
}

int XmlHelper::getStringTo(const char* name, char* buffer, size_t size)
{
    std::string v = getString(name);
    copyCut(buffer, size, v.data(), v.data() + v.size());
    return 0;
}

std::string XmlHelper::getString(const char* name)
{
    if (!name || !m_current)
        return std::string();
    return m_current.child(name).text().get();
}

std::string XmlHelper::getChildString(const qbx::pugi::xml_node& element, const char* name)
{
    if (!name || !element)
        return std::string();
    return element.child(name).text().get();
}

void XmlHelper::getStringList(const char* name, std::list<std::string>& out)
{
    if (!name || !m_current)
        return;
    for (qbx::pugi::xml_node n = m_current.child(name); n; n = n.next_sibling(name))
        out.push_back(n.text().get());
}

void XmlHelper::getTypeList(std::list<int>& out)
{
    if (!m_current)
        return;
    for (qbx::pugi::xml_node n = m_current.child("type"); n; n = n.next_sibling("type"))
        out.push_back(qbx::DStr::atoi(n.text().get()));
}

int XmlHelper::setText(const char* name, const char* value)
{
    if (!name || !value || !m_current)
        return -1;
    m_current.append_child(name).append_child(qbx::pugi::node_pcdata).set_value(value);
    return 0;
}

int XmlHelper::setString(const char* name, const char* value)
{
    return setText(name, value);
}

int XmlHelper::setBool(const char* name, bool value)
{
    return setText(name, value ? "true" : "false");
}
