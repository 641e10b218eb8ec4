#pragma once
// An answer to a parked request read for its handler: the parked record as
// R and the answer as Resp with its body read. When either is missing or the
// body cannot be read, the request is failed as undecodable and false returned.
#include "protocol/CFLMessage.h"
#include "sdk/Module/CmsRecordOf.h"
#include "sdk/Src/PavoRet.h"

namespace Pavo {

template <class R, class Resp>
bool CmsReadAnswer(CFLMessage* answer, const char* body, int length, PavoMessage* parked, R*& record, Resp*& resp)
{
    record = RecordOf<R>(parked);
    resp = dynamic_cast<Resp*>(answer);
    if (record && resp && resp->parseBody(body, length) >= 0)
        return true;
    parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
    return false;
}

} // namespace Pavo
