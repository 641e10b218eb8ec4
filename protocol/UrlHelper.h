#pragma once
// key=value body: setters append "name=value&" in call order; write drops the
// last '&'. parse fills a map read by the getters. Values holding '&' are
// refused by the setters (-1), since they would change the body; a value
// holding '=' is read back whole by getRawString.
#include <map>
#include <string>

#include "protocol/MessageHelper.h"
#include "qbx/DStr.h"

class UrlHelper : public MessageHelper {
public:
    int parse(const char* text) override;
    // A body given by its length, NUL bytes included.
    int parse(const char* text, size_t length);
    int write(char* buffer, size_t size) override;
    int32_t getInt(const char* name) override;
    int64_t getInt64(const char* name) override;
    int getStringTo(const char* name, char* buffer, size_t size) override;
    std::string getString(const char* name) override;
    // The value of a pair whose value may itself hold '=' (parse cuts a pair
    // at its last '='): the pieces are joined again.
    std::string getRawString(const char* name);
    int setString(const char* name, const char* value) override;
    int appendRaw(const char* text) override;

    virtual uint32_t getUInt(const char* name);
    virtual qbx::DStr getDStr(const char* name);
    virtual int setText(const char* name, const char* value) { return setString(name, value); }

    uint64_t getUInt64(const char* name);
    float getFloat(const char* name);
    int setFloat(const char* name, float value);
    int setUInt64(const char* name, uint64_t value);
    int setString(const char* name, const std::string& value) { return setString(name, value.c_str()); }
    int setString(const char* name, const qbx::DStr& value) { return setString(name, value.c_str()); }
    // The text built so far, trailing '&' included.
    std::string getText() const { return m_text; }

private:
    const std::string& value(const char* name);
    int appendItem(const char* name, const char* value);

    std::string m_text;
    std::map<std::string, std::string> m_fields;
};
