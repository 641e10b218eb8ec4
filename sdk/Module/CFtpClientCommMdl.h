#pragma once
// The FTP module ("ftpClientCommMdl"): the platform's FTP servers per purpose
// kind, and the downloads, uploads and deletions of the SDK's file requests.
#include "sdk/Module/CFTPCurlOpt.h"
#include "sdk/Src/PavoLoginState.h"
#include "sdk/Src/PavoModule.h"
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace Pavo {

class FtpServerInfoMsg;

class CFtpClientCommMdl : public PavoModule, public IPavoFtpAccount {
public:
    static const int kKindAlarmPicture = 1;
    static const int kKindTagImage = 2;
    static const int kKindPicUrl = 3;
    static const int kKindTalkFile = 6;
    static const int kKindPrisonFile = 47;

    explicit CFtpClientCommMdl(PavoEntityImpl* entity);
    const char* GetObjInfo() const override { return "CFtpClientCommMdl"; }

    // The account of the uploads to the central server's own FTP ("tfz"
    // folder); "tolvac" / "wemp" unless set. Before Start.
    void SetRemoteUploadAccount(const std::string& user, const std::string& password);
    // Seconds without progress after which a transfer is given up (0: never).
    void SetStallLimit(long seconds) { m_stallLimit = seconds; }

    // User and password of the kind-1 server, empty without one (any thread).
    std::string GetFtpUser() const;
    std::string GetFtpPassword() const;
    // The kind-1 account, cut to the buffers and terminated (any thread).
    void GetFtpAccount(char* name, size_t nameSize, char* password, size_t passwordSize) const override;

    // A remote file name as it may be appended to a server's folder: no
    // absolute path, no ".." segment, no backslash, CR or LF.
    static bool CleanRemoteName(const std::string& name);
    // SDK result of a transfer result.
    static int MapResult(int curlResult);

protected:
    ~CFtpClientCommMdl() override;
    int DealWithOneRequest(PavoMessage* msg) override;
    int DealWithOneNotify(PavoMessage* msg) override;

private:
    struct Server {
        int kind = 0;
        std::string baseAddress;
        std::string user;
        std::string password;
        std::unique_ptr<CFTPCurlOpt> handle;
    };
    int OnFtpServerInfo(FtpServerInfoMsg* info);
    int HandleFtpOperator(PavoMessage* msg, int kind, int operation, const char* remoteName, const char* localPath);
    int HandleLocalFtpOperator(PavoMessage* msg);
    int UploadRemoteFile(PavoMessage* msg);
    // The transfer result of operation 1 (download), 2 (upload) or 3 (delete);
    // kUnknownOperation for any other.
    int Run(CFTPCurlOpt& handle, int operation, const std::string& url, const char* localPath);
    // Answers 0 on success; the SDK result.
    int Answer(PavoMessage* msg, int transferResult);
    static const int kUnknownOperation = -1000;

    // Written on the module thread only; the account reads of other threads
    // and those writes hold m_serversMutex.
    std::map<int, Server> m_servers;
    mutable std::mutex m_serversMutex;
    std::string m_remoteUser = "tolvac";
    std::string m_remotePassword = "wemp";
    long m_stallLimit = 60;
    bool m_curlReady = false;
};

// Gives the entity its FTP module.
void RegisterFtpModule();

} // namespace Pavo
