#pragma once
// Cursor over one TinyXML document: a current element with a stack of the
// elements above it, into/next/out-of navigation and typed reads and writes of
// attributes and items (child elements whose text is the value). Every
// failure throws a std::string; callers wrap a whole encode or decode in a
// catch-all.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <tinyxml.h>

class XmlCursor {
public:
    XmlCursor();
    ~XmlCursor();
    XmlCursor(const XmlCursor&) = delete;
    XmlCursor& operator=(const XmlCursor&) = delete;

    void createDocument(const char* version, const char* encoding, const char* standalone);
    void loadFile(const char* fileName);
    void loadString(const std::string& text);
    void saveFile();
    void saveFile(const char* fileName);
    // The classic printed form; documents longer than 10485760 characters fail.
    void saveString(std::string& out);
    void addComment(const char* text);
    void checkOpened(bool expected) const;

    void intoNode(const char* name);
    bool nextNode(const char* name);
    void outOfNode();
    void addNode(const char* name);
    bool hasNode(const char* name);

    bool hasAttr(const char* name);
    std::string getAttrValue(const char* name);
    std::string getAttr(const char* name) { return getAttrValue(name); }
    int32_t getAttrInt(const char* name);
    uint32_t getAttrUInt(const char* name);
    float getAttrFloat(const char* name);
    void setAttrValue(const char* name, const char* value);
    void setAttr(const char* name, const char* value) { setAttrValue(name, value); }
    void setAttrInt(const char* name, int32_t value);
    void setAttrUInt(const char* name, uint32_t value);
    void setAttrFloat(const char* name, float value);

    std::string getString(const char* name);
    void getStringTo(const char* name, char* buffer, size_t size);
    void setString(const char* name, const char* value);
    int32_t getInt(const char* name);
    uint32_t getUInt(const char* name);
    void setInt(const char* name, int32_t value);
    void setUInt(const char* name, uint32_t value);
    int64_t getTime();
    void setTime(int64_t value);
    uint64_t getUInt64(const char* name);
    void setUInt64(const char* name, uint64_t value);
    float getFloat(const char* name);
    void setFloat(const char* name, float value);
    int32_t getIntWithUnit(const char* name, const std::map<std::string, int32_t>& units);
    uint32_t getUIntWithUnit(const char* name, const std::map<std::string, uint32_t>& units);

    // "k"/"K" 1024, "m"/"M" 1048576, "g"/"G" 1073741824.
    static const std::map<std::string, int32_t>& sizeUnits();
    static const std::map<std::string, uint32_t>& sizeUnitsU();
    // "s"/"S" 1000, "m"/"M" 60000, "h"/"H" 3600000 (milliseconds).
    static const std::map<std::string, int32_t>& timeUnits();
    static const std::map<std::string, uint32_t>& timeUnitsU();

    bool atDocumentLevel() const { return m_current == nullptr; }
    size_t depth() const { return m_stack.size(); }
    const TiXmlDocument& document() const { return m_doc; }

private:
    TiXmlElement* childOf(TiXmlNode* parent, const char* name) const;
    TiXmlElement* itemFor(const char* name, const char* nullCurrentText);
    std::string numberText(const char* name, const char* nullCurrentText);

    TiXmlElement* m_current;
    std::vector<TiXmlElement*> m_stack;
    TiXmlDocument m_doc;
    bool m_opened;
};
