#pragma once
// Small readers and the counting print shared by the alarm XML documents.
#include <cstdint>
#include <string>

#include "qbx/DXml.h"

namespace alarmxml {

// A decimal text read as the C library reads it (leading digits, 0 when
// none), kept as its low 32 bits, so "4294967295" and "-1" both give -1.
int32_t ToInt32(const char* text);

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
