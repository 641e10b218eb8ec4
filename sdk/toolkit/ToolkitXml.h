#pragma once
// Printing conventions shared by the toolkit's XML codecs: a declaration with
// version then encoding, tab indent, into a text or a caller's buffer.
#include "qbx/DStr.h"
#include "qbx/DXml.h"

namespace PavoToolKit {

// Adds <?xml version="1.0" encoding="UTF-8"?> to an empty document.
void AppendDeclaration(qbx::pugi::xml_document& doc);
// The whole printed document.
void PrintToText(const qbx::pugi::xml_document& doc, qbx::DStr& out);
// Prints into buffer, cut at size - 1 bytes and terminated; *length (when
// given) receives min(printed length, size - 1). Size 0 (or a null buffer)
// writes nothing and gives length 0.
void PrintToBuffer(const qbx::pugi::xml_document& doc, char* buffer, int size, int* length);

} // namespace PavoToolKit
