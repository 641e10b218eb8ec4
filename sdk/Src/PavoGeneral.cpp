#include "sdk/Src/PavoGeneral.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoLoginState.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRet.h"
#include <algorithm>
#include <cstring>

namespace Pavo {

namespace {

// Module of a JSON transport module id (-1: none).
int JsonTarget(int moduleId)
{
    switch (moduleId) {
    case 0: return PAVO_MDL_CALLBACK;
    case 1: return PAVO_MDL_CMS;
    case 2: return PAVO_MDL_PCS;
    case 3:
    case 4:
    case 8: return PAVO_MDL_SERVER_MGR;
    case 5: return PAVO_MDL_TRANSIT;
    case 12: return PAVO_MDL_SCS;
    default: return -1;
    }
}

// Copies length bytes and a terminating zero into data.
void CopyBlock(std::vector<char>& data, const char* content, int length)
{
    data.assign(size_t(length) + 1, '\0');
    if (length > 0)
        std::memcpy(data.data(), content, size_t(length));
}

} // namespace

bool PavoGeneral::CmsLogined() const
{
    return FuncBase::ModuleLogined(m_entity, PAVO_MDL_CMS);
}

int PavoGeneral::GeneralJsonTransport(Json::Value& json, int moduleId, int transMode)
{
    if (json.empty()) {
        QBX_ERROR("sdk", "[PXK] jdata.empty()");
        return -1;
    }
    if (unsigned(moduleId) > 12u || unsigned(transMode) > 2u) {
        QBX_ERROR("sdk", "[PXK] mdltype <= PAVO_MDL_UNKNOW || mdltype >= PAVO_MDL_COUNT");
        return -1;
    }
    PavoFuncRequest req = Request<GeneralJsonTransportMsg>();
    GeneralJsonTransportMsg* r = req.Get<GeneralJsonTransportMsg>();
    if (!r) {
        QBX_ERROR("sdk", "[PXK] msg.GetPointer() == 0 || msg->GetInnerMsg() == 0");
        return -1;
    }
    r->requestJson = json;
    r->moduleId = moduleId;
    r->transMode = transMode;
    if (transMode != 1 && json.isObject())
        json["id"] = 0;
    static const int kOrder[] = {1, 3, 4, 8, 5, 0, 2, 12};
    for (int candidate : kOrder) {
        int target = JsonTarget(candidate);
        if (!m_entity->GetServerModule(target)) {
            QBX_ERROR("sdk", "[PXK] the entity has no module of id %d", candidate);
            continue;
        }
        if (candidate != moduleId)
            continue;
        int sequence = m_entity->GetSequence();
        if (transMode == 0 && json.isObject()) {
            json["id"] = sequence;
            // The serving module parks the request under this id.
            if (r->requestJson.isObject())
                r->requestJson["id"] = sequence;
        }
        req.PostWithSequence(target, sequence);
        return sequence;
    }
    QBX_ERROR("sdk", "[PXK] dst is a invalid module, mdltype = %d", moduleId);
    return -1;
}

int PavoGeneral::SendLogin(int cmd, const char* address, int port, const char* userName, const char* password,
                           int loginType, bool clientModeOnly)
{
    PavoFuncRequest req = Request(cmd);
    LoginMsg* r = req.Get<LoginMsg>();
    if (!r)
        return -1;
    r->nCmd = cmd;
    CopyText(r->serverIp, address);
    r->serverPort = port;
    CopyText(r->userName, userName);
    CopyText(r->password, password);
    r->loginType = loginType;
    return req.Post(PAVO_MDL_CMS, clientModeOnly);
}

int PavoGeneral::PreLogin(const char* address, int port, const char* userName)
{
    if (!address || !userName) {
        QBX_ERROR("sdk", "login param error");
        return -1;
    }
    if (CmsLogined()) {
        QBX_ERROR("sdk", "login error, already logined");
        return -1;
    }
    return SendLogin(PAVO_CMD_PRE_LOGIN, address, port, userName, nullptr, 1, true);
}

int PavoGeneral::Login(const char* address, int port, const char* userName, const char* password, int loginType)
{
    if (!address || !userName || !password) {
        QBX_INFO("sdk", "[PXK] login param error");
        return -1;
    }
    if (!CmsLogined())
        return SendLogin(PAVO_CMD_LOGIN, address, port, userName, password, loginType, false);
    QBX_INFO("sdk", "[PXK] login error, already logined");
    PavoFuncRequest req = Request(PAVO_CMD_LOGIN);
    LoginMsg* r = req.Get<LoginMsg>();
    if (!r)
        return -1;
    CopyText(r->serverIp, address);
    r->serverPort = port;
    CopyText(r->userName, userName);
    r->loginType = loginType;
    req.Answer(PAVO_RET_ALREADY_LOGIN);
    return -1;
}

int PavoGeneral::LoginEx(const char* address, int port, const char* userName, const char* password, int* sequenceOut)
{
    if (!address || !userName || !password || !sequenceOut) {
        QBX_ERROR("sdk", "login param error");
        return -1;
    }
    if (CmsLogined()) {
        QBX_ERROR("sdk", "login error, already logined");
        return PAVO_RET_ALREADY_LOGIN;
    }
    int sequence = SendLogin(PAVO_CMD_LOGIN, address, port, userName, password, 1, false);
    if (sequence < 0)
        return -1;
    *sequenceOut = sequence;
    return 0;
}

int PavoGeneral::LoginWithEncryption(const char* address, int port, const char* userName, const char* password)
{
    if (!address || !userName || !password) {
        QBX_ERROR("sdk", "login param error");
        return -1;
    }
    if (CmsLogined()) {
        QBX_ERROR("sdk", "login error, already logined");
        return -1;
    }
    return SendLogin(PAVO_CMD_LOGIN_WITH_ENCRYPTION, address, port, userName, password, 1, true);
}

int PavoGeneral::Logout()
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<LogoutMsg>();
    if (!req.Get<LogoutMsg>())
        return -1;
    if (CmsLogined())
        return req.Post(PAVO_MDL_CMS);
    QBX_INFO("sdk", "[PXK] loginout error, has no loginer");
    req.Answer(PAVO_RET_ALREADY_LOGOUT);
    return -1;
}

template <class T>
int PavoGeneral::SendGroup(int cmd, const char* orgCode, int userParam, int subType, bool clientModeOnly)
{
    PavoFuncRequest req = Request(cmd);
    T* r = req.Get<T>();
    if (!r)
        return -1;
    CopyText(r->orgCode, orgCode);
    r->userParam = userParam;
    r->subType = subType;
    return req.Post(PAVO_MDL_CMS, clientModeOnly);
}

int PavoGeneral::GetGroup(const char* orgCode, int userParam, int subType)
{
    if (!orgCode || GateClosed())
        return -1;
    return SendGroup<GetGroupMsg>(PAVO_CMD_GET_GROUP, orgCode, userParam, subType, false);
}

Zqo::DGroupParser* PavoGeneral::GetOrgParser()
{
    return m_entity->GetGroupParser(2);
}
Zqo::DGroupParser* PavoGeneral::GetDeviceListParser()
{
    return m_entity->GetGroupParser(3);
}
Zqo::DGroupParser* PavoGeneral::GetDevicesInfoParser()
{
    return m_entity->GetGroupParser(4);
}

int PavoGeneral::GetOwnerFile(const char* fileName, int ownerId)
{
    if (!fileName || GateClosed())
        return -1;
    PavoFuncRequest req = Request<GetOwnerFileMsg>();
    GetOwnerFileMsg* r = req.Get<GetOwnerFileMsg>();
    if (!r)
        return -1;
    CopyText(r->fileName, fileName);
    r->ownerId = ownerId;
    return req.Post(PAVO_MDL_CMS);
}

int PavoGeneral::SaveOwnerFile(const char* fileName, const char* content, int length, int fileType, int value1,
                               int value2, const char* remark, int ownerId)
{
    if (!fileName || GateClosed())
        return -1;
    if (length < 0 || (length > 0 && !content))
        return -1;
    return PostRecord<SaveOwnerFileMsg>(PAVO_MDL_CMS, [&](SaveOwnerFileMsg& r) {
        CopyText(r.fileName, fileName);
        CopyBlock(r.data, content, length);
        r.dataLen = length;
        r.fileType = fileType;
        r.fileParam1 = value1;
        r.fileParam2 = value2;
        CopyText(r.fileRemark, remark);
        r.ownerId = ownerId;
    });
}

int PavoGeneral::SaveRoutingFile(int routeType, const int32_t* routeParams, const char* content, int length)
{
    if (GateClosed() || length < 0 || (length > 0 && !content))
        return -1;
    PavoFuncRequest req = Request<SaveRoutingFileMsg>();
    SaveRoutingFileMsg* r = req.Get<SaveRoutingFileMsg>();
    if (!r)
        return -1;
    r->routeType = routeType;
    if (routeParams)
        std::copy(routeParams, routeParams + 7, r->routeParams);
    CopyBlock(r->data, content, length);
    r->dataLen = length;
    return req.Post(PAVO_MDL_CMS, true);
}

int PavoGeneral::GetConfigInfo(int configType)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<GetConfigInfoMsg>();
    GetConfigInfoMsg* r = req.Get<GetConfigInfoMsg>();
    if (!r)
        return -1;
    r->configType = configType;
    return req.Post(PAVO_MDL_CMS);
}

int PavoGeneral::SetSyncTime(int enable)
{
    PavoFuncRequest req = Request<SetSyncTimeMsg>();
    SetSyncTimeMsg* r = req.Get<SetSyncTimeMsg>();
    if (!r)
        return -1;
    r->syncEnable = uint8_t(enable);
    return req.Post(PAVO_MDL_CMS);
}

int PavoGeneral::SaveOptLog(const char* channelId, int64_t time, int optType, const char* message)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<SaveOptLogMsg>();
    SaveOptLogMsg* r = req.Get<SaveOptLogMsg>();
    if (!r)
        return -1;
    CopyText(r->channelId, channelId);
    r->optTime = time;
    r->optType = optType;
    CopyText(r->optMsg, message);
    return req.Post(PAVO_MDL_CMS);
}

int PavoGeneral::CheckZeroFlag(int a, int)
{
    return a == 0 ? 0 : -1;
}

int PavoGeneral::GetMenuRight()
{
    return PostPlain<GetMenuRightMsg>(PAVO_CMD_GET_MENU_RIGHT, PAVO_MDL_CMS, true, false);
}

int PavoGeneral::GetFunRight(const char* userName, const char* password, int right)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<GetFunRightMsg>();
    GetFunRightMsg* r = req.Get<GetFunRightMsg>();
    if (!r)
        return -1;
    CopyText(r->userName, userName);
    CopyText(r->password, password);
    r->right = right;
    return req.Post(PAVO_MDL_CMS);
}

int PavoGeneral::LoadMCaliInfo(const char* fileName)
{
    if (!fileName || GateClosed())
        return -1;
    PavoFuncRequest req = Request<LoadMCaliInfoMsg>();
    LoadMCaliInfoMsg* r = req.Get<LoadMCaliInfoMsg>();
    if (!r)
        return -1;
    CopyText(r->fileName, fileName);
    return req.Post(PAVO_MDL_CMS);
}

int PavoGeneral::SaveMCaliInfo(const char* fileName, const char* content, int length)
{
    if (!fileName || !content || length <= 0 || GateClosed())
        return -1;
    PavoFuncRequest req = Request<SaveMCaliInfoMsg>();
    SaveMCaliInfoMsg* r = req.Get<SaveMCaliInfoMsg>();
    if (!r)
        return -1;
    CopyText(r->fileName, fileName);
    CopyBlock(r->data, content, length);
    r->dataLen = length;
    return req.Post(PAVO_MDL_CMS);
}

int PavoGeneral::OperatorFtpFile(const char* localPath, const char* remotePath, const char* ftpUser,
                                 const char* ftpPassword, int optType)
{
    if (!localPath || !remotePath || !ftpUser || !ftpPassword)
        return -1;
    PavoFuncRequest req = Request<OperatorFtpFileMsg>();
    OperatorFtpFileMsg* r = req.Get<OperatorFtpFileMsg>();
    if (!r)
        return -1;
    CopyText(r->localPath, localPath);
    CopyText(r->remotePath, remotePath);
    CopyText(r->ftpUser, ftpUser);
    CopyText(r->ftpPassword, ftpPassword);
    r->optType = optType;
    return req.Post(PAVO_MDL_FTP);
}

int PavoGeneral::GetUserOrgInfo()
{
    return PostPlain<UserOrgInfoMsg>(PAVO_CMD_USER_ORG_INFO, PAVO_MDL_CMS, true, false);
}

int PavoGeneral::ShareVideo(const ShareVideoInfo* items, int count, const int32_t* userIds, int userCount,
                            const char* text)
{
    if (GateClosed() || count < 0 || userCount < 0 || (count > 0 && !items) || (userCount > 0 && !userIds))
        return -1;
    PavoFuncRequest req = Request<ShareVideoMsg>();
    ShareVideoMsg* r = req.Get<ShareVideoMsg>();
    if (!r)
        return -1;
    r->shareItems.resize(size_t(count));
    for (int i = 0; i < count; ++i) {
        ShareVideoInfo& to = r->shareItems[size_t(i)];
        to = items[i];
        qbx::DStr::strncpy_x(to.channelId, sizeof to.channelId, items[i].channelId, sizeof items[i].channelId);
    }
    r->shareCount = count;
    r->targetUserIds.assign(userIds, userIds + userCount);
    r->targetCount = userCount;
    CopyText(r->shareText, text);
    return req.Post(PAVO_MDL_CMS);
}

int PavoGeneral::SaveUploadPictureInfo(UploadPictureInfo info)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<SaveUploadPictureInfoMsg>();
    SaveUploadPictureInfoMsg* r = req.Get<SaveUploadPictureInfoMsg>();
    if (!r)
        return -1;
    static_cast<UploadPictureInfo&>(*r) = info;
    // The address travels with at most 255 characters.
    memset(r->picUrl, 0, sizeof r->picUrl);
    qbx::DStr::strncpy_x(r->picUrl, 256, info.picUrl, sizeof info.picUrl);
    return req.Post(PAVO_MDL_CMS);
}

int PavoGeneral::AskForUserAuthority()
{
    return PostPlain<AskForUserAuthorityMsg>(PAVO_CMD_ASK_FOR_USER_AUTHORITY, PAVO_MDL_CMS, false, false);
}

int PavoGeneral::AskForSystemTime()
{
    return PostPlain<AskForSystemTimeMsg>(PAVO_CMD_ASK_FOR_SYSTEM_TIME, PAVO_MDL_CMS, false, false);
}

int PavoGeneral::ChangeUserPwd(int unitId, const char* oldPassword, const char* newPassword)
{
    PavoFuncRequest req = Request<ChangeUserPwdMsg>();
    ChangeUserPwdMsg* r = req.Get<ChangeUserPwdMsg>();
    if (!r)
        return -1;
    r->unitId = unitId;
    CopyText(r->oldPassword, oldPassword);
    CopyText(r->newPassword, newPassword);
    return req.Post(PAVO_MDL_CMS, true);
}

int PavoGeneral::UserClientChangePsw(const char* oldPassword, const char* newPassword)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<UserClientChangePswMsg>();
    UserClientChangePswMsg* r = req.Get<UserClientChangePswMsg>();
    if (!r)
        return -1;
    CopyText(r->oldPassword, oldPassword);
    CopyText(r->newPassword, newPassword);
    return req.Post(PAVO_MDL_CMS);
}

int PavoGeneral::ChangeUserPsw(int unitId, const char* oldPassword, const char* newPassword)
{
    PavoFuncRequest req = Request<ChangeUserPswMsg>();
    ChangeUserPswMsg* r = req.Get<ChangeUserPswMsg>();
    if (!r)
        return -1;
    r->unitId = unitId;
    CopyText(r->oldPassword, oldPassword);
    CopyText(r->newPassword, newPassword);
    return req.Post(PAVO_MDL_CMS);
}

int PavoGeneral::GetSequence()
{
    return m_entity->GetSequence();
}

int PavoGeneral::RequestSleepAlarm()
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<SleepMsg>();
    SleepMsg* r = req.Get<SleepMsg>();
    if (!r)
        return -1;
    r->iParam1 = 0;
    r->iParam2 = 0;
    CopyText(r->strMsg1, "RequestSleepArlarm");
    CopyText(r->strMsg2, "RequestSleepArlarm");
    return req.Post(PAVO_MDL_CMS);
}

int PavoGeneral::SaveSleep(int value, int, const char* text1, const char* text2)
{
    if (!text1 || !text2 || GateClosed())
        return -1;
    PavoFuncRequest req = Request<SaveSleepMsg>();
    SaveSleepMsg* r = req.Get<SaveSleepMsg>();
    if (!r)
        return -1;
    r->iParam1 = value;
    CopyText(r->strMsg1, text1);
    CopyText(r->strMsg2, text2);
    return req.Post(PAVO_MDL_CMS);
}

int PavoGeneral::GetMemberBelogToLeader()
{
    return PostPlain<GetMemberBelogToLeaderMsg>(PAVO_CMD_GET_MEMBER_BELOG_TO_LEADER, PAVO_MDL_CMS, true, false);
}

int PavoGeneral::DirSearch(const char* dirCode)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<DirSearchMsg>();
    DirSearchMsg* r = req.Get<DirSearchMsg>();
    if (!r)
        return -1;
    CopyText(r->dirCode, dirCode);
    return req.Post(PAVO_MDL_CMS);
}

void PavoGeneral::GetLocalAddress(char* buffer, int length)
{
    if (!buffer || length <= 0)
        return;
    buffer[0] = '\0';
    const IPavoCmsSession* session = dynamic_cast<const IPavoCmsSession*>(m_entity->GetServerModule(PAVO_MDL_CMS));
    if (session)
        session->GetLocalAddress(buffer, size_t(length));
}

int PavoGeneral::GetGroupByType(const char* orgCode, int type, int subType)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<GetGroupByTypeMsg>();
    GetGroupByTypeMsg* r = req.Get<GetGroupByTypeMsg>();
    if (!r)
        return -1;
    CopyText(r->orgCode, orgCode);
    r->type = type;
    r->subType = subType;
    return req.Post(PAVO_MDL_CMS);
}

int PavoGeneral::GetServerInfo(int serverType)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<GetServerInfoMsg>();
    GetServerInfoMsg* r = req.Get<GetServerInfoMsg>();
    if (!r)
        return -1;
    r->serverType = serverType;
    return req.Post(PAVO_MDL_CMS, true);
}

template <class T>
int PavoGeneral::SendHDDevice(int cmd, const char* deviceId)
{
    if (!deviceId)
        return -1;
    return PostWith<T>(
        cmd, PAVO_MDL_SERVER_MGR, [&](T& r) { CopyText(r.deviceId, deviceId); }, true);
}

int PavoGeneral::QueryHDDeviceInfo(const char* deviceId)
{
    return SendHDDevice<HDDevInfoMsg>(PAVO_CMD_HD_DEV_INFO, deviceId);
}

int PavoGeneral::QueryHDDeviceStatus(const char* deviceId)
{
    return SendHDDevice<HDDevStatusMsg>(PAVO_CMD_HD_DEV_STATUS, deviceId);
}

int PavoGeneral::QueryHDPlatformFlow(const char* depCode)
{
    if (!depCode || GateClosed())
        return -1;
    PavoFuncRequest req = Request<HDPlatformFlowMsg>();
    HDPlatformFlowMsg* r = req.Get<HDPlatformFlowMsg>();
    if (!r)
        return -1;
    CopyText(r->orgCode, depCode);
    return req.Post(PAVO_MDL_CMS, true);
}

int PavoGeneral::QueryFtpPicById(const char (*channelIds)[64], int count, int64_t beginTime, int64_t endTime)
{
    if (count < 0 || count > 32 || (count > 0 && !channelIds))
        return -1;
    PavoFuncRequest req = Request<QueryRequFtpPicMsg>();
    QueryRequFtpPicMsg* r = req.Get<QueryRequFtpPicMsg>();
    if (!r)
        return -1;
    r->queryKind = 0;
    for (int i = 0; i < count; ++i)
        std::memcpy(r->channelIds[i], channelIds[i], 64);
    r->itemCount = count;
    r->queryParam1 = int32_t(uint64_t(beginTime) & 0xFFFFFFFFu);
    r->queryParam2 = int32_t(uint64_t(beginTime) >> 32);
    r->queryParam3 = int32_t(uint64_t(endTime) & 0xFFFFFFFFu);
    r->queryParam4 = int32_t(uint64_t(endTime) >> 32);
    return req.Post(PAVO_MDL_CMS);
}

int PavoGeneral::DeleteFtpPicByPath(const char (*paths)[256], int count)
{
    if (count < 0 || (count > 0 && !paths))
        return -1;
    PavoFuncRequest req = Request<QueryRequFtpPicMsg>();
    QueryRequFtpPicMsg* r = req.Get<QueryRequFtpPicMsg>();
    if (!r)
        return -1;
    r->queryKind = 1;
    int n = std::min(count, 256);
    for (int i = 0; i < n; ++i)
        std::memcpy(r->picPaths[i], paths[i], 256);
    r->itemCount = n;
    return req.Post(PAVO_MDL_CMS);
}

int PavoGeneral::GetDeviceList(const char* orgCode, int userParam, int subType)
{
    if (GateClosed())
        return -1;
    return SendGroup<GetDeviceListMsg>(PAVO_CMD_GET_DEVICE_LIST, orgCode, userParam, subType, true);
}

int PavoGeneral::GetDevicesInfo(const char (*deviceIds)[64], int count)
{
    if (GateClosed() || count < 0 || (count > 0 && !deviceIds))
        return -1;
    PavoFuncRequest req = Request<GetDevicesInfoMsg>();
    GetDevicesInfoMsg* r = req.Get<GetDevicesInfoMsg>();
    if (!r)
        return -1;
    r->deviceIds.resize(size_t(count));
    for (int i = 0; i < count; ++i)
        qbx::DStr::strncpy_x(r->deviceIds[size_t(i)].data(), 64, deviceIds[i], 64);
    r->deviceCount = count;
    return req.Post(PAVO_MDL_CMS, true);
}

int PavoGeneral::TakeServerListIds(std::list<std::string>& ids)
{
    if (GateClosed())
        return -1;
    IPavoCmsSession* session = dynamic_cast<IPavoCmsSession*>(m_entity->GetServerModule(PAVO_MDL_CMS));
    if (session)
        session->TakeServerListIds(ids);
    return 0;
}

int PavoGeneral::SetPoliceStatus(std::string receiptAlarmId, int alarmStatus)
{
    PavoFuncRequest req = Request<SetPoliceStatusMsg>();
    SetPoliceStatusMsg* r = req.Get<SetPoliceStatusMsg>();
    if (!r)
        return -1;
    r->receiptAlarmId = std::move(receiptAlarmId);
    r->alarmStatus = alarmStatus;
    return req.Post(PAVO_MDL_CMS);
}

int PavoGeneral::GetServerSPMConfig()
{
    return PostPlain<GetServerSPMConfigMsg>(PAVO_CMD_GET_SERVER_SPM_CONFIG, PAVO_MDL_CMS, true, true);
}

int PavoGeneral::SaveUploadFileInfo(const char* jsonText, int)
{
    if (!jsonText)
        return -1;
    Json::Value value;
    Json::CharReaderBuilder builder;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    size_t len = std::strlen(jsonText);
    if (!reader->parse(jsonText, jsonText + len, &value, &errors))
        return -1;
    PavoFuncRequest req = Request<SaveUploadFileInfoMsg>();
    SaveUploadFileInfoMsg* r = req.Get<SaveUploadFileInfoMsg>();
    if (!r)
        return -1;
    r->fileInfo = value;
    return req.Post(PAVO_MDL_CMS);
}

int PavoGeneral::OperatorRemoteFile(const char* remoteName, const char* localPath)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<OperatorRemoteFileMsg>();
    OperatorRemoteFileMsg* r = req.Get<OperatorRemoteFileMsg>();
    if (!r)
        return -1;
    CopyText(r->remoteName, remoteName);
    CopyText(r->localPath, localPath);
    return req.Post(PAVO_MDL_FTP);
}

int PavoGeneral::SyncTimeToCms()
{
    return PostPlain<SyncTimeToCmsMsg>(PAVO_CMD_SYNC_TIME_TO_CMS, PAVO_MDL_CMS, true, false);
}

int PavoGeneral::GetFtpAccount(char* name, int nameLen, char* password, int passwordLen)
{
    if (name && nameLen > 0)
        name[0] = '\0';
    if (password && passwordLen > 0)
        password[0] = '\0';
    const IPavoFtpAccount* ftp = dynamic_cast<const IPavoFtpAccount*>(m_entity->GetServerModule(PAVO_MDL_FTP));
    if (ftp && name && nameLen > 0 && password && passwordLen > 0)
        ftp->GetFtpAccount(name, size_t(nameLen), password, size_t(passwordLen));
    return 0;
}

int PavoGeneral::ReportPeopleNum(const char* source, const char* param1, const char* param2, int64_t value)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<ReportPeopleNumMsg>();
    ReportPeopleNumMsg* r = req.Get<ReportPeopleNumMsg>();
    if (!r)
        return -1;
    CopyText(r->sourceText, source);
    CopyText(r->param1Text, param1);
    CopyText(r->param2Text, param2);
    r->countValue = value;
    return req.Post(PAVO_MDL_CMS, true);
}

int PavoGeneral::GetEmapCarIconType()
{
    return PostPlain<GetEmapCarIconTypeMSg>(PAVO_CMD_GET_EMAP_CAR_ICON_TYPE, PAVO_MDL_CMS, true, true);
}

} // namespace Pavo
