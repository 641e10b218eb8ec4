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

int PavoPowerEnergy::QueryPEDataCount(const char* devCode, int channelSeq, int64_t beginDate, int64_t endDate, int type)
{
    if (!devCode || GateClosed())
        return -1;
    PavoFuncRequest req = Request<QueryPEDataCountMsg>();
    QueryPEDataCountMsg* r = req.Get<QueryPEDataCountMsg>();
    if (!r)
        return -1;
    CopyText(r->_devCode, devCode);
    r->_channelSeq = channelSeq;
    r->_beginDate = beginDate;
    r->_endDate = endDate;
    r->_type = type;
    return req.Post(PAVO_MDL_CMS);
}

int PavoPowerEnergy::QueryPEData(const char* devCode, int channelSeq, int64_t beginDate, int64_t endDate,
                                 int startIndex, int count, int type)
{
    if (!devCode || GateClosed())
        return -1;
    PavoFuncRequest req = Request<QueryPEDataMsg>();
    QueryPEDataMsg* r = req.Get<QueryPEDataMsg>();
    if (!r)
        return -1;
    CopyText(r->_devCode, devCode);
    r->_channelSeq = channelSeq;
    r->_beginDate = beginDate;
    r->_endDate = endDate;
    r->_startIndex = startIndex;
    r->_count = count;
    r->_type = type;
    return req.Post(PAVO_MDL_CMS);
}

} // namespace Pavo
