#pragma once
// The inner record of an SDK envelope as the class a handler serves; null
// for no envelope or another class.
#include "sdk/Src/PavoMessage.h"

namespace Pavo {

template <class R>
R* RecordOf(PavoMessage* msg)
{
    return msg ? dynamic_cast<R*>(msg->GetInnerMsg()) : nullptr;
}

} // namespace Pavo
