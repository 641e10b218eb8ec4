#pragma once
// General records of users, video sharing, sleep periods, leaders, social
// alarms and server notifications (23..65, 620).
#include "sdk/Src/PavoRecordsBase.h"
#include <cstdint>
#include <string>
#include <vector>

namespace Pavo {

struct ShareVideoInfo {
    char channelId[64] = {};
    int32_t shareParam1 = 1;
    int32_t shareParam2 = 1;
    int32_t shareParam3 = 0;
    int32_t shareParam4 = 0; // sent as a signed 64-bit number
    int32_t shareParam5 = 0;
    int32_t shareParam6 = 0;
};

class ShareVideoMsg : public PavoCBMessage {
public:
    ShareVideoMsg() : PavoCBMessage(PAVO_CMD_SHARE_VIDEO) {}
    std::vector<ShareVideoInfo> shareItems;
    int32_t shareCount = 0;
    std::vector<int32_t> targetUserIds;
    int32_t targetCount = 0;
    char shareText[256] = {};
};

class ShareVideoNotifyMsg : public PavoCBMessage {
public:
    ShareVideoNotifyMsg() : PavoCBMessage(PAVO_CMD_SHARE_VIDEO_NOTIFY, PAVO_KIND_NOTIFY) {}
    std::vector<ShareVideoInfo> shareItems;
    int32_t shareCount = 0;
    char shareText[256] = {};
    int32_t senderId = 0;
    char senderName[64] = {};
};

class UserStateNotifyMsg : public PavoCBMessage {
public:
    UserStateNotifyMsg() : PavoCBMessage(PAVO_CMD_USER_STATE_NOTIFY, PAVO_KIND_NOTIFY) {}
    int32_t userId = 0;
    int32_t userState = 0; // 1 logged in, 2 logged out
};

class UserDateChangeMsg : public PavoCBMessage {
public:
    UserDateChangeMsg() : PavoCBMessage(PAVO_CMD_USER_DATE_CHANGE, PAVO_KIND_NOTIFY) {}
    int64_t dateParam1 = 0;
    int64_t dateParam2 = 0;
    char dateText1[3072] = {};
    char dateText2[3072] = {};
};

class UserPswChangeMsg : public PavoCBMessage {
public:
    UserPswChangeMsg() : PavoCBMessage(PAVO_CMD_USER_PSW_CHANGE, PAVO_KIND_NOTIFY) {}
    char userText[64] = {};
};

// A password change (32, 58).
struct PasswordChangeFields {
    int32_t unitId = 0;
    char oldPassword[64] = {};
    char newPassword[64] = {};
};

class ChangeUserPswMsg : public PavoCBMessage, public PasswordChangeFields {
public:
    ChangeUserPswMsg() : PavoCBMessage(PAVO_CMD_CHANGE_USER_PSW) {}
};

class ChangeUserPwdMsg : public PavoCBMessage, public PasswordChangeFields {
public:
    ChangeUserPwdMsg() : PavoCBMessage(PAVO_CMD_CHANGE_USER_PWD) {}
};

class UserClientChangePswMsg : public PavoCBMessage {
public:
    UserClientChangePswMsg() : PavoCBMessage(PAVO_CMD_USER_CLIENT_CHANGE_PSW) {}
    char oldPassword[16] = {};
    char newPassword[16] = {};
};

struct SleepPeriod {
    int32_t startHour = 0;
    int32_t startMinute = 0;
    int32_t endHour = 0;
    int32_t endMinute = 0;
};

// The sleep-period request (37, 38, 39).
struct SleepFields {
    int32_t iParam1 = 0;
    int32_t iParam2 = 0;
    char strMsg1[64] = {};
    char strMsg2[128] = {};
    int32_t ansParam1 = 0;
    int32_t ansParam2 = 0;
    int32_t ansValue = 0;
    char ansMsg1[64] = {};
    char ansMsg2[128] = {};
};

class SleepMsg : public PavoCBMessage, public SleepFields {
public:
    SleepMsg() : PavoCBMessage(PAVO_CMD_SLEEP) {}
    std::vector<SleepPeriod> ansList;
};

class SaveSleepMsg : public PavoCBMessage, public SleepFields {
public:
    SaveSleepMsg() : PavoCBMessage(PAVO_CMD_SAVE_SLEEP) {}
};

class UpdataSleepMsg : public PavoCBMessage, public SleepFields {
public:
    UpdataSleepMsg() : PavoCBMessage(PAVO_CMD_UPDATA_SLEEP, PAVO_KIND_NOTIFY) {}
    std::vector<SleepPeriod> ansList;
};

class GetMemberBelogToLeaderMsg : public PavoCBMessage {
public:
    GetMemberBelogToLeaderMsg() : PavoCBMessage(PAVO_CMD_GET_MEMBER_BELOG_TO_LEADER) {}
    uint8_t isLeader = 0;
    std::vector<int32_t> memberIds;
    std::vector<std::string> memberNames;
};

class NoifyModifyLeaderMsg : public PavoPlainRecord<PAVO_CMD_NOIFY_MODIFY_LEADER, PAVO_KIND_NOTIFY> {};

class DirSearchMsg : public PavoCBMessage {
public:
    DirSearchMsg() : PavoCBMessage(PAVO_CMD_DIR_SEARCH) {}
    char dirCode[256] = {};
};

struct IssueInfoEntry {
    char statName[256] = {};
    char useClass[256] = {};
    char content[256] = {};
    char issueName[256] = {};
    char deviceId[256] = {};
    char beginTime[256] = {};
    char endTime[256] = {};
    char workCompany[256] = {};
    char linkMan[256] = {};
    char linkMethod[256] = {};
    char allowJob[256] = {};
};

class IssueInfoMsg : public PavoCBMessage {
public:
    IssueInfoMsg() : PavoCBMessage(PAVO_CMD_ISSUE_INFO, PAVO_KIND_NOTIFY) {}
    IssueInfoEntry entries[1024];
    int32_t issueCount = 0;
};

struct SocialAlarmPicture {
    std::string picType;
    std::string byteStream;
    std::string url;
};

struct SocialAlarmVideo {
    std::string deviceId;
    std::string beginTime;
    std::string endTime;
};

class SocialAlarmMsg : public PavoCBMessage {
public:
    SocialAlarmMsg() : PavoCBMessage(PAVO_CMD_SOCIAL_ALARM, PAVO_KIND_NOTIFY) {}
    std::string receiptAlarmId;
    int32_t alarmStatus = 0;
    std::string domainId;
    std::string variable;
    std::string alarmType;
    std::string beginTime;
    std::string reporter;
    std::string reporterSex;
    std::string reporterOrganization;
    std::string reportTel;
    int32_t callPoliceType = 0;
    int32_t callPoliceSubType = 0;
    std::string alarmPushTime;
    int32_t callPoliceClass = 0;
    std::string caseTime;
    std::string place;
    std::string platformId;
    std::string platformName;
    std::string platformPlaceAddress;
    std::string platformBelongOrganization;
    std::string platformMaintainDepartment;
    std::string describe;
    uint8_t hasPicture = 0;
    uint8_t hasVideo = 0;
    uint8_t hasCamera = 0;
    std::vector<SocialAlarmPicture> pictureList;
    std::vector<SocialAlarmVideo> videoList;
    std::vector<std::string> videoDeviceList;
};

class SetPoliceStatusMsg : public PavoCBMessage {
public:
    SetPoliceStatusMsg() : PavoCBMessage(PAVO_CMD_SET_POLICE_STATUS) {}
    std::string receiptAlarmId;
    int32_t alarmStatus = 0;
};

class CustomCaseNotifyMsg : public PavoCBMessage {
public:
    CustomCaseNotifyMsg() : PavoCBMessage(PAVO_CMD_CUSTOM_CASE_NOTIFY, PAVO_KIND_NOTIFY) {}
    char caseText[9216] = {};
};

class ReportPeopleNumMsg : public PavoCBMessage {
public:
    ReportPeopleNumMsg() : PavoCBMessage(PAVO_CMD_REPORT_PEOPLE_NUM) {}
    char sourceText[64] = {};
    char param1Text[16] = {};
    char param2Text[16] = {};
    int64_t countValue = 0;
    int32_t reportResult = 0;
};

class SetMaxPlayWndNumMsg : public PavoCBMessage {
public:
    SetMaxPlayWndNumMsg() : PavoCBMessage(PAVO_CMD_SET_MAX_PLAY_WND_NUM, PAVO_KIND_NOTIFY) {}
    int32_t maxPlayWnd = 36;
};

class NotifyLockTvwallMsg : public PavoCBMessage {
public:
    NotifyLockTvwallMsg() : PavoCBMessage(PAVO_CMD_NOTIFY_LOCK_TVWALL, PAVO_KIND_NOTIFY) {}
    int32_t tvWallId = -1;
    int32_t lockStatus = -1;
    int32_t clientId = -1;
    char clientName[64] = {};
};

} // namespace Pavo
