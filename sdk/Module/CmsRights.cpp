// Rights of the logged-in user at the central server: menu and function
// rights, video limits and database type, leaders and their members, the
// information entries by type (and their change notices), and the PTZ lock.
#include "sdk/Module/CMSClientMdl.h"
#include "protocol/CFLFunctionCodes.h"
#include "model/ChannelInfo.h"
#include "model/DGroupParser.h"
#include "protocol/CFLKeyValueBody.h"
#include "protocol/messages/CFLCUPtzArrange.h"
#include "protocol/messages/CFLCUQueryInformation.h"
#include "protocol/messages/CFLCURights.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoRecordsConfig.h"
#include "sdk/Src/PavoRecordsGeneral.h"
#include "sdk/Src/PavoRecordsPtz.h"
#include "sdk/Src/PavoRecordsUsers.h"
#include "sdk/Src/PavoRet.h"
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <string>

namespace Pavo {

namespace {

const int kStoreOrg = 2;

// Information entries: their size and the widths of the texts from offset 0.
struct EntryLayout {
    size_t size;
    size_t texts[10];
};
const EntryLayout kInfoEntry = {1880, {32, 128, 256, 256, 16, 64, 64, 1024}};
const EntryLayout kGroupEntry = {1344, {32, 256, 256, 128, 256, 16, 256, 64, 64, 16}};

// Whole entries of length bytes, every text ended within its width; the count.
int32_t CopyEntries(const EntryLayout& layout, const char* data, size_t length, std::vector<unsigned char>& out)
{
    size_t count = length / layout.size;
    out.assign(reinterpret_cast<const unsigned char*>(data),
               reinterpret_cast<const unsigned char*>(data) + count * layout.size);
    for (size_t i = 0; i < count; ++i) {
        size_t offset = i * layout.size;
        for (size_t width : layout.texts) {
            if (!width)
                break;
            offset += width;
            out[offset - 1] = 0;
        }
    }
    return int32_t(count);
}

std::string TextOf(const char* text, size_t width)
{
    return std::string(text, strnlen(text, width));
}

int HandleMenuRight(CMSClientMdl& m, PavoMessage* msg)
{
    if (!dynamic_cast<GetMenuRightMsg*>(msg->GetInnerMsg()))
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUGetMenuRightExRequest* req = new (std::nothrow) CFLCUGetMenuRightExRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->userId = m.GetUserId();
    QBX_INFO("sdk", "[PXK] User:%d Send GetMenuRight Msg to CMS.", int(m.GetUserId()));
    return m.SendRequest(req, msg, m.NewSequence());
}

int OnMenuRightAnswer(CMSClientMdl&, CFLMessage* answer, const char*, int, PavoMessage* parked)
{
    GetMenuRightMsg* record = dynamic_cast<GetMenuRightMsg*>(parked->GetInnerMsg());
    CFLCUGetMenuRightExResponse* rights = dynamic_cast<CFLCUGetMenuRightExResponse*>(answer);
    if (!record || !rights) {
        parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
        return 0;
    }
    record->menuRights = rights->types;
    record->menuRightCount = int32_t(rights->types.size());
    QBX_INFO("sdk", "[PXK] Got MenuRight from CMS and send to TolvaClient.");
    parked->Reply(0);
    return 0;
}

int HandleFunRight(CMSClientMdl& m, PavoMessage* msg)
{
    GetFunRightMsg* record = dynamic_cast<GetFunRightMsg*>(msg->GetInnerMsg());
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUGetFunRightRequest* req = new (std::nothrow) CFLCUGetFunRightRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    std::string user = TextOf(record->userName, sizeof record->userName);
    qbx::DStr::strcpy_x(req->userName, sizeof req->userName, user.c_str());
    qbx::DStr::strcpy_x(req->password, sizeof req->password, TextOf(record->password, sizeof record->password).c_str());
    req->right = record->right;
    QBX_INFO("sdk", "[PXK] User:%s Send GetFunRight(%d) Msg to CMS.", user.c_str(), record->right);
    return m.SendRequest(req, msg, m.NewSequence());
}

int OnFunRightAnswer(CMSClientMdl&, CFLMessage* answer, const char*, int, PavoMessage* parked)
{
    GetFunRightMsg* record = dynamic_cast<GetFunRightMsg*>(parked->GetInnerMsg());
    CFLCUGetFunRightResponse* right = dynamic_cast<CFLCUGetFunRightResponse*>(answer);
    if (!record || !right) {
        parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
        return 0;
    }
    record->right = right->right;
    record->enable = right->enable;
    QBX_INFO("sdk", "[PXK] Got FunRight from CMS and send to TolvaClient.");
    parked->Reply(0);
    return 0;
}

// Commands 29 (video limits, type 1) and 30 (database type, type 2).
int HandleAuthority(CMSClientMdl& m, PavoMessage* msg)
{
    PavoCBMessage* record = msg->GetInnerMsg();
    uint32_t type = dynamic_cast<AskForUserAuthorityMsg*>(record) ? 1
                    : dynamic_cast<AskForSystemTimeMsg*>(record)  ? 2
                                                                  : 0;
    if (!type)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUGetAuthorityRequest* req = new (std::nothrow) CFLCUGetAuthorityRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->id = m.GetUserId();
    req->type = type;
    return m.SendRequest(req, msg, m.NewSequence());
}

// The named key-value answer. Without the keys it names, it is answered 51.
int OnAuthorityAnswer(CMSClientMdl&, CFLMessage*, const char* body, int length, PavoMessage* parked)
{
    CFLKeyValueBody kv;
    kv.fromXml(std::string(body, size_t(length)).c_str());
    std::map<std::string, std::string> keys;
    kv.getAll(keys);
    auto number = [&](const char* key, int32_t& out) {
        auto it = keys.find(key);
        if (it == keys.end())
            return false;
        out = int32_t(strtol(it->second.c_str(), nullptr, 10));
        return true;
    };
    PavoCBMessage* record = parked->GetInnerMsg();
    AskForUserAuthorityMsg* limits = dynamic_cast<AskForUserAuthorityMsg*>(record);
    AskForSystemTimeMsg* db = dynamic_cast<AskForSystemTimeMsg*>(record);
    if (std::string(kv.getName()) == "CU_GET_DB_TYPE") {
        int32_t value = 0;
        if (!number("DB_TYPE", value)) {
            parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
            return 0;
        }
        if (db)
            db->dbType = value;
        else if (limits)
            limits->videoLimit = value;
        parked->Reply(0);
        return 0;
    }
    int32_t videoLimit = 0, videoLenLimit = 0, userType = 0;
    if (!number("VideoLimit", videoLimit) || !number("VideoLenLimit", videoLenLimit)) {
        parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
        return 0;
    }
    number("userType", userType);
    if (limits) {
        limits->videoLimit = videoLimit;
        limits->videoLenLimit = videoLenLimit;
        limits->userType = userType;
    } else if (db) {
        db->dbType = videoLimit;
    }
    parked->Reply(0);
    return 0;
}

int HandleLeaders(CMSClientMdl& m, PavoMessage* msg)
{
    if (!dynamic_cast<GetMemberBelogToLeaderMsg*>(msg->GetInnerMsg()))
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUGetLeaderIdsRequest* req = new (std::nothrow) CFLCUGetLeaderIdsRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->userId = m.GetUserId();
    return m.SendRequest(req, msg, m.NewSequence());
}

int OnLeadersAnswer(CMSClientMdl&, CFLMessage* answer, const char*, int, PavoMessage* parked)
{
    GetMemberBelogToLeaderMsg* record = dynamic_cast<GetMemberBelogToLeaderMsg*>(parked->GetInnerMsg());
    CFLCUGetLeaderIdsResponse* leaders = dynamic_cast<CFLCUGetLeaderIdsResponse*>(answer);
    if (!record || !leaders) {
        parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
        return 0;
    }
    record->isLeader = leaders->isLeader == 1;
    for (const std::string& leader : leaders->leaders) {
        size_t colon = leader.find(':');
        record->memberIds.push_back(int32_t(strtol(leader.substr(0, colon).c_str(), nullptr, 10)));
        record->memberNames.push_back(colon == std::string::npos ? std::string() : leader.substr(colon + 1));
    }
    QBX_INFO("sdk", "[PXK] Got OnGetLeadersInfo from CMS and send to TolvaClient.");
    parked->Reply(0);
    return 0;
}

int HandleGroupByType(CMSClientMdl& m, PavoMessage* msg)
{
    GetGroupByTypeMsg* record = dynamic_cast<GetGroupByTypeMsg*>(msg->GetInnerMsg());
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUQueryInformationRequest* req = new (std::nothrow) CFLCUQueryInformationRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->id = m.GetUserId();
    req->type = record->type;
    req->subType = record->subType;
    qbx::DStr::strcpy_x(req->orgCode, sizeof req->orgCode, TextOf(record->orgCode, sizeof record->orgCode).c_str());
    return m.SendRequest(req, msg, m.NewSequence());
}

int OnGroupByTypeAnswer(CMSClientMdl&, CFLMessage*, const char* body, int length, PavoMessage* parked)
{
    GetGroupByTypeMsg* record = dynamic_cast<GetGroupByTypeMsg*>(parked->GetInnerMsg());
    if (record && length > 0) {
        if (record->type >= 0 && record->type <= 4) {
            record->resultCount = CopyEntries(kInfoEntry, body, size_t(length), record->infoEntries);
        } else if (record->type == 5) {
            record->resultCount = CopyEntries(kGroupEntry, body, size_t(length), record->groupEntries);
        } else if (record->type == 7) {
            size_t count = size_t(length) / sizeof(PavoTextPair);
            record->pairEntries.assign(count, PavoTextPair());
            for (size_t i = 0; i < count; ++i) {
                PavoTextPair& pair = record->pairEntries[i];
                const char* entry = body + i * sizeof(PavoTextPair);
                memcpy(pair.first, entry, sizeof pair.first - 1);
                memcpy(pair.second, entry + sizeof pair.first, sizeof pair.second - 1);
            }
            record->resultCount = int32_t(count);
        }
    }
    parked->Reply(0);
    return 0;
}

// "CUNotifyInformation": changed entries by function type.
int OnInformationNotice(CMSClientMdl& m, CFLMessage*, const char* body, int length)
{
    CFLCUNotifyInformationRequest notice;
    if (notice.parseBody(body, length) != 0) {
        QBX_INFO("sdk", "[PXK] CMSClientMdl: information notice of %d bytes not decoded", length);
        return 0;
    }
    int kind = 0;
    const EntryLayout* layout = nullptr;
    switch (notice.type) {
    case FUN_INFO_ENTRIES_1:
        kind = 1;
        layout = &kInfoEntry;
        break;
    case FUN_INFO_ENTRIES_2:
        kind = 2;
        layout = &kInfoEntry;
        break;
    case FUN_GROUP_ENTRIES_4:
        kind = 4;
        layout = &kGroupEntry;
        break;
    case FUN_GROUP_ENTRIES_5:
        kind = 5;
        layout = &kGroupEntry;
        break;
    default: return 0;
    }
    if (notice.entries.size() < layout->size)
        return 0;
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_TOLVA_TGROUP_CHANGED);
    TolvaTGroupChangedMsg* record = note ? dynamic_cast<TolvaTGroupChangedMsg*>(note->GetInnerMsg()) : nullptr;
    if (!record)
        return 0;
    record->nSequence = m.NewSequence();
    record->changeKind = kind;
    std::vector<unsigned char>& into = layout == &kInfoEntry ? record->infoEntries : record->groupEntries;
    record->entryCount = CopyEntries(*layout, notice.entries.data(), notice.entries.size(), into);
    record->nKind = PAVO_KIND_NOTIFY;
    m.NotifyCallback(note.get());
    return 0;
}

int HandlePtzLock(CMSClientMdl& m, PavoMessage* msg)
{
    PtzLockCameraMsg* record = dynamic_cast<PtzLockCameraMsg*>(msg->GetInnerMsg());
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    std::string camera = TextOf(record->szCameraId, sizeof record->szCameraId);
    Zqo::EncChannelInfo channel;
    if (camera != "all") {
        Zqo::DGroupParser* org = m.Parser(kStoreOrg);
        if (!org || org->GetChnlInfo(&channel, camera.c_str()) != 0)
            return PAVO_RET_UNKNOW_CHANNEL;
    }
    CFLCUPtzArrangeRequest* req = new (std::nothrow) CFLCUPtzArrangeRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    if (camera != "all") {
        qbx::DStr::strcpy_x(req->id, sizeof req->id, channel.strDeviceId.c_str());
        req->channelno = uint32_t(channel.nChannelIndex);
        qbx::DStr::strcpy_x(req->sn, sizeof req->sn, channel.strChannelSN.c_str());
    }
    req->command = uint32_t(record->nLockCommand);
    req->clientid = 0;
    req->timelen = 0;
    req->extend = 1;
    req->level = 0;
    return m.SendRequest(req, msg, m.NewSequence());
}

int OnPtzLockAnswer(CMSClientMdl&, CFLMessage*, const char*, int, PavoMessage* parked)
{
    parked->Reply(0);
    return 0;
}

} // namespace

void RegisterCmsRightsGroup(CmsHandlerTable& t)
{
    t.AddRequest(PAVO_CMD_GET_MENU_RIGHT, &HandleMenuRight);
    t.AddRequest(PAVO_CMD_GET_FUN_RIGHT, &HandleFunRight);
    t.AddRequest(PAVO_CMD_ASK_FOR_USER_AUTHORITY, &HandleAuthority);
    t.AddRequest(PAVO_CMD_ASK_FOR_SYSTEM_TIME, &HandleAuthority);
    t.AddRequest(PAVO_CMD_GET_MEMBER_BELOG_TO_LEADER, &HandleLeaders);
    t.AddRequest(PAVO_CMD_GET_GROUP_BY_TYPE, &HandleGroupByType);
    t.AddRequest(PAVO_CMD_PTZ_LOCK_CAMERA, &HandlePtzLock);
    t.AddAnswer(OP_getMenuRightEx, &OnMenuRightAnswer);
    t.AddAnswer(OP_cuGetFunRight, &OnFunRightAnswer);
    t.AddAnswer(OP_GetUserAuthority, &OnAuthorityAnswer);
    t.AddAnswer(OP_cuGetLeadIds, &OnLeadersAnswer);
    t.AddAnswer(OP_TolvaTCUQueryInformation, &OnGroupByTypeAnswer);
    t.AddAnswer(OP_cuPtzArrange, &OnPtzLockAnswer, PAVO_CMD_PTZ_LOCK_CAMERA);
    t.AddNotify(OP_CUNotifyInformation, &OnInformationNotice);
}

} // namespace Pavo
