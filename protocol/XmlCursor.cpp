#include "protocol/XmlCursor.h"

#include <cstdlib>
#include <cstring>

#include "protocol/NumberText.h"
#include "protocol/ProtocolText.h"
#include "protocol/XmlPrinter.h"
#include "protocol/XmlText.h"

using namespace protocol_text;

namespace {

const size_t kSaveLimit = 10485760;

std::string str(const char* s)
{
    return s ? std::string(s) : std::string();
}

void requireName(const char* name, const char* text)
{
    if (!name)
        throw std::string(text);
}

// Numbers as the C library reads them (atoi, strtoul, atof and their 64-bit
// kin): blanks and a sign, then digits up to the first other character; a
// text without digits reads as 0.
int32_t cInt32(const std::string& v)
{
    return static_cast<int32_t>(std::strtol(v.c_str(), nullptr, 10));
}

uint32_t cUInt32(const std::string& v)
{
    return protocol_text::strtoul32(v.c_str());
}

float cFloat(const std::string& v)
{
    return static_cast<float>(std::atof(v.c_str()));
}

} // namespace

XmlCursor::XmlCursor() : m_current(nullptr), m_opened(false) {}

XmlCursor::~XmlCursor() = default;

void XmlCursor::checkOpened(bool expected) const
{
    if (expected && !m_opened)
        throw std::string("xml doc is not opened");
    if (!expected && m_opened)
        throw std::string("xml doc is already opened");
}

void XmlCursor::createDocument(const char* version, const char* encoding, const char* standalone)
{
    checkOpened(false);
    m_doc.LinkEndChild(
        new TiXmlDeclaration(version ? version : "", encoding ? encoding : "", standalone ? standalone : ""));
    m_opened = true;
}

void XmlCursor::loadFile(const char* fileName)
{
    checkOpened(false);
    if (!fileName || !m_doc.LoadFile(fileName)) {
        m_doc.Clear();
        throw "loadFile failed,fileName=" + str(fileName);
    }
    m_opened = true;
}

void XmlCursor::loadString(const std::string& text)
{
    checkOpened(false);
    if (text.empty())
        throw std::string("loadString parse failed");
    if (!ParseXmlText(m_doc, text, TIXML_ENCODING_UNKNOWN)) {
        m_doc.Clear();
        m_doc.ClearError();
        throw std::string("loadString parse failed");
    }
    m_opened = true;
}

void XmlCursor::saveFile()
{
    checkOpened(true);
    if (!m_doc.SaveFile())
        throw std::string("saveFile to default file name failed");
}

void XmlCursor::saveFile(const char* fileName)
{
    checkOpened(true);
    if (!fileName)
        throw std::string("saveFile failed,fileName is NULL");
    if (!m_doc.SaveFile(fileName))
        throw "saveFile to " + str(fileName) + " failed";
}

void XmlCursor::saveString(std::string& out)
{
    checkOpened(true);
    std::string text;
    if (!XmlPrintDocument(m_doc, text, kSaveLimit))
        throw std::string("saveString failed");
    out.swap(text);
}

void XmlCursor::addComment(const char* text)
{
    checkOpened(true);
    if (!text)
        throw std::string("item value is NULL");
    if (!m_current)
        throw "current node is NULL when addComment,comment=" + str(text);
    TiXmlComment* c = new TiXmlComment;
    c->SetValue(text);
    m_current->LinkEndChild(c);
}

TiXmlElement* XmlCursor::childOf(TiXmlNode* parent, const char* name) const
{
    return parent->FirstChildElement(name);
}

void XmlCursor::intoNode(const char* name)
{
    checkOpened(true);
    requireName(name, "nodeName is NULL");
    TiXmlNode* parent = m_current ? static_cast<TiXmlNode*>(m_current) : static_cast<TiXmlNode*>(&m_doc);
    TiXmlElement* child = childOf(parent, name);
    if (!child)
        throw str(name) + " not found";
    if (m_current)
        m_stack.push_back(m_current);
    m_current = child;
}

bool XmlCursor::nextNode(const char* name)
{
    checkOpened(true);
    requireName(name, "nodeName is NULL");
    if (!m_current)
        throw "current node is NULL when found next which name=" + str(name);
    TiXmlElement* next = m_current->NextSiblingElement(name);
    if (!next)
        return false;
    m_current = next;
    return true;
}

void XmlCursor::outOfNode()
{
    checkOpened(true);
    if (!m_stack.empty()) {
        m_current = m_stack.back();
        m_stack.pop_back();
        return;
    }
    if (!m_current)
        throw std::string("node stack is empty");
    m_current = nullptr;
}

void XmlCursor::addNode(const char* name)
{
    checkOpened(true);
    requireName(name, "item name is NULL");
    TiXmlNode* parent = m_current ? static_cast<TiXmlNode*>(m_current) : static_cast<TiXmlNode*>(&m_doc);
    TiXmlNode* added = parent->LinkEndChild(new TiXmlElement(name));
    if (!added || !added->ToElement())
        throw "create new node failed=" + str(name);
    if (m_current)
        m_stack.push_back(m_current);
    m_current = added->ToElement();
}

bool XmlCursor::hasNode(const char* name)
{
    checkOpened(true);
    requireName(name, "nodeName is NULL");
    TiXmlNode* parent = m_current ? static_cast<TiXmlNode*>(m_current) : static_cast<TiXmlNode*>(&m_doc);
    return childOf(parent, name) != nullptr;
}

bool XmlCursor::hasAttr(const char* name)
{
    checkOpened(true);
    requireName(name, "item name is NULL");
    if (!m_current)
        throw "current node is NULL when hasAttr,attr=" + str(name);
    return m_current->Attribute(name) != nullptr;
}

std::string XmlCursor::getAttrValue(const char* name)
{
    checkOpened(true);
    requireName(name, "item name is NULL");
    if (!m_current)
        throw "current node is NULL when getAttrValue,attr=" + str(name);
    const char* v = m_current->Attribute(name);
    if (!v)
        throw "could not found attr,item=" + str(name);
    return v;
}

int32_t XmlCursor::getAttrInt(const char* name)
{
    return cInt32(getAttrValue(name));
}

uint32_t XmlCursor::getAttrUInt(const char* name)
{
    return cUInt32(getAttrValue(name));
}

float XmlCursor::getAttrFloat(const char* name)
{
    return cFloat(getAttrValue(name));
}

void XmlCursor::setAttrValue(const char* name, const char* value)
{
    checkOpened(true);
    requireName(name, "item name is NULL");
    if (!m_current)
        throw "current node is NULL when setAttrValue,attr=" + str(name);
    m_current->SetAttribute(name, value ? value : "");
}

void XmlCursor::setAttrInt(const char* name, int32_t value)
{
    setAttrValue(name, NumberText(value).c_str());
}

void XmlCursor::setAttrUInt(const char* name, uint32_t value)
{
    setAttrValue(name, NumberText(value).c_str());
}

void XmlCursor::setAttrFloat(const char* name, float value)
{
    setAttrValue(name, NumberText(value).c_str());
}

TiXmlElement* XmlCursor::itemFor(const char* name, const char* nullCurrentText)
{
    checkOpened(true);
    requireName(name, "item name is NULL");
    if (!m_current)
        throw nullCurrentText + str(name);
    TiXmlElement* item = childOf(m_current, name);
    if (!item)
        throw "not found item =" + str(name);
    return item;
}

std::string XmlCursor::getString(const char* name)
{
    TiXmlElement* item = itemFor(name, "current node is NULL when get string value,item=");
    const TiXmlNode* c = item->FirstChild();
    return c ? std::string(c->Value()) : std::string();
}

void XmlCursor::getStringTo(const char* name, char* buffer, size_t size)
{
    std::string v = getString(name);
    if (!buffer)
        throw std::string("item value is NULL");
    if (size == 0)
        return;
    copyCut(buffer, size, v.data(), v.data() + v.size());
}

void XmlCursor::setString(const char* name, const char* value)
{
    checkOpened(true);
    requireName(name, "item name is NULL");
    if (!value)
        throw std::string("item value is NULL");
    if (!m_current)
        throw "current node is NULL when set_string,item=" + str(name);
    TiXmlElement* item = childOf(m_current, name);
    if (!item) {
        TiXmlNode* added = m_current->LinkEndChild(new TiXmlElement(name));
        item = added ? added->ToElement() : nullptr;
        if (!item)
            throw "create new node failed=" + str(name);
    }
    if (TiXmlNode* c = item->FirstChild())
        c->SetValue(value);
    else
        item->LinkEndChild(new TiXmlText(value));
}

std::string XmlCursor::numberText(const char* name, const char* nullCurrentText)
{
    TiXmlElement* item = itemFor(name, nullCurrentText);
    const TiXmlNode* c = item->FirstChild();
    if (!c)
        throw "NONE firstChild found for item=" + str(name);
    return c->Value();
}

int32_t XmlCursor::getInt(const char* name)
{
    return cInt32(numberText(name, "current node is NULL when get int value,item="));
}

uint32_t XmlCursor::getUInt(const char* name)
{
    return cUInt32(numberText(name, "current node is NULL when get int value,item="));
}

void XmlCursor::setInt(const char* name, int32_t value)
{
    setString(name, NumberText(value).c_str());
}

void XmlCursor::setUInt(const char* name, uint32_t value)
{
    setString(name, NumberText(value).c_str());
}

int64_t XmlCursor::getTime()
{
    return std::strtoll(getString("Time").c_str(), nullptr, 10);
}

void XmlCursor::setTime(int64_t value)
{
    setString("Time", NumberText(value).c_str());
}

uint64_t XmlCursor::getUInt64(const char* name)
{
    return std::strtoull(getString(name).c_str(), nullptr, 10);
}

void XmlCursor::setUInt64(const char* name, uint64_t value)
{
    setString(name, NumberText(value).c_str());
}

float XmlCursor::getFloat(const char* name)
{
    return cFloat(getString(name));
}

void XmlCursor::setFloat(const char* name, float value)
{
    setString(name, NumberText(value).c_str());
}

namespace {

// Digits and unit of a value with all blanks removed.
void splitUnit(const std::string& value, std::string& digits, std::string& unit)
{
    std::string v;
    for (char c : value)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            v += c;
    size_t i = 0;
    while (i < v.size() && v[i] >= '0' && v[i] <= '9')
        ++i;
    digits = v.substr(0, i);
    unit = v.substr(i);
}

} // namespace

int32_t XmlCursor::getIntWithUnit(const char* name, const std::map<std::string, int32_t>& units)
{
    std::string digits, unit;
    splitUnit(getString(name), digits, unit);
    int32_t n = digits.empty() ? 0 : atoi(digits.c_str());
    auto it = units.find(unit);
    return it == units.end() ? n : static_cast<int32_t>(static_cast<int64_t>(n) * it->second);
}

uint32_t XmlCursor::getUIntWithUnit(const char* name, const std::map<std::string, uint32_t>& units)
{
    std::string digits, unit;
    splitUnit(getString(name), digits, unit);
    uint32_t n = protocol_text::strtoul32(digits.c_str());
    auto it = units.find(unit);
    return it == units.end() ? n : n * it->second;
}

const std::map<std::string, int32_t>& XmlCursor::sizeUnits()
{
    static const std::map<std::string, int32_t> m = {{"k", 1024},    {"K", 1024},       {"m", 1048576},
                                                     {"M", 1048576}, {"g", 1073741824}, {"G", 1073741824}};
    return m;
}

const std::map<std::string, uint32_t>& XmlCursor::sizeUnitsU()
{
    static const std::map<std::string, uint32_t> m = {{"k", 1024u},    {"K", 1024u},       {"m", 1048576u},
                                                      {"M", 1048576u}, {"g", 1073741824u}, {"G", 1073741824u}};
    return m;
}

const std::map<std::string, int32_t>& XmlCursor::timeUnits()
{
    static const std::map<std::string, int32_t> m = {{"s", 1000},  {"S", 1000},    {"m", 60000},
                                                     {"M", 60000}, {"h", 3600000}, {"H", 3600000}};
    return m;
}

const std::map<std::string, uint32_t>& XmlCursor::timeUnitsU()
{
    static const std::map<std::string, uint32_t> m = {{"s", 1000u},  {"S", 1000u},    {"m", 60000u},
                                                      {"M", 60000u}, {"h", 3600000u}, {"H", 3600000u}};
    return m;
}
