#pragma once
// Cascade and sharing records: organisation tree, domains, client-to-client
// messages, talk log, RTSP address sharing, menu tools and news (1502..1518).
#include "sdk/Src/PavoRecordsBase.h"
#include <cstdint>
#include <vector>

namespace Pavo {

// An int and an owned text, the shape of several answers and notifications.
struct PavoValueText {
    int32_t value = 0;
    std::vector<char> text;
};

class GetOrgTreeMsg : public PavoCBMessage {
public:
    GetOrgTreeMsg() : PavoCBMessage(PAVO_CMD_GET_ORG_TREE, PAVO_KIND_REQUEST) {}
    char code[256] = {};
    int32_t subType = -1;
    std::vector<char> treeText;
    int32_t treeTextLen = 0;
};

// value: the change kind; text: entryCount entries of 256 bytes each.
class NotifyOrgTreeMsg : public PavoCBMessage, public PavoValueText {
public:
    NotifyOrgTreeMsg() : PavoCBMessage(PAVO_CMD_NOTIFY_ORG_TREE, PAVO_KIND_NOTIFY) {}
    int32_t entryCount = 0;
};

// One domain of the all-domains answer.
struct DomainInfoEntry {
    int32_t id = 0;
    char ip[46] = {};
    int32_t port = 0;
    char name[64] = {};
    int32_t status = 0;
};

class GetAllDomainInfoMsg : public PavoCBMessage {
public:
    GetAllDomainInfoMsg() : PavoCBMessage(PAVO_CMD_GET_ALL_DOMAIN_INFO, PAVO_KIND_REQUEST) {}
    int32_t domainCount = 0;
    std::vector<DomainInfoEntry> domains;
};

// A change kind with the ids it names (domains, users, news).
struct PavoKindIds {
    int32_t kind = 0;
    int32_t idCount = 0;
    std::vector<int32_t> ids;
};

#define PAVO_KIND_IDS_RECORD(Name, Id)                                                                                 \
    class Name : public PavoCBMessage, public PavoKindIds {                                                            \
    public:                                                                                                            \
        Name() : PavoCBMessage(Id, PAVO_KIND_NOTIFY) {}                                                                \
    };
PAVO_KIND_IDS_RECORD(NotifyAllDomainInfoMsg, PAVO_CMD_NOTIFY_ALL_DOMAIN_INFO)
PAVO_KIND_IDS_RECORD(NotifyRelationMsg, PAVO_CMD_NOTIFY_RELATION)
PAVO_KIND_IDS_RECORD(NotifyNewsMsg, PAVO_CMD_NOTIFY_NEWS)
#undef PAVO_KIND_IDS_RECORD

// One user bound to a camera.
struct ResourceBandEntry {
    int32_t userId = 0;
    char user[64] = {};
    char cameraId[64] = {};
    char tel[64] = {};
    int32_t level = 0;
};

class GetUserCameraIdMsg : public PavoCBMessage {
public:
    GetUserCameraIdMsg() : PavoCBMessage(PAVO_CMD_GET_USER_CAMERA_ID, PAVO_KIND_REQUEST) {}
    int32_t userId = 0;
    int32_t bandCount = 0;
    std::vector<ResourceBandEntry> bands;
};

struct ToCUParam {
    char name[64] = {};
    char value[64] = {};
};

class ToCUMsg : public PavoCBMessage {
public:
    ToCUMsg() : PavoCBMessage(PAVO_CMD_TO_CU, PAVO_KIND_REQUEST) {}
    int32_t direction = 0; // 0 a new message, 1 a reply
    int32_t answeredSequence = 0;
    int32_t grade = 0;
    char from[64] = {};
    char to[64] = {};
    char messageName[64] = {};
    int32_t paramCount = 0;
    std::vector<ToCUParam> params;
};

class TalkLogMsg : public PavoCBMessage {
public:
    TalkLogMsg() : PavoCBMessage(PAVO_CMD_TALK_LOG, PAVO_KIND_REQUEST) {}
    int32_t values[8] = {-1, 0, 1, 1, 0, 0, 0, 0};
    char text[64] = {};
    char longText[1024] = {};
};

class ShareRtspUrlMsg : public PavoCBMessage {
public:
    ShareRtspUrlMsg() : PavoCBMessage(PAVO_CMD_SHARE_RTSP_URL, PAVO_KIND_REQUEST) {}
    int32_t _operateCode = 0; // 1 start a share, 2 end it
    int32_t sessionId = 0;
    int32_t _grade = 0;
    char _fromCameraID[64] = {};
    char _toCameraID[64] = {};
    char _shareCameraID[64] = {};
};

class NotifyRtspUrlMsg : public PavoCBMessage {
public:
    NotifyRtspUrlMsg() : PavoCBMessage(PAVO_CMD_NOTIFY_RTSP_URL, PAVO_KIND_NOTIFY) {}
    int32_t operateCode = 0;
    int32_t serverSequence = 0; // of the server's request, answered with 1513 or 1514
    uint32_t sessionId = 0;
    char url[1024] = {};
    uint32_t token = 0;
};

class PlayRtspUrlMsg : public PavoCBMessage {
public:
    PlayRtspUrlMsg() : PavoCBMessage(PAVO_CMD_PLAY_RTSP_URL, PAVO_KIND_REQUEST) {}
    int32_t serverSeq = 0; // the central server's request number, for its reply
    int32_t urlKey = 0;    // the central server's key of the shared URL
    char url[1024] = {};
    uint32_t token = 0;
    fPavoMediaDataCallBack dataCallback = nullptr;
    void* userData = nullptr;
    int32_t sessionId = 0;
};

class TeardownRtspUrlMsg : public PavoCBMessage {
public:
    TeardownRtspUrlMsg() : PavoCBMessage(PAVO_CMD_TEARDOWN_RTSP_URL, PAVO_KIND_REQUEST) {}
    int32_t serverSeq = 0;
    int32_t urlKey = 0;
};

// One menu or navigation tool.
struct MenuToolEntry {
    char id[64] = {};
    char name[128] = {};
    int32_t order = 0;
    int32_t icon = 0;
};

class GetMenuToolMsg : public PavoCBMessage {
public:
    GetMenuToolMsg() : PavoCBMessage(PAVO_CMD_GET_MENU_TOOL, PAVO_KIND_REQUEST) {}
    int32_t menuCount = 0;
    int32_t navigateCount = 0;
    std::vector<MenuToolEntry> menuTools;
    std::vector<MenuToolEntry> navigateTools;
};

// One news item.
struct NewsEntry {
    int32_t dbid = 0;
    int64_t effectiveDate = 0;
    char title[128] = {};
    char content[1024] = {};
};

class GetNewsMsg : public PavoCBMessage {
public:
    GetNewsMsg() : PavoCBMessage(PAVO_CMD_GET_NEWS, PAVO_KIND_REQUEST) {}
    int32_t newsId = -1;
    int32_t newsCount = 0;
    std::vector<NewsEntry> news;
};

class NotifyDomainStatusMsg : public PavoCBMessage {
public:
    NotifyDomainStatusMsg() : PavoCBMessage(PAVO_CMD_NOTIFY_DOMAIN_STATUS, PAVO_KIND_NOTIFY) {}
    int32_t domainId = 0;
    int32_t status = 0;
};

class NotifyModNavigation : public PavoPlainRecord<PAVO_CMD_NOTIFY_MOD_NAVIGATION, PAVO_KIND_NOTIFY> {};

} // namespace Pavo
