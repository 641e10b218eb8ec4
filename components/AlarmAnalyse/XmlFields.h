#pragma once
// Small readers and the counting print shared by the alarm XML documents.
#include <cstdint>
#include <string>

#include "qbx/DXml.h"

namespace alarmxml {

// A decimal text read as the C library reads it (leading digits, 0 when
// none), kept as its low 32 bits, so "4294967295" and "-1" both give -1.
int32_t ToInt32Other(const char* text);
inline int32_t ToInt32(const char* text)
{
    if (!text)
        return 0;
    // Plain digits, the common case, without the C library's locale work.
    uint64_t v = 0;
    const char* p = text;
    while (*p >= '0' && *p <= '9' && p - text < 18)
        v = v * 10 + uint64_t(*p++ - '0');
    if (p != text && *p == '\0')
        return int32_t(uint32_t(v));
    return ToInt32Other(text);
}

// "H:M:S", split at the first and the last colon; "H:M" and "H" read the
// parts they have; a leading colon reads as 00:00:00.
void ReadTime(const char* text, int32_t& h, int32_t& m, int32_t& s);

// The declaration node with the given attribute spellings and values.
void AddDeclaration(qbx::pugi::xml_document& doc, const char* versionName, const char* encodingName,
                    const char* encoding);

// Prints doc (tab indent, default flags, no byte-order mark) into the buffer:
// at most capacity - 1 bytes and a zero byte; length gets the full length.
// True when the whole text fitted.
bool PrintInto(const qbx::pugi::xml_document& doc, char* buffer, unsigned capacity, int& length);

// Loads a copy of the text (or the text itself when inPlace) with the default options.
bool Load(qbx::pugi::xml_document& doc, const char* text, int length, bool inPlace = false);

} // namespace alarmxml
