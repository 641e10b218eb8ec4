// Picture information of a channel uploaded to the central server, with the
// channel's device and the logged-in operator.
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/CmsRecordOf.h"
#include "sdk/Module/CmsChannelLookup.h"
#include "model/DGroupParser.h"
#include "model/DeviceInfo.h"
#include "protocol/messages/CFLUploadPicture.h"
#include "protocol/messages/CuMessage.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoRecordsConfig.h"
#include "sdk/Src/PavoRet.h"
#include <new>
#include <string>

namespace Pavo {

namespace {

// A fixed-width text of the record (width bytes, terminator included).
std::string Text(const char* t, size_t width)
{
    return CuFamily::textOf(t, width);
}

int HandleUploadPicture(CMSClientMdl& m, PavoMessage* msg)
{
    SaveUploadPictureInfoMsg* record = RecordOf<SaveUploadPictureInfoMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    Zqo::EncChannelInfo channel;
    int rc = CmsLookupChannel(m, Text(record->channelId, sizeof record->channelId).c_str(), channel);
    if (rc != 0)
        return rc;
    const int kStoreOrg = 2;
    Zqo::DGroupParser* store = m.Parser(kStoreOrg);
    Zqo::DeviceInfo device;
    if (!store || store->GetDeviceInfo(&device, channel.strDeviceId.c_str()) != 0)
        return PAVO_RET_UNKNOW_CHANNEL;
    CFLUploadPictureRequest* req = new (std::nothrow) CFLUploadPictureRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    qbx::DStr::strcpy_x(req->deviceId, sizeof req->deviceId, device.strDeviceId.c_str());
    qbx::DStr::strcpy_x(req->deviceName, sizeof req->deviceName, device.strName.c_str());
    req->unit_seq = channel.nUnitIndex;
    req->chn_seq = channel.nChannelIndex;
    qbx::DStr::strcpy_x(req->chnName, sizeof req->chnName, channel.strName.c_str());
    req->operateTime = uint64_t(record->operateTimeHigh) << 32 | record->operateTimeLow;
    req->opratorId = m.GetUserId();
    qbx::DStr::strcpy_x(req->opratorName, sizeof req->opratorName, m.GetUserName().c_str());
    qbx::DStr::strcpy_x(req->operateReason, sizeof req->operateReason, record->operateReason);
    qbx::DStr::strcpy_x(req->alarmCode, sizeof req->alarmCode, record->alarmCode);
    qbx::DStr::strcpy_x(req->remark, sizeof req->remark, record->remark);
    qbx::DStr::strcpy_x(req->picUrl, sizeof req->picUrl, record->picUrl);
    return m.SendRequest(req, msg, m.NewSequence());
}

int OnUploadPictureAnswer(CMSClientMdl&, CFLMessage* answer, const char*, int, PavoMessage* parked)
{
    SaveUploadPictureInfoMsg* record = RecordOf<SaveUploadPictureInfoMsg>(parked);
    CFLUploadPictureResponse* stored = dynamic_cast<CFLUploadPictureResponse*>(answer);
    if (record && stored)
        qbx::DStr::strcpy_x(record->dbId, sizeof record->dbId, stored->dbId);
    parked->Reply(0);
    return 0;
}

} // namespace

void RegisterCmsMobileGroup(CmsHandlerTable& t)
{
    t.AddRequest(PAVO_CMD_SAVE_UPLOAD_PICTURE_INFO, &HandleUploadPicture);
    t.AddAnswer(OP_UploadPicture, &OnUploadPictureAnswer);
}

} // namespace Pavo
