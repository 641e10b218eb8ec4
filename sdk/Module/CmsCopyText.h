#pragma once
// A text into a fixed field of a message or record, cut to the field and
// always terminated.
#include <cstddef>
#include <type_traits>

#include "qbx/DStr.h"

namespace Pavo {

// A source that is itself a fixed field is never read past its end: the
// caller may have filled it to its last byte without a terminator.
template <size_t N, class S>
void CmsCopyText(char (&dst)[N], const S& src)
{
    if constexpr (std::is_array<S>::value)
        qbx::DStr::strncpy_x(dst, N, src, std::extent<S>::value);
    else
        qbx::DStr::strcpy_x(dst, N, src);
}

} // namespace Pavo
