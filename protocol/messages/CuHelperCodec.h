#pragma once
// Fields of a CuFieldSet written and read through a body helper (UrlHelper
// for key=value, XmlHelper for the indented "body" XML). Writing appends one
// item per field in the set's order; reading looks every field up by name, a
// missing or unreadable value giving 0 or the empty text.
#include "protocol/MessageHelper.h"
#include "protocol/messages/CuFieldSet.h"

namespace CuHelperCodec {

// 0, or -1 when the helper refused a value (UrlHelper: '&').
int write(const CuFieldSet& fs, MessageHelper& h);

// Numbers are read whole; an unsigned field also takes a negative number in
// its two's complement ("-1" gives 4294967295).
void read(MessageHelper& h, const CuFieldSet& fs);

} // namespace CuHelperCodec
