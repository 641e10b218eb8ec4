#pragma once
// One libcurl easy handle for FTP: upload with resume and a size check,
// download, and deletion by a DELE command after the transfer.
#include <cstddef>
#include <cstdint>
#include <string>

typedef void CURL;
typedef void CURLM;
struct curl_slist;

class CFTPCurlOpt {
public:
    static const int kLocalFile = -101;   // local file (or response file) not opened
    static const int kSetupFailed = -103; // handle not set up, or the upload failed
    static const int kTransfer = -104;    // transfer failed, or the sizes differ

    CFTPCurlOpt();
    virtual ~CFTPCurlOpt();
    CFTPCurlOpt(const CFTPCurlOpt&) = delete;
    CFTPCurlOpt& operator=(const CFTPCurlOpt&) = delete;

    virtual int Setup(const char* url, const std::string& user, const std::string& password);
    virtual int SetUrl(const char* url);
    virtual int SetUserPassword(const std::string& user, const std::string& password);
    // timeLimit in seconds, 0: none.
    virtual int Upload(const char* localPath, const char* url, bool resume, long timeLimit);
    virtual int Download(const char* localPath, const char* url);
    virtual int Delete(const char* url);
    // The remote file into buffer (at most size bytes; a longer file fails);
    // received is set on success. 0, or -1.
    virtual int DownloadToMemory(char* buffer, size_t size, size_t& received, const char* url);
    // size bytes of buffer as the remote file. 0, or -1.
    virtual int UploadFromMemory(const char* buffer, size_t size, const char* url);
    // Host and path of "ftp://host/path"; false when it has no such form.
    static bool SplitUrl(const std::string& url, std::string& host, std::string& path);
    virtual int Perform();

    // Time limit of every transfer that sets none (seconds, 0: none); a cut
    // connection then ends the transfer instead of holding the thread.
    void SetStallLimit(long seconds) { m_stallLimit = seconds; }

private:
    int RemoteSize(long timeLimit, int64_t& size);
    // curl_easy_perform's work on the handle's own multi handle; a CURLcode.
    int Transfer();

    CURL* m_curl = nullptr;
    CURLM* m_multi = nullptr; // keeps the connections between transfers
    std::string m_user;
    std::string m_password;
    curl_slist* m_commands = nullptr;
    long m_stallLimit = 60;
};
