#pragma once
// Files of the remote storage, addressed as
// "qfs://user:password@host:port/path", read through the adapter library
// "libQfsAdapter.so" found next to the running program and bound by name.
#include <cstdint>
#include <mutex>
#include <string>

#include "streamparser/FileManipulate.h"

// Session parameters handed to the adapter's qfsCreate.
struct QfsSessionParams {
    const char* host;
    int32_t port;
    const char* user;
    const char* password;
    uint8_t reserved[120];
};

// The nine calls of the adapter.
struct QfsAdapterApi {
    int64_t (*qfsCreate)(const QfsSessionParams* params);
    int (*qfsClose)(int64_t session);
    int64_t (*qfsOpenFile)(int64_t session, const char* path, int mode);
    int (*qfsRead)(int64_t file, void* buffer, int count);
    int (*qfsSeek)(int64_t file, int64_t offset, int origin);
    int64_t (*qfsTell)(int64_t file);
    int (*qfsCloseFile)(int64_t file);
    int (*isQfsHandleValid)(int64_t session);
    int (*isQfsFileHandleValid)(int64_t file);
};

// Splits a remote URL; false unless user, password, host and port are each
// at least one character and a path separator follows the port.
bool ParseRemoteFileUrl(const char* text, std::string& host, int& port, std::string& user, std::string& password,
                        std::string& path);

// Binds the adapter once per process; false when it is missing or incomplete.
bool LoadQfsAdapter();
// The bound calls, or null before a successful LoadQfsAdapter.
const QfsAdapterApi* QfsAdapter();

class QfsSession {
public:
    static QfsSession& Instance();
    bool EnsureOpen(const std::string& host, int port, const std::string& user, const std::string& password);
    bool Close();
    int64_t Handle() const { return m_handle; }

private:
    std::mutex m_mutex;
    int64_t m_handle = 0;
    bool m_created = false;
};

class CQfsFile : public IFileManipulate {
public:
    explicit CQfsFile(int64_t session) : m_session(session) {}
    ~CQfsFile() override { Close(); }
    bool Open(const char* path, int mode) override;
    bool Close() override;
    int Write(const void*, int) override { return 0; }
    int Read(void* buffer, int count) override;
    int64_t GetLength() override;
    bool Seek(int64_t offset, int origin) override;
    std::string GetName() override { return m_path; }

private:
    bool FileValid() const;
    std::string m_path;
    int64_t m_length = -1;
    int64_t m_session;
    int64_t m_file = 0;
};
