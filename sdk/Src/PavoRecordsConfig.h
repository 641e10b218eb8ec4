#pragma once
// General records of configuration, rights, owner files and pictures
// (11..30, 48, 49, 57, 59, 60).
#include "sdk/Src/PavoRecordsBase.h"
#include <cstdint>
#include <string>
#include <vector>

namespace Pavo {

class GetOwnerFileMsg : public PavoCBMessage {
public:
    GetOwnerFileMsg() : PavoCBMessage(PAVO_CMD_GET_OWNER_FILE) {}
    char fileName[256] = {};
    std::vector<char> data;
    int32_t dataLen = 0;
    int32_t ownerId = -1; // -1: the logged-in user
};

class SaveOwnerFileMsg : public PavoCBMessage {
public:
    SaveOwnerFileMsg() : PavoCBMessage(PAVO_CMD_SAVE_OWNER_FILE) {}
    int32_t fileType = 0;
    char fileName[256] = {};
    std::vector<char> data; // content followed by a terminating zero
    int32_t dataLen = 0;
    int32_t fileParam1 = 0;
    int32_t fileParam2 = 0;
    char fileRemark[256] = {};
    int32_t ownerId = -1;
};

class SaveRoutingFileMsg : public PavoCBMessage {
public:
    SaveRoutingFileMsg() : PavoCBMessage(PAVO_CMD_SAVE_ROUTING_FILE) {}
    int32_t routeType = 0;
    int32_t routeParams[7] = {};
    int32_t dataLen = 0;
    std::vector<char> data;
};

class GetConfigInfoMsg : public PavoCBMessage {
public:
    GetConfigInfoMsg() : PavoCBMessage(PAVO_CMD_GET_CONFIG_INFO) {}
    int32_t configType = 0;
    char configAddr[4096] = {};
    int32_t configPort = 0;
};

class SetSyncTimeMsg : public PavoCBMessage {
public:
    SetSyncTimeMsg() : PavoCBMessage(PAVO_CMD_SET_SYNC_TIME) {}
    uint8_t syncEnable = 1;
};

class SaveOptLogMsg : public PavoCBMessage {
public:
    SaveOptLogMsg() : PavoCBMessage(PAVO_CMD_SAVE_OPT_LOG) {}
    int32_t optType = 0;
    char channelId[64] = {};
    int64_t optTime = 0;
    char optMsg[1024] = {};
};

class GetMenuRightMsg : public PavoCBMessage {
public:
    GetMenuRightMsg() : PavoCBMessage(PAVO_CMD_GET_MENU_RIGHT) {}
    std::vector<std::string> menuRights;
    int32_t menuRightCount = 0;
};

class GetFunRightMsg : public PavoCBMessage {
public:
    GetFunRightMsg() : PavoCBMessage(PAVO_CMD_GET_FUN_RIGHT) {}
    char userName[64] = {};
    char password[64] = {};
    int32_t right = 0;
    int32_t enable = 0;
};

// A calibration file (18, 19).
struct CalibrationFileFields {
    char fileName[256] = {};
    std::vector<char> data;
    int32_t dataLen = 0;
};

class LoadMCaliInfoMsg : public PavoCBMessage, public CalibrationFileFields {
public:
    LoadMCaliInfoMsg() : PavoCBMessage(PAVO_CMD_LOAD_MCALI_INFO) {}
};

class SaveMCaliInfoMsg : public PavoCBMessage, public CalibrationFileFields {
public:
    SaveMCaliInfoMsg() : PavoCBMessage(PAVO_CMD_SAVE_MCALI_INFO) {}
};

class MCaliInfoChangeMsg : public PavoCBMessage {
public:
    MCaliInfoChangeMsg() : PavoCBMessage(PAVO_CMD_MCALI_INFO_CHANGE, PAVO_KIND_NOTIFY) {}
    char fileName[256] = {};
};

class AskForUserAuthorityMsg : public PavoCBMessage {
public:
    AskForUserAuthorityMsg() : PavoCBMessage(PAVO_CMD_ASK_FOR_USER_AUTHORITY) {}
    int32_t videoLimit = 0;
    int32_t videoLenLimit = 0;
    int32_t userType = 0;
};

class AskForSystemTimeMsg : public PavoCBMessage {
public:
    AskForSystemTimeMsg() : PavoCBMessage(PAVO_CMD_ASK_FOR_SYSTEM_TIME) {}
    int32_t dbType = 0;
};

class OperatorFtpFileMsg : public PavoCBMessage {
public:
    OperatorFtpFileMsg() : PavoCBMessage(PAVO_CMD_OPERATOR_FTP_FILE) {}
    int32_t optType = 0; // 1 download, 2 upload, 3 delete
    char localPath[1024] = {};
    char remotePath[1024] = {};
    char ftpUser[256] = {};
    char ftpPassword[256] = {};
};

class OperatorRemoteFileMsg : public PavoCBMessage {
public:
    OperatorRemoteFileMsg() : PavoCBMessage(PAVO_CMD_OPERATOR_REMOTE_FILE) {}
    char remoteName[1024] = {};
    char localPath[1024] = {};
};

// The caller's description of an uploaded picture.
struct UploadPictureInfo {
    char channelId[64] = {};
    uint32_t operateTimeLow = 0;
    uint32_t operateTimeHigh = 0;
    char operateReason[256] = {};
    char alarmCode[64] = {};
    char remark[256] = {};
    char picUrl[512] = {};
};

class SaveUploadPictureInfoMsg : public PavoCBMessage, public UploadPictureInfo {
public:
    SaveUploadPictureInfoMsg() : PavoCBMessage(PAVO_CMD_SAVE_UPLOAD_PICTURE_INFO) {}
    char dbId[64] = {};
};

class QueryRequFtpPicMsg : public PavoCBMessage {
public:
    QueryRequFtpPicMsg() : PavoCBMessage(PAVO_CMD_QUERY_REQU_FTP_PIC) {}
    int32_t queryKind = 0; // 0 pictures of channels, 1 delete by path
    char channelIds[32][64] = {};
    char picPaths[256][256] = {};
    int32_t itemCount = 0;
    int32_t queryParam1 = 0;
    int32_t queryParam2 = 0;
    int32_t queryParam3 = 0;
    int32_t queryParam4 = 0;
};

struct FtpPicEntry {
    char deviceId[64] = {};
    int32_t channelNo = 0;
    char capTime[64] = {};
    char picPath[256] = {};
};

class QueryRespFtpPicMsg : public PavoCBMessage {
public:
    QueryRespFtpPicMsg() : PavoCBMessage(PAVO_CMD_QUERY_RESP_FTP_PIC, PAVO_KIND_NOTIFY) {}
    FtpPicEntry entries[256];
    int32_t entryCount = 0;
};

class SaveUploadFileInfoMsg : public PavoCBMessage {
public:
    SaveUploadFileInfoMsg() : PavoCBMessage(PAVO_CMD_SAVE_UPLOAD_FILE_INFO) {}
    Json::Value fileInfo;
};

} // namespace Pavo
