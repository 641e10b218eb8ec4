#pragma once
// General function module (type 1): session, organisation, configuration,
// rights, users and files.
#include "sdk/Src/IPavoFuncBase.h"
#include "sdk/Src/PavoRecordsConfig.h"
#include "sdk/Src/PavoRecordsUsers.h"
#include "qbx/DJson.h"
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>

namespace Zqo {
class DGroupParser;
}

namespace Pavo {

class IPavoGeneral : public IPavoFuncBase {
public:
    virtual int GeneralJsonTransport(Json::Value& json, int moduleId, int transMode) = 0;
    virtual int PreLogin(const char* address, int port, const char* userName) = 0;
    virtual int Login(const char* address, int port, const char* userName, const char* password, int loginType) = 0;
    virtual int LoginEx(const char* address, int port, const char* userName, const char* password,
                        int* sequenceOut) = 0;
    virtual int LoginWithEncryption(const char* address, int port, const char* userName, const char* password) = 0;
    virtual int Logout() = 0;
    virtual int GetGroup(const char* orgCode, int userParam, int subType) = 0;
    virtual Zqo::DGroupParser* GetOrgParser() = 0;
    virtual Zqo::DGroupParser* GetDeviceListParser() = 0;
    virtual Zqo::DGroupParser* GetDevicesInfoParser() = 0;
    virtual int GetOwnerFile(const char* fileName, int ownerId) = 0;
    virtual int SaveOwnerFile(const char* fileName, const char* content, int length, int fileType, int value1,
                              int value2, const char* remark, int ownerId) = 0;
    virtual int SaveRoutingFile(int routeType, const int32_t* routeParams, const char* content, int length) = 0;
    virtual int GetConfigInfo(int configType) = 0;
    virtual int SetSyncTime(int enable) = 0;
    virtual int SaveOptLog(const char* channelId, int64_t time, int optType, const char* message) = 0;
    virtual int CheckZeroFlag(int a, int b) = 0;
    virtual int GetMenuRight() = 0;
    virtual int GetFunRight(const char* userName, const char* password, int right) = 0;
    virtual int LoadMCaliInfo(const char* fileName) = 0;
    virtual int SaveMCaliInfo(const char* fileName, const char* content, int length) = 0;
    virtual int OperatorFtpFile(const char* localPath, const char* remotePath, const char* ftpUser,
                                const char* ftpPassword, int optType) = 0;
    virtual int GetUserOrgInfo() = 0;
    virtual int ShareVideo(const ShareVideoInfo* items, int count, const int32_t* userIds, int userCount,
                           const char* text) = 0;
    virtual int SaveUploadPictureInfo(UploadPictureInfo info) = 0;
    virtual int AskForUserAuthority() = 0;
    virtual int AskForSystemTime() = 0;
    virtual int ChangeUserPwd(int unitId, const char* oldPassword, const char* newPassword) = 0;
    virtual int UserClientChangePsw(const char* oldPassword, const char* newPassword) = 0;
    virtual int ChangeUserPsw(int unitId, const char* oldPassword, const char* newPassword) = 0;
    virtual int GetSequence() = 0;
    virtual int RequestSleepAlarm() = 0;
    virtual int SaveSleep(int value, int reserved, const char* text1, const char* text2) = 0;
    virtual int GetMemberBelogToLeader() = 0;
    virtual int DirSearch(const char* dirCode) = 0;
    virtual void GetLocalAddress(char* buffer, int length) = 0;
    virtual int GetGroupByType(const char* orgCode, int type, int subType) = 0;
    virtual int GetServerInfo(int serverType) = 0;
    virtual int QueryHDDeviceInfo(const char* deviceId) = 0;
    virtual int QueryHDDeviceStatus(const char* deviceId) = 0;
    virtual int QueryHDPlatformFlow(const char* depCode) = 0;
    virtual int QueryFtpPicById(const char (*channelIds)[64], int count, int64_t beginTime, int64_t endTime) = 0;
    virtual int DeleteFtpPicByPath(const char (*paths)[256], int count) = 0;
    virtual int GetDeviceList(const char* orgCode, int userParam, int subType) = 0;
    virtual int GetDevicesInfo(const char (*deviceIds)[64], int count) = 0;
    virtual int TakeServerListIds(std::list<std::string>& ids) = 0;
    virtual int SetPoliceStatus(std::string receiptAlarmId, int alarmStatus) = 0;
    virtual int GetServerSPMConfig() = 0;
    virtual int SaveUploadFileInfo(const char* jsonText, int reserved) = 0;
    virtual int OperatorRemoteFile(const char* remoteName, const char* localPath) = 0;
    virtual int SyncTimeToCms() = 0;
    virtual int GetFtpAccount(char* name, int nameLen, char* password, int passwordLen) = 0;
    virtual int ReportPeopleNum(const char* source, const char* param1, const char* param2, int64_t value) = 0;
    virtual int GetEmapCarIconType() = 0;
};

} // namespace Pavo
