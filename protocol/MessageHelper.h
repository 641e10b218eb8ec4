#pragma once
// Common interface of the short-lived body writers and readers of one encode
// or decode: a key=value text (UrlHelper) or an XML body (XmlHelper).
#include <cstddef>
#include <cstdint>
#include <string>

class MessageHelper {
public:
    virtual ~MessageHelper() = default;
    // 0, or -1 for a body that cannot be read.
    virtual int parse(const char* text) = 0;
    // Puts the body into buffer (size bytes, always terminated); returns the body length.
    virtual int write(char* buffer, size_t size) = 0;
    virtual int32_t getInt(const char* name) = 0;
    virtual int64_t getInt64(const char* name) = 0;
    virtual int getStringTo(const char* name, char* buffer, size_t size) = 0;
    virtual std::string getString(const char* name) = 0;
    virtual int setString(const char* name, const char* value) = 0;
    // Numbers are written as decimal text through setString.
    virtual int setInt64(const char* name, int64_t value);
    virtual int setUInt(const char* name, uint32_t value);
    virtual int setInt(const char* name, int32_t value);
    virtual int appendRaw(const char*) { return -1; }
};
