#pragma once
#include "FuncTestSupport.h"

namespace functest {

// Row check that casts the record to R first.
template <class R>
std::function<void(Pavo::PavoCBMessage*)> Chk(std::function<void(R*)> f)
{
    return [f](Pavo::PavoCBMessage* r) {
        R* t = As<R>(r);
        ASSERT_NE(t, nullptr);
        f(t);
    };
}

} // namespace functest
