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
    GetOrgTreeMsg() : PavoCBMessage(1502, PAVO_KIND_REQUEST) {}
    char code[256] = {};
    int32_t subType = -1;
    std::vector<char> treeText;
    int32_t treeTextLen = 0;
};

#define PAVO_VALUE_TEXT_RECORD(Name, Id, Kind)                     \
    class Name : public PavoCBMessage, public PavoValueText {      \
    public:                                                        \
        Name() : PavoCBMessage(Id, Kind) {}                        \
    };
PAVO_VALUE_TEXT_RECORD(GetAllDomainInfoMsg, 1504, PAVO_KIND_REQUEST)
PAVO_VALUE_TEXT_RECORD(NotifyOrgTreeMsg, 1503, PAVO_KIND_NOTIFY)
PAVO_VALUE_TEXT_RECORD(NotifyAllDomainInfoMsg, 1505, PAVO_KIND_NOTIFY)
PAVO_VALUE_TEXT_RECORD(NotifyRelationMsg, 1508, PAVO_KIND_NOTIFY)
PAVO_VALUE_TEXT_RECORD(NotifyNewsMsg, 1517, PAVO_KIND_NOTIFY)
#undef PAVO_VALUE_TEXT_RECORD

class GetUserCameraIdMsg : public PavoCBMessage, public PavoValueText {
public:
    GetUserCameraIdMsg() : PavoCBMessage(1507, PAVO_KIND_REQUEST) {}
    int32_t userId = 0;
};

struct ToCUParam {
    char name[64] = {};
    char value[64] = {};
};

class ToCUMsg : public PavoCBMessage {
public:
    ToCUMsg() : PavoCBMessage(1509, PAVO_KIND_REQUEST) {}
    int32_t direction = 0;         // 0 a new message, 1 a reply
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
    TalkLogMsg() : PavoCBMessage(1510, PAVO_KIND_REQUEST) {}
    int32_t values[8] = {-1, 0, 1, 1, 0, 0, 0, 0};
    char text[64] = {};
    char longText[1024] = {};
};

class ShareRtspUrlMsg : public PavoCBMessage {
public:
    ShareRtspUrlMsg() : PavoCBMessage(1511, PAVO_KIND_REQUEST) {}
    int32_t _operateCode = 0;      // 1 start a share, 2 end it
    int32_t sessionId = 0;
    int32_t _grade = 0;
    char _fromCameraID[64] = {};
    char _toCameraID[64] = {};
    char _shareCameraID[64] = {};
};

class NotifyRtspUrlMsg : public PavoCBMessage {
public:
    NotifyRtspUrlMsg() : PavoCBMessage(1512, PAVO_KIND_NOTIFY) {}
    intptr_t word1 = 0;
    intptr_t word2 = 0;
    char url[1024] = {};
    int32_t value = 0;
};

class PlayRtspUrlMsg : public PavoCBMessage {
public:
    PlayRtspUrlMsg() : PavoCBMessage(1513, PAVO_KIND_REQUEST) {}
    int32_t value1 = 0;
    int32_t value2 = 0;
    char rtspUrl[1024] = {};
    int32_t sessionSetting = 0;
    fPavoMediaDataCallBack pDataCallback = nullptr;
    void* pUserParam = nullptr;
    int32_t sessionId = 0;
};

class TeardownRtspUrlMsg : public PavoCBMessage {
public:
    TeardownRtspUrlMsg() : PavoCBMessage(1514, PAVO_KIND_REQUEST) {}
    int32_t value = 0;
    int32_t sessionId = 0;
};

class GetMenuToolMsg : public PavoCBMessage {
public:
    GetMenuToolMsg() : PavoCBMessage(1515, PAVO_KIND_REQUEST) {}
    int32_t value1 = 0;
    int32_t value2 = 0;
    std::vector<char> text1;
    std::vector<char> text2;
};

class GetNewsMsg : public PavoCBMessage, public PavoValueText {
public:
    GetNewsMsg() : PavoCBMessage(1516, PAVO_KIND_REQUEST) {}
    int32_t newsId = -1;
};

class NotifyDomainStatusMsg : public PavoCBMessage {
public:
    NotifyDomainStatusMsg() : PavoCBMessage(1506, PAVO_KIND_NOTIFY) {}
    int32_t value = 0;
};

class NotifyModNavigation : public PavoCBMessage {
public:
    NotifyModNavigation() : PavoCBMessage(1518, PAVO_KIND_NOTIFY) {}
};

} // namespace Pavo
