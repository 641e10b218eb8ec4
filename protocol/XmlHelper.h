#pragma once
// XML body whose root is "body": setters append one child element per field
// under the current node; getters read the first child of that name.
#include <list>
#include <string>

#include "qbx/DXml.h"

#include "protocol/MessageHelper.h"

class XmlHelper : public MessageHelper {
public:
    XmlHelper();

    int parse(const char* text) override;
    int parse(const char* text, size_t length);
    // Adds the declaration and prints the indented document.
    int write(char* buffer, size_t size) override;
    int32_t getInt(const char* name) override;
    int64_t getInt64(const char* name) override;
    int getStringTo(const char* name, char* buffer, size_t size) override;
    std::string getString(const char* name) override;
    int setString(const char* name, const char* value) override;

    virtual bool getBool(const char* name);
    virtual std::string getChildString(const qbx::pugi::xml_node& element, const char* name);
    virtual int setBool(const char* name, bool value);

    void getStringList(const char* name, std::list<std::string>& out);
    void getTypeList(std::list<int>& out);
    int setString(const char* name, const std::string& value) { return setString(name, value.c_str()); }
    int writeToString(std::string& out);

    qbx::pugi::xml_node currentNode() const { return m_current; }

private:
    void addDeclaration();
    int setText(const char* name, const char* value);

    qbx::pugi::xml_document m_doc;
    qbx::pugi::xml_node m_current;
};
