// Videos shared between users through the central server: the share of
// command 23 and the share another user sent ("funShareVideo"), delivered as
// notification 24.
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/CmsRecordOf.h"
#include "protocol/messages/CFLCUShareVideo.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoRecordsUsers.h"
#include "sdk/Src/PavoRet.h"
#include <algorithm>
#include <cstring>
#include <new>
#include <string>

namespace Pavo {

namespace {

// The record's six values: type, sub-stream, mobile, the plan id (a signed
// 64-bit number), and the playback time as its low and high words.
CFLShareVideoEntry EntryOf(const ShareVideoInfo& info)
{
    CFLShareVideoEntry e;
    qbx::DStr::strcpy_x(e.id, sizeof e.id,
                        std::string(info.channelId, strnlen(info.channelId, sizeof info.channelId)).c_str());
    e.type = info.shareParam1;
    e.subStream = info.shareParam2;
    e.mobile = info.shareParam3;
    e.planID = uint64_t(int64_t(info.shareParam4));
    e.playbackTime = uint64_t(uint32_t(info.shareParam5)) | uint64_t(uint32_t(info.shareParam6)) << 32;
    return e;
}

ShareVideoInfo InfoOf(const CFLShareVideoEntry& e)
{
    ShareVideoInfo info;
    qbx::DStr::strcpy_x(info.channelId, sizeof info.channelId, e.id);
    info.shareParam1 = e.type;
    info.shareParam2 = e.subStream;
    info.shareParam3 = e.mobile;
    info.shareParam4 = int32_t(e.planID);
    info.shareParam5 = int32_t(uint32_t(e.playbackTime));
    info.shareParam6 = int32_t(uint32_t(e.playbackTime >> 32));
    return info;
}

int HandleShareVideo(CMSClientMdl& m, PavoMessage* msg)
{
    ShareVideoMsg* record = dynamic_cast<ShareVideoMsg*>(msg->GetInnerMsg());
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUShareVideoRequest* req = new (std::nothrow) CFLCUShareVideoRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    // Never more entries than the record holds.
    size_t videos = std::min(record->shareItems.size(), size_t(std::max(record->shareCount, 0)));
    for (size_t i = 0; i < videos; ++i)
        req->videos.push_back(EntryOf(record->shareItems[i]));
    size_t users = std::min(record->targetUserIds.size(), size_t(std::max(record->targetCount, 0)));
    req->userIds.assign(record->targetUserIds.begin(), record->targetUserIds.begin() + long(users));
    qbx::DStr::strcpy_x(req->Message, sizeof req->Message,
                        std::string(record->shareText, strnlen(record->shareText, sizeof record->shareText)).c_str());
    qbx::DStr::strcpy_x(req->Name, sizeof req->Name, m.GetUserName().c_str());
    if (req->buildBody() != 0) {
        delete req;
        return PAVO_RET_SERIALIZE_PDU_FAILED;
    }
    return m.SendRequest(req, msg, m.NewSequence(), false, req->getBody(), req->getBodyLength());
}

// The sender's user id travels as the message's id.
int OnShareNotice(CMSClientMdl& m, CFLMessage* request, const char* body, int length)
{
    CFLFunShareVideoRequest share;
    if (share.parseBody(body, length) != 0) {
        QBX_INFO("sdk", "[PXK] CMSClientMdl: video share of %d bytes not decoded", length);
        return 0;
    }
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_SHARE_VIDEO_NOTIFY);
    ShareVideoNotifyMsg* r = RecordOf<ShareVideoNotifyMsg>(note.get());
    if (!r)
        return 0;
    r->nSequence = m.NewSequence();
    for (const CFLShareVideoEntry& e : share.videos)
        r->shareItems.push_back(InfoOf(e));
    r->shareCount = int32_t(r->shareItems.size());
    qbx::DStr::strcpy_x(r->shareText, sizeof r->shareText, share.Message);
    r->senderId = int32_t(request->id());
    qbx::DStr::strcpy_x(r->senderName, sizeof r->senderName, share.Name);
    r->nKind = PAVO_KIND_NOTIFY;
    m.NotifyCallback(note.get());
    return 0;
}

} // namespace

void RegisterCmsShareVideoGroup(CmsHandlerTable& t)
{
    t.AddRequest(PAVO_CMD_SHARE_VIDEO, &HandleShareVideo);
    t.AddNotify(OP_funShareVideo, &OnShareNotice);
}

} // namespace Pavo
