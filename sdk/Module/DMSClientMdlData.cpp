// Key=value and data-carrying requests of the device management server
// client: OSD data and configuration texts, alarm-host control, face and
// intelligent-video alarm queries, disc burners and encode plans.
#include <cstring>
#include <new>
#include <string>

#include "protocol/HTTPCommon.h"
#include "protocol/messages/CFLCUControlAlarmHost.h"
#include "protocol/messages/CFLCUControlDevBurner.h"
#include "protocol/messages/CFLCUDetectFace.h"
#include "protocol/messages/CFLCUDoFindFace.h"
#include "protocol/messages/CFLCUDoFindIvsfAlarm.h"
#include "protocol/messages/CFLCUFaceData.h"
#include "protocol/messages/CFLCUGetDevBurnerCDState.h"
#include "protocol/messages/CFLCUGetDevBurnerInfo.h"
#include "protocol/messages/CFLCUGetEncodePlan.h"
#include "protocol/messages/CFLCUSaveConfig.h"
#include "protocol/messages/CFLCUSaveData.h"
#include "protocol/messages/CFLCUSetBurnRecordFormat.h"
#include "protocol/messages/CFLCUSetDevBurnerInfo.h"
#include "protocol/messages/CFLCUSetEncodePlan.h"
#include "protocol/messages/CFLCUStartFindIvsfAlarm.h"
#include "protocol/messages/CFLCUStopFindFace.h"
#include "protocol/messages/CFLCUStopFindIvsfAlarm.h"
#include "qbx/DStr.h"
#include "sdk/Module/CmsRecordOf.h"
#include "sdk/Module/DMSClientBurnerHeader.h"
#include "sdk/Module/DMSClientMdl.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRet.h"

namespace Pavo {

namespace {

template <class T>
T* Make()
{
    return new (std::nothrow) T();
}

// The bytes of an owned text without its terminating zero.
uint32_t TextLength(const PavoOwnedText& text)
{
    if (text.text.empty() || text.length <= 0)
        return 0;
    return uint32_t(strnlen(text.text.data(), std::min(text.text.size(), size_t(text.length))));
}

} // namespace

int DMSClientMdl::SendDeviceData(DMSClientSession* session, PavoMessage* msg)
{
    PavoCBMessage* record = msg->GetInnerMsg();
    if (ControlAlarmHostMsg* r = dynamic_cast<ControlAlarmHostMsg*>(record)) {
        CFLCUControlAlarmHostRequest* req = Make<CFLCUControlAlarmHostRequest>();
        if (!req)
            return PAVO_RET_SENDDATA_EMPTY;
        qbx::DStr::strcpy_x(req->deviceId, sizeof req->deviceId, r->deviceId);
        req->channel = uint32_t(r->channel);
        req->controlType = uint32_t(r->controlType);
        return Send(session, req, msg);
    }
    if (SetDeviceCfgInfoMsg* r = dynamic_cast<SetDeviceCfgInfoMsg*>(record)) {
        CFLCUSaveConfigRequest* req = Make<CFLCUSaveConfigRequest>();
        if (!req)
            return PAVO_RET_SENDDATA_EMPTY;
        qbx::DStr::strcpy_x(req->id, sizeof req->id, r->cfgDeviceId.c_str());
        // The built configuration document when there is one, else the text as given.
        const uint32_t built = TextLength(r->document);
        qbx::DStr::strcpy_x(req->config, sizeof req->config,
                            built ? std::string(r->document.text.data(), built).c_str() : r->configText.c_str());
        return Send(session, req, msg);
    }
    SetDeviceOsdInfoMsg* osd = dynamic_cast<SetDeviceOsdInfoMsg*>(record);
    SetDeviceOsdInfoMsgEx* osdEx = dynamic_cast<SetDeviceOsdInfoMsgEx*>(record);
    if (!osd && !osdEx)
        return PAVO_RET_MSG_INVALID_CMD;
    const PavoOwnedText& document = osd ? osd->document : osdEx->document;
    CFLCUSaveDataRequest* req = Make<CFLCUSaveDataRequest>();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->clientid = session->GetUserId();
    qbx::DStr::strcpy_x(req->filename, sizeof req->filename, "OSDSET");
    req->setData(document.text.data(), TextLength(document));
    if (osdEx) {
        qbx::DStr::strcpy_x(req->devId, sizeof req->devId, osdEx->osdDeviceId.c_str());
        req->remaintime = uint32_t(osdEx->value);
    }
    if (req->buildBody() != 0) {
        req->release();
        return PAVO_RET_SERIALIZE_PDU_FAILED;
    }
    return SendWithData(session, req, req->getBody(), int(req->getBodyLength()), msg);
}

int DMSClientMdl::SendFaceRequest(DMSClientSession* session, PavoMessage* msg)
{
    FaceBaseMsg* face = RecordOf<FaceBaseMsg>(msg);
    if (!face)
        return PAVO_RET_MSG_INVALID_CMD;
    const char* dev = face->szDeviceId;
    if (ExtractFacePicMsg* r = dynamic_cast<ExtractFacePicMsg*>(face)) {
        CFLCUDetectFaceRequest* req = Make<CFLCUDetectFaceRequest>();
        if (!req)
            return PAVO_RET_SENDDATA_EMPTY;
        qbx::DStr::strcpy_x(req->_devId, sizeof req->_devId, dev);
        req->_picWidth = uint32_t(r->nPicWidth);
        req->_picHeight = uint32_t(r->nPicHeight);
        req->setPicData(r->pic.Data(), uint32_t(r->pic.Data() ? r->pic.Length() : 0));
        if (req->buildBody() != 0) {
            req->release();
            return PAVO_RET_SERIALIZE_PDU_FAILED;
        }
        const std::string body = req->builtBody();
        return SendWithData(session, req, body.data(), int(body.size()), msg);
    }
    // The requests whose body ends in a data text.
    auto withData = [&](auto* req, const PavoBlock& data) {
        if (!req)
            return int(PAVO_RET_SENDDATA_EMPTY);
        qbx::DStr::strcpy_x(req->_devId, sizeof req->_devId, dev);
        req->setData(data.Data(), uint32_t(data.Data() ? data.Length() : 0));
        if (req->buildBody() != 0) {
            req->release();
            return int(PAVO_RET_SERIALIZE_PDU_FAILED);
        }
        return SendWithData(session, req, req->getBody(), int(req->getBodyLength()), msg);
    };
    if (OperateFaceLibMsg* r = dynamic_cast<OperateFaceLibMsg*>(face)) {
        CFLCUFaceCongnitionRegRequest* req = Make<CFLCUFaceCongnitionRegRequest>();
        if (req)
            req->type = uint32_t(r->nOperType == 3 ? 1 : r->nOperType);
        return withData(req, r->data);
    }
    if (QueryFaceCountMsg* r = dynamic_cast<QueryFaceCountMsg*>(face))
        return withData(Make<CFLCUStartFindFaceRequest>(), r->condition);
    if (GetIvsfAlarmPicMsg* r = dynamic_cast<GetIvsfAlarmPicMsg*>(face))
        return withData(Make<CFLCUGetIvsfAlarmPicRequest>(), r->condition);
    // Pages and stops of the two queries.
    auto page = [&](auto* req, int sequence, int begin, int count) {
        if (!req)
            return int(PAVO_RET_SENDDATA_EMPTY);
        qbx::DStr::strcpy_x(req->_devId, sizeof req->_devId, dev);
        req->_querySequence = uint32_t(sequence);
        req->_beginNum = uint32_t(begin);
        req->_needCount = uint32_t(count);
        return Send(session, req, msg);
    };
    auto stop = [&](auto* req, int sequence) {
        if (!req)
            return int(PAVO_RET_SENDDATA_EMPTY);
        qbx::DStr::strcpy_x(req->_devId, sizeof req->_devId, dev);
        req->_querySequence = uint32_t(sequence);
        return Send(session, req, msg);
    };
    if (QueryFaceDataMsg* r = dynamic_cast<QueryFaceDataMsg*>(face))
        return page(Make<CFLCUDoFindFaceRequest>(), r->nQuerySequence, r->nBeginNum, r->nNeedCount);
    if (QueryIvsfAlarmDataMsg* r = dynamic_cast<QueryIvsfAlarmDataMsg*>(face))
        return page(Make<CFLCUDoFindIvsfAlarmRequest>(), r->nQuerySequence, r->nBeginNum, r->nNeedCount);
    if (StopFaceQueryMsg* r = dynamic_cast<StopFaceQueryMsg*>(face))
        return stop(Make<CFLCUStopFindFaceRequest>(), r->nQuerySequence);
    if (StopIvsfAlarmQueryMsg* r = dynamic_cast<StopIvsfAlarmQueryMsg*>(face))
        return stop(Make<CFLCUStopFindIvsfAlarmRequest>(), r->nQuerySequence);
    QueryIvsfAlarmCountMsg* r = dynamic_cast<QueryIvsfAlarmCountMsg*>(face);
    CFLCUStartFindIvsfAlarmRequest* req = r ? Make<CFLCUStartFindIvsfAlarmRequest>() : nullptr;
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    qbx::DStr::strcpy_x(req->_devId, sizeof req->_devId, dev);
    qbx::DStr::strcpy_x(req->_address, sizeof req->_address, r->szAddress);
    req->_startTime = r->nStartTime;
    req->_endTime = r->nEndTime;
    req->_alarmType = uint32_t(r->nAlarmType);
    return Send(session, req, msg);
}

int DMSClientMdl::SendBurnerRequest(DMSClientSession* session, PavoMessage* msg)
{
    PrisonBaseMsg* base = RecordOf<PrisonBaseMsg>(msg);
    if (!base)
        return PAVO_RET_MSG_INVALID_CMD;
    const char* dev = base->deviceId;
    if (dynamic_cast<GetDevBurnerInfoMsg*>(base)) {
        CFLCUGetDevBurnerInfoRequest* req = Make<CFLCUGetDevBurnerInfoRequest>();
        if (!req)
            return PAVO_RET_SENDDATA_EMPTY;
        qbx::DStr::strcpy_x(req->_deviceId, sizeof req->_deviceId, dev);
        return Send(session, req, msg);
    }
    if (SetDevBurnerHeaderMsg* r = dynamic_cast<SetDevBurnerHeaderMsg*>(base)) {
        DMSClientBurnerHeader h;
        h.Read(r->header, sizeof r->header, r->header2, sizeof r->header2);
        CFLCUSetDevBurnerInfoRequest* req = Make<CFLCUSetDevBurnerInfoRequest>();
        if (!req)
            return PAVO_RET_SENDDATA_EMPTY;
        req->DeviceId = h.deviceId;
        req->Password = h.password;
        req->CaseNo = h.caseNumber;
        req->OfficialMan = h.official;
        req->Position = h.position;
        req->RelatedMan = h.relatedPerson;
        req->DiskNo = h.diskNumber;
        req->CustomCase = 1;
        req->DataCheckOsdEn = uint32_t(h.dataCheck);
        req->AttachFileEn = uint32_t(h.attachFile);
        req->multiBurnerCheckEnable = uint32_t(h.multiBurnerCheck);
        req->channelNum = uint32_t(h.channelCount);
        const std::string contents[DMSClientBurnerHeader::kLabels] = {std::to_string(h.firstValue),
                                                                      h.caseNumber,
                                                                      h.official,
                                                                      h.position,
                                                                      h.further[0],
                                                                      h.relatedPerson,
                                                                      h.further[1],
                                                                      h.further[2],
                                                                      h.diskNumber,
                                                                      h.further[3]};
        for (int i = 0; i < DMSClientBurnerHeader::kLabels; ++i)
            req->addCustomCase(h.labels[i], contents[i]);
        const std::string document = req->builtBody();
        if (document.size() > size_t(HTTPCommon::kBodySize))
            return SendWithData(session, req, document.data(), int(document.size()), msg);
        return Send(session, req, msg);
    }
    if (ControlDevBurnerMsg* r = dynamic_cast<ControlDevBurnerMsg*>(base)) {
        CFLCUControlDevBurnerRequest* req = Make<CFLCUControlDevBurnerRequest>();
        if (!req)
            return PAVO_RET_SENDDATA_EMPTY;
        qbx::DStr::strcpy_x(req->_deviceId, sizeof req->_deviceId, dev);
        req->_controlType = uint32_t(r->controlType);
        req->_channelMask = uint32_t(r->channelMask);
        req->_burnerMask = uint32_t(r->burnerMask);
        req->_emMode = uint32_t(r->emMode);
        req->_emPack = uint32_t(r->emPack);
        return Send(session, req, msg);
    }
    if (GetDevBurnerCDStateMsg* r = dynamic_cast<GetDevBurnerCDStateMsg*>(base)) {
        CFLCUGetDevBurnerCDStateRequest* req = Make<CFLCUGetDevBurnerCDStateRequest>();
        if (!req)
            return PAVO_RET_SENDDATA_EMPTY;
        qbx::DStr::strcpy_x(req->_deviceId, sizeof req->_deviceId, dev);
        req->_burnerId = uint32_t(r->burnerId);
        return Send(session, req, msg);
    }
    if (GetEncodePlanMsg* r = dynamic_cast<GetEncodePlanMsg*>(base)) {
        CFLCUGetEncodePlanRequest* req = Make<CFLCUGetEncodePlanRequest>();
        if (!req)
            return PAVO_RET_SENDDATA_EMPTY;
        qbx::DStr::strcpy_x(req->_devId, sizeof req->_devId, dev);
        req->_channel = uint32_t(r->plan.channel);
        req->_expectTime = uint32_t(r->plan.expectedTime);
        req->_capacity = uint32_t(r->plan.capacity);
        return Send(session, req, msg);
    }
    if (SetEncodePlanMsg* r = dynamic_cast<SetEncodePlanMsg*>(base)) {
        CFLCUSetEncodePlanRequest* req = Make<CFLCUSetEncodePlanRequest>();
        if (!req)
            return PAVO_RET_SENDDATA_EMPTY;
        qbx::DStr::strcpy_x(req->_devId, sizeof req->_devId, dev);
        req->_channel = uint32_t(r->plan.channel);
        req->_expectTime = uint32_t(r->plan.expectedTime);
        qbx::DStr::strcpy_x(req->_encodeType, sizeof req->_encodeType, r->plan.encodeType.c_str());
        req->_bitRate = uint32_t(r->plan.bitRate);
        return Send(session, req, msg);
    }
    SetBurnRecordFormatMsg* r = dynamic_cast<SetBurnRecordFormatMsg*>(base);
    CFLCUSetBurnRecordFormatRequest* req = r ? Make<CFLCUSetBurnRecordFormatRequest>() : nullptr;
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    qbx::DStr::strcpy_x(req->id, sizeof req->id, dev);
    qbx::DStr::strcpy_x(req->format, sizeof req->format, r->recordFormat);
    return Send(session, req, msg);
}

} // namespace Pavo
