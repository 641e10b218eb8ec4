// Picture information of a channel uploaded to the central server, with the
// channel's device and the logged-in operator.
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/CmsRecordOf.h"
#include "sdk/Module/CmsChannelLookup.h"
#include "model/DGroupParser.h"
#include "model/DeviceInfo.h"
#include "protocol/CFLGenericRequest.h"
#include "protocol/UrlHelper.h"
#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuXmlItems.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoRecordsConfig.h"
#include "sdk/Src/PavoRet.h"
#include <new>
#include <string>

namespace Pavo {

namespace {

const int kOpUploadPicture = 2065;

// A fixed-width text of the record (width bytes, terminator included).
std::string Text(const char* t, size_t width)
{
    return CuFamily::textOf(t, width);
}

std::string Cut(const std::string& s, size_t width)
{
    return s.size() >= width ? s.substr(0, width - 1) : s;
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
    if (!store || store->GetDeviceInfo(&device, channel.deviceId.c_str()) != 0)
        return PAVO_RET_UNKNOW_CHANNEL;
    uint64_t time = uint64_t(record->operateTimeHigh) << 32 | record->operateTimeLow;
    UrlHelper keys;
    bool refused = keys.setString("deviceId", Cut(device.id.c_str(), 32)) != 0 ||
                   keys.setString("deviceName", Cut(device.name.c_str(), 256)) != 0 ||
                   keys.setInt("unit_seq", channel.unitIndex) != 0 || keys.setInt("chn_seq", channel.channelIndex) != 0 ||
                   keys.setString("chnName", Cut(channel.name.c_str(), 256)) != 0 ||
                   keys.setUInt64("operateTime", time) != 0 || keys.setUInt("opratorId", m.GetUserId()) != 0 ||
                   keys.setString("opratorName", Cut(m.GetUserName(), 64)) != 0 ||
                   keys.setString("operateReason", Text(record->operateReason, sizeof record->operateReason)) != 0 ||
                   keys.setString("alarmCode", Text(record->alarmCode, sizeof record->alarmCode)) != 0 ||
                   keys.setString("remark", Text(record->remark, sizeof record->remark)) != 0 ||
                   keys.setString("picUrl", Text(record->picUrl, sizeof record->picUrl)) != 0;
    if (refused)
        return PAVO_RET_SERIALIZE_PDU_FAILED;
    CFLGenericRequest* req = new (std::nothrow) CFLGenericRequest(kOpUploadPicture);
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    CuFamily::setUrlBody(req->http(), keys);
    return m.SendRequest(req, msg, m.NewSequence());
}

// The answer's XML "body" names the stored record in "dbId".
int OnUploadPictureAnswer(CMSClientMdl&, CFLMessage*, const char* body, int length, PavoMessage* parked)
{
    SaveUploadPictureInfoMsg* record = RecordOf<SaveUploadPictureInfoMsg>(parked);
    TiXmlDocument doc;
    const TiXmlElement* root = CuXmlItems::parse(doc, body, length);
    const TiXmlElement* id = root ? root->FirstChildElement("dbId") : nullptr;
    if (record && id && id->GetText())
        qbx::DStr::strcpy_x(record->dbId, sizeof record->dbId, id->GetText());
    parked->Reply(0);
    return 0;
}

} // namespace

void RegisterCmsMobileGroup(CmsHandlerTable& t)
{
    t.AddRequest(26, &HandleUploadPicture);
    t.AddAnswer(kOpUploadPicture, &OnUploadPictureAnswer);
}

} // namespace Pavo
