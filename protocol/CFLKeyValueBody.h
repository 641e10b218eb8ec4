#pragma once
// A command name with ordered text parameters, carried as XML: the root
// element is the command and each parameter is a child element.
#include <map>
#include <string>

class CFLKeyValueBody {
public:
    const char* getName() const { return m_name.c_str(); }
    void setName(const std::string& name) { m_name = name; }
    int set(const std::string& key, const std::string& value);
    // "" when the key is not present; nothing is added.
    const char* get(const std::string& key) const;
    void getAll(std::map<std::string, std::string>& out) const { out = m_entries; }
    void copyTo(std::map<std::string, std::string>* out) const;

    // Into the 8192-byte body buffer, with declaration; 0 for an unset body
    // (buffer and length untouched). The length is at most 8191.
    int toXml(int& length, char* buffer);
    // Into a new text (array delete), without declaration; returns its length.
    int toXmlAlloc(char** text);
    int fromXml(const char* text);

    static const int kBufferSize = 8192;

private:
    std::map<std::string, std::string> m_entries;
    std::string m_name;
};
