// General requests of the central server client: the owner's files, the
// electronic-map address, the user's organisation file, password changes,
// sleep periods, the patrol routing file and the FTP targets of the picture
// types.
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/CmsDigest.h"
#include "sdk/Module/CmsSizedBody.h"
#include "protocol/messages/CFLCUChangePassword.h"
#include "protocol/messages/CFLCUGetEmapInfo.h"
#include "protocol/messages/CFLCUGeneralMessage.h"
#include "protocol/messages/CFLCUGetFile.h"
#include "protocol/messages/CFLCULoadData.h"
#include "protocol/messages/CFLCUPatrolTask.h"
#include "protocol/messages/CFLCUQueryFTPConfig.h"
#include "protocol/messages/CFLCUSaveData.h"
#include "protocol/messages/CuLoginDigest.h"
#include "qbx/DNetUtil.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecordsConfig.h"
#include "sdk/Src/PavoRecordsGeneral.h"
#include "sdk/Src/PavoRecordsInternal.h"
#include "sdk/Src/PavoRecordsUsers.h"
#include "sdk/Src/PavoRet.h"
#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace Pavo {

namespace {

const int kEmapProbeMs = 3000;

std::string TextOf(const char* text, size_t width)
{
    return std::string(text, strnlen(text, width));
}

std::string Trim(const std::string& s)
{
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return std::string();
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

std::vector<std::string> Split(const std::string& text, char sep)
{
    std::vector<std::string> parts;
    size_t pos = 0;
    while (true) {
        size_t at = text.find(sep, pos);
        parts.push_back(text.substr(pos, at == std::string::npos ? std::string::npos : at - pos));
        if (at == std::string::npos)
            return parts;
        pos = at + 1;
    }
}

uint32_t OwnerOf(CMSClientMdl& m, int32_t ownerId)
{
    return ownerId < 0 ? m.GetUserId() : uint32_t(ownerId);
}

// A received body as a zero-terminated buffer and its length plus one.
void KeepFile(const char* data, size_t length, std::vector<char>& buffer, int32_t& size)
{
    buffer.assign(data, data + length);
    buffer.push_back('\0');
    size = int32_t(length + 1);
}

int HandleGetOwnerFile(CMSClientMdl& m, PavoMessage* msg)
{
    GetOwnerFileMsg* record = dynamic_cast<GetOwnerFileMsg*>(msg->GetInnerMsg());
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCULoadDataRequest* req = new (std::nothrow) CFLCULoadDataRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->clientid = OwnerOf(m, record->ownerId);
    qbx::DStr::strcpy_x(req->filename, sizeof req->filename, TextOf(record->fileName, sizeof record->fileName).c_str());
    return m.SendRequest(req, msg, m.NewSequence());
}

int OnLoadDataAnswer(CMSClientMdl&, CFLMessage* answer, const char* body, int length, PavoMessage* parked)
{
    GetOwnerFileMsg* record = dynamic_cast<GetOwnerFileMsg*>(parked->GetInnerMsg());
    CFLCULoadDataResponse* load = dynamic_cast<CFLCULoadDataResponse*>(answer);
    if (!CmsHasSizePair(body, length)) {
        QBX_ERROR("sdk", "[PXK] CMSClientMdl: the stored file answer holds no file");
        parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
        return 0;
    }
    if (!record || !load || load->parseBody(body, uint32_t(length)) != 0) {
        parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
        return 0;
    }
    const char* xml = load->getXml();
    KeepFile(xml ? xml : "", xml ? load->getSize() : 0, record->data, record->dataLen);
    parked->Reply(0);
    return 0;
}

int HandleSaveOwnerFile(CMSClientMdl& m, PavoMessage* msg)
{
    SaveOwnerFileMsg* record = dynamic_cast<SaveOwnerFileMsg*>(msg->GetInnerMsg());
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUSaveDataRequest* req = new (std::nothrow) CFLCUSaveDataRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->clientid = OwnerOf(m, record->ownerId);
    qbx::DStr::strcpy_x(req->filename, sizeof req->filename, TextOf(record->fileName, sizeof record->fileName).c_str());
    req->type = uint32_t(record->fileType);
    req->tvwallId = uint32_t(record->fileParam1);
    req->taskId = uint32_t(record->fileParam2);
    qbx::DStr::strcpy_x(req->desc, sizeof req->desc, TextOf(record->fileRemark, sizeof record->fileRemark).c_str());
    // Never more than the record holds.
    size_t length = std::min(record->data.size(), size_t(std::max(record->dataLen, 0)));
    length = strnlen(record->data.data(), length);
    req->setData(record->data.data(), uint32_t(length));
    if (req->buildBody() != 0) {
        delete req;
        return PAVO_RET_SERIALIZE_PDU_FAILED;
    }
    return m.SendRequest(req, msg, m.NewSequence(), false, req->getBody(), int(req->getBodyLength()));
}

int HandleGetConfigInfo(CMSClientMdl& m, PavoMessage* msg)
{
    GetConfigInfoMsg* record = dynamic_cast<GetConfigInfoMsg*>(msg->GetInnerMsg());
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    if (record->configType != 0)
        return PAVO_RET_INVALID_CONFIGTYPE;
    CFLCUGetEmapInfoRequest* req = new (std::nothrow) CFLCUGetEmapInfoRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    return m.SendRequest(req, msg, m.NewSequence());
}

// The candidates of "addr" (address:port|...) or of "ip" with "port"; the
// first one that accepts a TCP connection gives the e-map address.
int OnEmapAnswer(CMSClientMdl& m, CFLMessage* answer, const char*, int, PavoMessage* parked)
{
    GetConfigInfoMsg* record = dynamic_cast<GetConfigInfoMsg*>(parked->GetInnerMsg());
    CFLCUGetEmapInfoResponse* emap = dynamic_cast<CFLCUGetEmapInfoResponse*>(answer);
    if (!record || !emap) {
        parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
        return 0;
    }
    std::vector<qbx::RemoteAddrStat> candidates;
    auto add = [&](const std::string& ip, int port) {
        qbx::RemoteAddrStat c{};
        qbx::DStr::strcpy_x(c.szIp, sizeof c.szIp, ip.c_str());
        c.nPort = port;
        candidates.push_back(c);
    };
    if (!emap->addr.empty()) {
        for (const std::string& entry : Split(emap->addr, '|')) {
            size_t colon = entry.find(':');
            std::string ip = Trim(entry.substr(0, colon));
            std::string port = colon == std::string::npos ? std::string() : Trim(entry.substr(colon + 1));
            add(ip.empty() ? m.GetServerIp() : ip, port.empty() ? 80 : atoi(port.c_str()));
        }
    } else {
        std::string ips = TextOf(emap->ip, sizeof emap->ip);
        if (ips.empty()) {
            parked->Reply(PAVO_RET_SENDDATA_FAILED);
            return 0;
        }
        for (const std::string& ip : Split(ips, '|'))
            add(ip.substr(0, 32), emap->port);
    }
    qbx::DNetUtil::CheckTcpConnect(candidates.data(), int(candidates.size()), kEmapProbeMs, 0);
    std::string address = m.GetServerIp();
    int port = emap->port;
    for (const qbx::RemoteAddrStat& c : candidates) {
        if (c.bReachable) {
            address = c.szIp;
            port = c.nPort;
            break;
        }
    }
    qbx::DStr::strcpy_x(record->configAddr, sizeof record->configAddr, address.c_str());
    record->configPort = port;
    parked->Reply(0);
    return 0;
}

int HandleUserOrgInfo(CMSClientMdl& m, PavoMessage* msg)
{
    if (!dynamic_cast<UserOrgInfoMsg*>(msg->GetInnerMsg()))
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUGetFileRequest* req = new (std::nothrow) CFLCUGetFileRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->type = 101;
    return m.SendRequest(req, msg, m.NewSequence());
}

// Commands 32 (digests after a digest login, addressed) and 58 (as given, unaddressed).
int HandleChangePassword(CMSClientMdl& m, PavoMessage* msg)
{
    PavoCBMessage* record = msg->GetInnerMsg();
    PasswordChangeFields* fields = dynamic_cast<ChangeUserPswMsg*>(record);
    bool byUser = fields != nullptr;
    if (!fields)
        fields = dynamic_cast<ChangeUserPwdMsg*>(record);
    if (!fields)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUChangePasswordRequest* req = new (std::nothrow) CFLCUChangePasswordRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->unitId = uint32_t(fields->unitId);
    std::string oldPassword = TextOf(fields->oldPassword, sizeof fields->oldPassword);
    std::string newPassword = TextOf(fields->newPassword, sizeof fields->newPassword);
    if (byUser && m.IsEncryptedLogin()) {
        std::string realm = m.GetRealm().empty() ? std::string(kCuDefaultRealm) : m.GetRealm();
        char digest[33];
        DigestHex3(m.GetUserName().c_str(), realm.c_str(), oldPassword.c_str(), digest);
        oldPassword = digest;
        DigestHex3(m.GetUserName().c_str(), realm.c_str(), newPassword.c_str(), digest);
        newPassword = digest;
    }
    qbx::DStr::strcpy_x(req->oldpassword, sizeof req->oldpassword, oldPassword.c_str());
    qbx::DStr::strcpy_x(req->newpassword, sizeof req->newpassword, newPassword.c_str());
    return m.SendRequest(req, msg, m.NewSequence(), !byUser);
}

// The next re-login uses the new password.
int OnChangePasswordAnswer(CMSClientMdl& m, CFLMessage*, const char*, int, PavoMessage* parked)
{
    if (PasswordChangeFields* fields = dynamic_cast<PasswordChangeFields*>(parked->GetInnerMsg()))
        m.SetPassword(TextOf(fields->newPassword, sizeof fields->newPassword));
    parked->Reply(0);
    return 0;
}

// Commands 38 (read, "_subType" 1) and 39 (save, "_subType" 2).
int HandleSleep(CMSClientMdl& m, PavoMessage* msg)
{
    PavoCBMessage* record = msg->GetInnerMsg();
    SleepFields* fields = dynamic_cast<SleepMsg*>(record);
    int subType = 1;
    if (!fields) {
        fields = dynamic_cast<SaveSleepMsg*>(record);
        subType = 2;
    }
    if (!fields)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUGeneralMessageRequest* req = new (std::nothrow) CFLCUGeneralMessageRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->_iParam1 = uint32_t(fields->iParam1);
    req->_iParam2 = uint32_t(fields->iParam2);
    qbx::DStr::strcpy_x(req->_strMsg1, sizeof req->_strMsg1, TextOf(fields->strMsg1, sizeof fields->strMsg1).c_str());
    qbx::DStr::strcpy_x(req->_strMsg2, sizeof req->_strMsg2, TextOf(fields->strMsg2, sizeof fields->strMsg2).c_str());
    req->_subType = uint32_t(subType);
    return m.SendRequest(req, msg, m.NewSequence());
}

int HandleSaveRoutingFile(CMSClientMdl& m, PavoMessage* msg)
{
    SaveRoutingFileMsg* record = dynamic_cast<SaveRoutingFileMsg*>(msg->GetInnerMsg());
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUPatrolTaskRequest* req = new (std::nothrow) CFLCUPatrolTaskRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->type = record->routeType;
    std::copy(record->routeParams, record->routeParams + 7, req->params);
    size_t length = std::min(record->data.size(), size_t(std::max(record->dataLen, 0)));
    req->data.assign(record->data.data(), length);
    std::string body = req->buildBody();
    req->http().setContentTypeCode(HTTP_CT_OCTET_STREAM);
    return m.SendRequest(req, msg, m.NewSequence(), false, body.data(), int(body.size()));
}

// Notice 5111: ask for the FTP target of one picture type.
int OnFtpNotice(CMSClientMdl& m, PavoMessage* msg)
{
    FtpServerInfoMsg* record = dynamic_cast<FtpServerInfoMsg*>(msg->GetInnerMsg());
    if (!record)
        return 0;
    CFLCUQueryFTPConfigRequest* req = new (std::nothrow) CFLCUQueryFTPConfigRequest();
    if (!req)
        return 0;
    req->picType = uint32_t(record->nOperation);
    m.SendRequest(req, msg, m.NewSequence(), true);
    return 0;
}

// The FTP target goes to the FTP module; nothing is replied.
int OnFtpConfigAnswer(CMSClientMdl& m, CFLMessage* answer, const char*, int, PavoMessage* parked)
{
    CFLCUQueryFTPConfigResponse* ftp = dynamic_cast<CFLCUQueryFTPConfigResponse*>(answer);
    FtpServerInfoMsg* asked = dynamic_cast<FtpServerInfoMsg*>(parked->GetInnerMsg());
    PavoEntityImpl* entity = m.GetEntity();
    PavoModule* target = entity ? entity->GetServerModule(PAVO_MDL_FTP) : nullptr;
    if (!ftp || !asked || !target)
        return 0;
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_FTP_SERVER_INFO);
    FtpServerInfoMsg* info = note ? dynamic_cast<FtpServerInfoMsg*>(note->GetInnerMsg()) : nullptr;
    if (!info)
        return 0;
    info->nOperation = asked->nOperation;
    qbx::DStr::strcpy_x(info->szFtpAddrs, sizeof info->szFtpAddrs, ftp->url);
    qbx::DStr::strcpy_x(info->szUser, sizeof info->szUser, ftp->username);
    qbx::DStr::strcpy_x(info->szPassword, sizeof info->szPassword, ftp->userpsw);
    info->nKind = PAVO_KIND_NOTIFY;
    note->SendTo(nullptr, target, true);
    return 0;
}

} // namespace

void RegisterCmsGeneralGroup(CmsHandlerTable& t)
{
    t.AddRequest(PAVO_CMD_GET_OWNER_FILE, &HandleGetOwnerFile);
    t.AddRequest(PAVO_CMD_SAVE_OWNER_FILE, &HandleSaveOwnerFile);
    t.AddRequest(PAVO_CMD_GET_CONFIG_INFO, &HandleGetConfigInfo);
    t.AddRequest(PAVO_CMD_USER_ORG_INFO, &HandleUserOrgInfo);
    t.AddRequest(PAVO_CMD_CHANGE_USER_PSW, &HandleChangePassword);
    t.AddRequest(PAVO_CMD_CHANGE_USER_PWD, &HandleChangePassword);
    t.AddRequest(PAVO_CMD_SLEEP, &HandleSleep);
    t.AddRequest(PAVO_CMD_SAVE_SLEEP, &HandleSleep);
    t.AddRequest(PAVO_CMD_SAVE_ROUTING_FILE, &HandleSaveRoutingFile);
    t.AddAnswer(OP_cuLoadData, &OnLoadDataAnswer);
    t.AddAnswer(OP_getEmapInfo, &OnEmapAnswer);
    t.AddAnswer(OP_cuChangePassword, &OnChangePasswordAnswer);
    t.AddAnswer(OP_queryFTPConfig, &OnFtpConfigAnswer);
    t.AddNotice(PAVO_CMD_FTP_SERVER_INFO, &OnFtpNotice);
}

} // namespace Pavo
