#pragma once
// The plain request handler: the envelope's record as R, a new Req filled
// from it, sent with a fresh sequence and parked until its answer.
// PAVO_RET_MSG_INVALID_CMD for another record, PAVO_RET_SENDDATA_EMPTY
// without memory; else what sending returns.
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/CmsRecordOf.h"
#include "sdk/Src/PavoRet.h"
#include <cstring>
#include <new>

namespace Pavo {

// The envelope's record as R and a new Req filled from it: 0 with req set,
// or the failure code.
template <class Req, class R, class Fill>
int CmsNewFilled(PavoMessage* msg, Req*& req, Fill fill)
{
    R* record = RecordOf<R>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    req = new (std::nothrow) Req();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    fill(*req, *record);
    return 0;
}

template <class Req, class R, class Fill>
int CmsSendNew(CMSClientMdl& m, PavoMessage* msg, Fill fill)
{
    Req* req = nullptr;
    int failed = CmsNewFilled<Req, R>(msg, req, fill);
    return failed ? failed : m.SendRequest(req, msg, m.NewSequence());
}

// The same for a request that carries nothing of the record.
template <class Req, class R>
int CmsSendNew(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<Req, R>(m, msg, [](Req&, const R&) {});
}

// A filled request whose built body (up to its first NUL) goes as the
// payload: failCode, the request deleted, when the body cannot be built.
template <class Req>
int CmsSendWithBody(CMSClientMdl& m, Req* req, PavoMessage* msg, int failCode)
{
    if (req->buildBody() != 0) {
        delete req;
        return failCode;
    }
    const char* body = req->getBody();
    return m.SendRequest(req, msg, m.NewSequence(), false, body, int(strnlen(body, size_t(req->getBodyLength()))));
}

// A new Req filled from the record, sent with its built body.
template <class Req, class R, class Fill>
int CmsSendNewWithBody(CMSClientMdl& m, PavoMessage* msg, Fill fill)
{
    Req* req = nullptr;
    int failed = CmsNewFilled<Req, R>(msg, req, fill);
    return failed ? failed : CmsSendWithBody(m, req, msg, PAVO_RET_SERIALIZE_PDU_FAILED);
}

} // namespace Pavo
