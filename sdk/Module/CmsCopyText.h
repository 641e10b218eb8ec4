#pragma once
// A text into a fixed field of a message or record, cut to the field and
// always terminated.
#include <cstddef>

#include "qbx/DStr.h"

namespace Pavo {

template <size_t N>
void CmsCopyText(char (&dst)[N], const char* src)
{
    qbx::DStr::strcpy_x(dst, N, src);
}

} // namespace Pavo
