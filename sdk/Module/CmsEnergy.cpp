// Power-and-energy requests of the central server client: the number of
// measurements of a device channel in a time span, and a page of them.
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/CmsCopyText.h"
#include "sdk/Module/CmsRecordOf.h"
#include "protocol/messages/CFLCUPeData.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoRecordsBusiness.h"
#include "sdk/Src/PavoRet.h"
#include <new>

namespace Pavo {

namespace {

// The selection of the record; the unit sequence is always 0.
void Select(CuPeSelection& s, const PEDataQueryFields& f)
{
    s._type = f._type;
    qbx::DStr::strcpy_x(s._devCode, sizeof s._devCode, f._devCode);
    s._unitSeq = 0;
    s._channelSeq = f._channelSeq;
    s._beginDate = f._beginDate;
    s._endDate = f._endDate;
}

int HandleCount(CMSClientMdl& m, PavoMessage* msg)
{
    QueryPEDataCountMsg* record = RecordOf<QueryPEDataCountMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUGetPeDataCountRequest* req = new (std::nothrow) CFLCUGetPeDataCountRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    Select(*req, *record);
    return m.SendRequest(req, msg, m.NewSequence());
}

int OnCountAnswer(CMSClientMdl&, CFLMessage* answer, const char*, int, PavoMessage* parked)
{
    QueryPEDataCountMsg* record = RecordOf<QueryPEDataCountMsg>(parked);
    CFLCUGetPeDataCountResponse* count = dynamic_cast<CFLCUGetPeDataCountResponse*>(answer);
    if (record && count)
        record->count = count->_count;
    parked->Reply(0);
    return 0;
}

int HandlePage(CMSClientMdl& m, PavoMessage* msg)
{
    QueryPEDataMsg* record = RecordOf<QueryPEDataMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUGetPeDataRequest* req = new (std::nothrow) CFLCUGetPeDataRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    Select(*req, *record);
    req->_startIndex = record->_startIndex;
    req->_count = record->_count;
    return m.SendRequest(req, msg, m.NewSequence());
}

// An empty body is a page without measurements; a body that is not a
// document fails the page. Read entries follow those of earlier pages; the
// unit sequence is not carried.
int OnPageAnswer(CMSClientMdl&, CFLMessage*, const char* body, int length, PavoMessage* parked)
{
    CFLCUGetPeDataResponse page;
    if (page.parseBody(body, length) != 0) {
        parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
        return 0;
    }
    QueryPEDataMsg* record = RecordOf<QueryPEDataMsg>(parked);
    if (record) {
        using E = PEDataEntry;
        using I = CuPeDataItem;
        CmsAppendEach(record->measurements, page.items, &E::devCode, &I::devCode, &E::channelSeq, &I::channelSeq,
                      &E::type, &I::type, &E::value, &I::value, &E::picUrl, &I::picUrl, &E::dataStatus, &I::dataStatus,
                      &E::date, &I::date);
    }
    parked->Reply(0);
    return 0;
}

} // namespace

void RegisterCmsEnergyGroup(CmsHandlerTable& t)
{
    t.AddRequest(PAVO_CMD_QUERY_PE_DATA_COUNT, &HandleCount);
    t.AddRequest(PAVO_CMD_QUERY_PE_DATA, &HandlePage);
    t.AddAnswer(OP_cuGetPeDataCount, &OnCountAnswer);
    t.AddAnswer(OP_cuGetPeData, &OnPageAnswer);
}

} // namespace Pavo
