#pragma once
// A text into a fixed field of a message or record, cut to the field and
// always terminated.
#include <cstddef>
#include <type_traits>
#include <vector>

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

// One field of a message filled from a record's: a text cut to the message's
// field, a number converted to the message's type.
template <class D, class S>
void CmsCopyField(D& to, const S& from)
{
    if constexpr (std::is_array<D>::value)
        CmsCopyText(to, from);
    else
        to = D(from);
}

// A field table: the message's fields filled from the record's, given as
// pairs of members (message member, record member, ...).
template <class Req, class Rec>
void CmsCopyFields(Req&, const Rec&)
{
}
template <class Req, class Rec, class D, class S, class... Rest>
void CmsCopyFields(Req& req, const Rec& rec, D to, S from, Rest... rest)
{
    CmsCopyField(req.*to, rec.*from);
    CmsCopyFields(req, rec, rest...);
}

// Each item read into a new entry through the field table (entry member,
// item member, ...), appended to out.
template <class E, class Items, class... P>
void CmsAppendEach(std::vector<E>& out, const Items& items, P... fields)
{
    for (const auto& item : items) {
        E e;
        CmsCopyFields(e, item, fields...);
        out.push_back(e);
    }
}

} // namespace Pavo
