#pragma once
// Fields of a CuFieldSet as the attributes of the XML cursor's element, by
// the cursor's own conversions: unsigned and signed 32-bit numbers through
// its whole-number attribute readers, texts cut to their width, other kinds
// as their key=value text. A missing attribute throws, as the cursor does.
#include "protocol/XmlCursor.h"
#include "protocol/messages/CuFieldSet.h"

namespace CuCursorFields {

void writeAttrs(XmlCursor& c, const CuFieldSet& fs);
void readAttrs(XmlCursor& c, const CuFieldSet& fs);

} // namespace CuCursorFields
