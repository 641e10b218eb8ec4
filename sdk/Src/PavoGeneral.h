#pragma once
#include "sdk/Src/IPavoGeneral.h"
#include "sdk/Src/PavoFuncBase.h"

namespace Pavo {

class PavoGeneral : public PavoFuncBaseImp<IPavoGeneral> {
public:
    explicit PavoGeneral(PavoEntityImpl* entity) : PavoFuncBaseImp<IPavoGeneral>(entity) {}
    int GetModuleType() override { return PAVO_FUNC_GENERAL; }

    int GeneralJsonTransport(Json::Value& json, int moduleId, int transMode) override;
    int PreLogin(const char* address, int port, const char* userName) override;
    int Login(const char* address, int port, const char* userName, const char* password, int loginType) override;
    int LoginEx(const char* address, int port, const char* userName, const char* password, int* sequenceOut) override;
    int LoginWithEncryption(const char* address, int port, const char* userName, const char* password) override;
    int Logout() override;
    int GetGroup(const char* orgCode, int userParam, int subType) override;
    Zqo::DGroupParser* GetOrgParser() override;
    Zqo::DGroupParser* GetDeviceListParser() override;
    Zqo::DGroupParser* GetDevicesInfoParser() override;
    int GetOwnerFile(const char* fileName, int ownerId) override;
    int SaveOwnerFile(const char* fileName, const char* content, int length, int fileType, int value1, int value2,
                      const char* remark, int ownerId) override;
    int SaveRoutingFile(int routeType, const int32_t* routeParams, const char* content, int length) override;
    int GetConfigInfo(int configType) override;
    int SetSyncTime(int enable) override;
    int SaveOptLog(const char* channelId, int64_t time, int optType, const char* message) override;
    int CheckZeroFlag(int a, int b) override;
    int GetMenuRight() override;
    int GetFunRight(const char* userName, const char* password, int right) override;
    int LoadMCaliInfo(const char* fileName) override;
    int SaveMCaliInfo(const char* fileName, const char* content, int length) override;
    int OperatorFtpFile(const char* localPath, const char* remotePath, const char* ftpUser, const char* ftpPassword,
                        int optType) override;
    int GetUserOrgInfo() override;
    int ShareVideo(const ShareVideoInfo* items, int count, const int32_t* userIds, int userCount,
                   const char* text) override;
    int SaveUploadPictureInfo(UploadPictureInfo info) override;
    int AskForUserAuthority() override;
    int AskForSystemTime() override;
    int ChangeUserPwd(int unitId, const char* oldPassword, const char* newPassword) override;
    int UserClientChangePsw(const char* oldPassword, const char* newPassword) override;
    int ChangeUserPsw(int unitId, const char* oldPassword, const char* newPassword) override;
    int GetSequence() override;
    int RequestSleepAlarm() override;
    int SaveSleep(int value, int reserved, const char* text1, const char* text2) override;
    int GetMemberBelogToLeader() override;
    int DirSearch(const char* dirCode) override;
    void GetLocalAddress(char* buffer, int length) override;
    int GetGroupByType(const char* orgCode, int type, int subType) override;
    int GetServerInfo(int serverType) override;
    int QueryHDDeviceInfo(const char* deviceId) override;
    int QueryHDDeviceStatus(const char* deviceId) override;
    int QueryHDPlatformFlow(const char* depCode) override;
    int QueryFtpPicById(const char (*channelIds)[64], int count, int64_t beginTime, int64_t endTime) override;
    int DeleteFtpPicByPath(const char (*paths)[256], int count) override;
    int GetDeviceList(const char* orgCode, int userParam, int subType) override;
    int GetDevicesInfo(const char (*deviceIds)[64], int count) override;
    int TakeServerListIds(std::list<std::string>& ids) override;
    int SetPoliceStatus(std::string receiptAlarmId, int alarmStatus) override;
    int GetServerSPMConfig() override;
    int SaveUploadFileInfo(const char* jsonText, int reserved) override;
    int OperatorRemoteFile(const char* remoteName, const char* localPath) override;
    int SyncTimeToCms() override;
    int GetFtpAccount(char* name, int nameLen, char* password, int passwordLen) override;
    int ReportPeopleNum(const char* source, const char* param1, const char* param2, int64_t value) override;
    int GetEmapCarIconType() override;

private:
    bool CmsLogined() const;
    int SendLogin(int cmd, const char* address, int port, const char* userName, const char* password, int loginType,
                  bool clientModeOnly);
    template <class T>
    int SendGroup(int cmd, const char* orgCode, int userParam, int subType, bool clientModeOnly);
    // Information or status query of a device to the server manager.
    template <class T>
    int SendHDDevice(int cmd, const char* deviceId);
};

} // namespace Pavo
