#include "sdk/Module/CFtpClientCommMdl.h"
#include "sdk/Module/CmsRecordOf.h"
#include "qbx/DNetUtil.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRegistry.h"
#include "sdk/Src/PavoRet.h"
#include <curl/curl.h>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace Pavo {

CFtpClientCommMdl::CFtpClientCommMdl(PavoEntityImpl* entity) : PavoModule(PAVO_MDL_FTP, entity)
{
    m_curlReady = curl_global_init(CURL_GLOBAL_WIN32) == CURLE_OK;
    if (!m_curlReady)
        fprintf(stderr, "init libcurl failed.\n");
}

CFtpClientCommMdl::~CFtpClientCommMdl()
{
    Stop();
    std::lock_guard<std::mutex> guard(m_serversMutex);
    m_servers.clear();
    if (m_curlReady)
        curl_global_cleanup();
}

void CFtpClientCommMdl::SetRemoteUploadAccount(const std::string& user, const std::string& password)
{
    m_remoteUser = user;
    m_remotePassword = password;
}

std::string CFtpClientCommMdl::GetFtpUser() const
{
    std::lock_guard<std::mutex> guard(m_serversMutex);
    auto it = m_servers.find(kKindAlarmPicture);
    return it == m_servers.end() ? std::string() : it->second.user;
}

std::string CFtpClientCommMdl::GetFtpPassword() const
{
    std::lock_guard<std::mutex> guard(m_serversMutex);
    auto it = m_servers.find(kKindAlarmPicture);
    return it == m_servers.end() ? std::string() : it->second.password;
}

void CFtpClientCommMdl::GetFtpAccount(char* name, size_t nameSize, char* password, size_t passwordSize) const
{
    std::string user = GetFtpUser();
    std::string secret = GetFtpPassword();
    if (name && nameSize > 0)
        qbx::DStr::strcpy_x(name, nameSize, user.c_str());
    if (password && passwordSize > 0)
        qbx::DStr::strcpy_x(password, passwordSize, secret.c_str());
    std::fill(secret.begin(), secret.end(), '\0');
}

bool CFtpClientCommMdl::CleanRemoteName(const std::string& name)
{
    if (name.empty() || name[0] == '/' || name.find_first_of("\\\r\n") != std::string::npos)
        return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        std::string segment = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (segment == "..")
            return false;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return true;
}

int CFtpClientCommMdl::MapResult(int curlResult)
{
    switch (curlResult) {
    case -101: return PAVO_RET_FTPCURL_LOCALFILE_NOT_OPEN;
    case -102: return PAVO_RET_FTPCURL_LOCALFILE_NOT_READ;
    case -103: return PAVO_RET_FTPCURL_FTPFILE_ERROR;
    case -104: return PAVO_RET_FTPCURL_FREE_ERROR;
    default: return 0;
    }
}

int CFtpClientCommMdl::OnFtpServerInfo(FtpServerInfoMsg* info)
{
    std::string list = info->szFtpAddrs;
    if (list.empty())
        return -1;
    struct Entry {
        std::string whole, host;
    };
    std::vector<Entry> entries;
    size_t start = 0;
    while (entries.size() < 4 && start < list.size()) {
        size_t bar = list.find('|', start);
        std::string whole =
            list.substr(start, bar == std::string::npos ? std::string::npos : bar - start).substr(0, 255);
        std::string host, path;
        if (!CFTPCurlOpt::SplitUrl(whole, host, path))
            break;
        entries.push_back({whole, host.substr(0, 63)});
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    if (entries.empty())
        return -1;
    std::vector<qbx::RemoteAddrStat> probe(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        std::string host = entries[i].host;
        int port = 21;
        size_t colon = host.rfind(':');
        if (colon != std::string::npos) {
            port = atoi(host.c_str() + colon + 1);
            host = host.substr(0, colon);
        }
        qbx::DStr::strcpy_x(probe[i].szIp, sizeof probe[i].szIp, host.c_str());
        probe[i].nPort = port;
        probe[i].bReachable = 0;
    }
    qbx::DNetUtil::CheckTcpConnect(probe.data(), int(probe.size()), 3000, 0);
    std::string base;
    for (size_t i = 0; i < entries.size() && base.empty(); ++i)
        if (probe[i].bReachable)
            base = entries[i].whole;
    if (base.empty()) {
        std::string cms = m_entity ? m_entity->GetLoginIdentity().serverAddress : std::string();
        std::string first = entries[0].whole;
        base = ("ftp://" + cms + first.substr(first.find('/', 6))).substr(0, 127);
    }
    Server server;
    server.kind = info->nOperation;
    server.baseAddress = base;
    server.user = info->szUser;
    server.password = info->szPassword;
    server.handle.reset(new CFTPCurlOpt());
    server.handle->SetStallLimit(m_stallLimit);
    server.handle->SetUserPassword(server.user, server.password);
    std::lock_guard<std::mutex> guard(m_serversMutex);
    m_servers[server.kind] = std::move(server);
    return 0;
}

int CFtpClientCommMdl::Run(CFTPCurlOpt& handle, int operation, const std::string& url, const char* localPath)
{
    switch (operation) {
    case 1: return handle.Download(localPath, url.c_str());
    case 2: return handle.Upload(localPath, url.c_str(), false, 0);
    case 3: return handle.Delete(url.c_str());
    default:
        QBX_ERROR("sdk", "[PXK] CFtpClientCommMdl::HandleFtpOperator@unknow optype[%d]", operation);
        return kUnknownOperation;
    }
}

int CFtpClientCommMdl::Answer(PavoMessage* msg, int transferResult)
{
    // Nothing was done for an unknown operation: refused, not reported as done.
    int result = transferResult == kUnknownOperation ? PAVO_RET_MSG_INVALID_CMD : MapResult(transferResult);
    if (result == 0)
        msg->Reply(0);
    return result;
}

int CFtpClientCommMdl::HandleFtpOperator(PavoMessage* msg, int kind, int operation, const char* remoteName,
                                         const char* localPath)
{
    auto it = m_servers.find(kind);
    if (it == m_servers.end())
        return PAVO_RET_FTPSERVER_NOT_FIND;
    if (!CleanRemoteName(remoteName ? remoteName : "")) {
        QBX_ERROR("sdk", "[PXK] CFtpClientCommMdl: remote name refused");
        return PAVO_RET_FTPCURL_FTPFILE_ERROR;
    }
    std::string url = (it->second.baseAddress + "/" + remoteName).substr(0, 2047);
    return Answer(msg, Run(*it->second.handle, operation, url, localPath));
}

int CFtpClientCommMdl::HandleLocalFtpOperator(PavoMessage* msg)
{
    OperatorFtpFileMsg* r = RecordOf<OperatorFtpFileMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_INVALID_CMD;
    CFTPCurlOpt handle;
    handle.SetStallLimit(m_stallLimit);
    handle.SetUserPassword(r->ftpUser, r->ftpPassword);
    return Answer(msg, Run(handle, r->optType, r->remotePath, r->localPath));
}

int CFtpClientCommMdl::UploadRemoteFile(PavoMessage* msg)
{
    OperatorRemoteFileMsg* r = RecordOf<OperatorRemoteFileMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_INVALID_CMD;
    if (!CleanRemoteName(r->remoteName))
        return PAVO_RET_FTPCURL_FTPFILE_ERROR;
    std::string cms = m_entity ? m_entity->GetLoginIdentity().serverAddress.substr(0, 45) : std::string();
    CFTPCurlOpt handle;
    handle.SetStallLimit(m_stallLimit);
    handle.SetUserPassword(m_remoteUser, m_remotePassword);
    std::string url = "ftp://" + cms + "/tfz/" + r->remoteName;
    int result = MapResult(handle.Upload(r->localPath, url.c_str(), true, 0));
    if (result == 0)
        msg->Reply(0);
    return result;
}

int CFtpClientCommMdl::DealWithOneRequest(PavoMessage* msg)
{
    if (!msg || !msg->GetInnerMsg())
        return PAVO_RET_MSG_EMPTY;
    int cmd = msg->GetInnerMsg()->nCmd;
    switch (cmd) {
    case PAVO_CMD_OPERATOR_FTP_FILE: return HandleLocalFtpOperator(msg);
    case PAVO_CMD_OPERATOR_REMOTE_FILE: return UploadRemoteFile(msg);
    case PAVO_CMD_QUERY_IVSB_ALARM_PIC: {
        // The console names the picture from the server's root ("/" + its path).
        QueryIvsbAlarmPicMsg* r = RecordOf<QueryIvsbAlarmPicMsg>(msg);
        if (!r)
            return PAVO_RET_MSG_INVALID_CMD;
        const char* remote = r->szRemoteName[0] == '/' ? r->szRemoteName + 1 : r->szRemoteName;
        return HandleFtpOperator(msg, kKindAlarmPicture, r->nOperType, remote, r->szLocalPath);
    }
    case PAVO_CMD_OPERATOR_TAG_IMAGE: {
        OperatorTagImageMsg* r = RecordOf<OperatorTagImageMsg>(msg);
        return r ? HandleFtpOperator(msg, kKindTagImage, r->nOperationType, r->szRemoteFile, r->szLocalFile)
                 : PAVO_RET_MSG_INVALID_CMD;
    }
    case PAVO_CMD_OPER_TALK_FILE: {
        OperTalkFileMsg* r = RecordOf<OperTalkFileMsg>(msg);
        return r ? HandleFtpOperator(msg, kKindTalkFile, r->nOperationType, r->szRemoteFile, r->szLocalFile)
                 : PAVO_RET_MSG_INVALID_CMD;
    }
    case PAVO_CMD_SAVE_PIC_URL: {
        SavePicUrlMsg* r = RecordOf<SavePicUrlMsg>(msg);
        return r ? HandleFtpOperator(msg, kKindPicUrl, r->optType, r->remoteName, r->localPath)
                 : PAVO_RET_MSG_INVALID_CMD;
    }
    case PAVO_CMD_FTP_SX: {
        FtpSxMsg* r = RecordOf<FtpSxMsg>(msg);
        return r ? HandleFtpOperator(msg, kKindPrisonFile, r->operation, r->remoteName, r->localFile)
                 : PAVO_RET_MSG_INVALID_CMD;
    }
    case PAVO_CMD_QUERY_PE_PIC: {
        QueryPEPicMsg* r = RecordOf<QueryPEPicMsg>(msg);
        return r ? HandleFtpOperator(msg, kKindAlarmPicture, r->ftpOperation, r->remoteName, r->localPath)
                 : PAVO_RET_MSG_INVALID_CMD;
    }
    default:
        QBX_ERROR("sdk", "[PXK] CFtpClientCommMdl::DealWithOneRequest@unknow msgcmd[%d]", cmd);
        return PAVO_RET_MSG_INVALID_CMD;
    }
}

int CFtpClientCommMdl::DealWithOneNotify(PavoMessage* msg)
{
    if (!msg || !msg->GetInnerMsg())
        return PAVO_RET_MSG_EMPTY;
    FtpServerInfoMsg* info = RecordOf<FtpServerInfoMsg>(msg);
    return info ? OnFtpServerInfo(info) : PAVO_RET_MSG_INVALID_CMD;
}

namespace {
PavoModule* NewFtp(PavoEntityImpl* e)
{
    return new CFtpClientCommMdl(e);
}
} // namespace

void RegisterFtpModule()
{
    RegisterServerModule(PAVO_MDL_FTP, &NewFtp);
}

} // namespace Pavo
