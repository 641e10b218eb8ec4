#include "sdk/Src/PavoPowerEnergy.h"
#include "sdk/Src/PavoRecords.h"

namespace Pavo {

int PavoPowerEnergy::PowerEnergyCtrl(const char* id, const char* ctrId, int op, int label)
{
    PavoFuncRequest req = Request<PowerEnergyCtrlMsg>();
    PowerEnergyCtrlMsg* r = req.Get<PowerEnergyCtrlMsg>();
    if (!r)
        return -1;
    CopyText(r->id, id);
    CopyText(r->_ctrID, ctrId);
    r->op = op;
    r->label = label;
    return req.Post(PAVO_MDL_SERVER_MGR);
}

int PavoPowerEnergy::PowerEnergyGetStatus(const char* deviceId, const char* chnId, int label)
{
    PavoFuncRequest req = Request<PowerEnergyGetStatusMsg>();
    PowerEnergyGetStatusMsg* r = req.Get<PowerEnergyGetStatusMsg>();
    if (!r)
        return -1;
    CopyText(r->deviceId, deviceId);
    CopyText(r->chnId, chnId);
    r->label = label;
    return req.Post(PAVO_MDL_SERVER_MGR);
}

int PavoPowerEnergy::QueryPEPic(int ftpOperation, const char* text, const char* remoteName, const char* localPath)
{
    if (!FuncBase::ModuleLogined(m_entity, PAVO_MDL_CMS))
        return -1;
    PavoFuncRequest req = Request<QueryPEPicMsg>();
    QueryPEPicMsg* r = req.Get<QueryPEPicMsg>();
    if (!r)
        return -1;
    r->ftpOperation = ftpOperation;
    CopyText(r->text, text);
    CopyText(r->remoteName, remoteName);
    CopyText(r->localPath, localPath);
    return req.Post(PAVO_MDL_FTP);
}

namespace {
PEDataQueryFields DataQuery(const char* devCode, int channelSeq, int64_t beginDate, int64_t endDate, int type)
{
    PEDataQueryFields q;
    CopyText(q._devCode, devCode);
    q._channelSeq = channelSeq;
    q._beginDate = beginDate;
    q._endDate = endDate;
    q._type = type;
    return q;
}
} // namespace

int PavoPowerEnergy::QueryPEDataCount(const char* devCode, int channelSeq, int64_t beginDate, int64_t endDate, int type)
{
    if (!devCode)
        return -1;
    return PostFields<QueryPEDataCountMsg>(PAVO_MDL_CMS, DataQuery(devCode, channelSeq, beginDate, endDate, type));
}

int PavoPowerEnergy::QueryPEData(const char* devCode, int channelSeq, int64_t beginDate, int64_t endDate,
                                 int startIndex, int count, int type)
{
    if (!devCode)
        return -1;
    return PostRecord<QueryPEDataMsg>(PAVO_MDL_CMS, [&](QueryPEDataMsg& r) {
        static_cast<PEDataQueryFields&>(r) = DataQuery(devCode, channelSeq, beginDate, endDate, type);
        r._startIndex = startIndex;
        r._count = count;
    });
}

} // namespace Pavo
