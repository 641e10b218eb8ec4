#include "components/picaccess/CDBHandler.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>

#include "components/picaccess/CFileSave.h"
#include "components/picaccess/CTbAudio.h"
#include "components/picaccess/CTbLocalRecord.h"
#include "components/picaccess/CTbPicCapture.h"
#include "components/picaccess/SanitizeFileName.h"
#include "qbx/DPrintLog.h"

namespace Wyn {

namespace {
const int kBusyTimeoutMs = 5000;

std::mutex g_foldersLock;
std::string g_defaultFolder;
std::string g_readFirst;

// Copies a catalogue (and its journal) that is not in its folder yet; its owner's only.
void TakeOver(const std::string& from, const std::string& to)
{
    if (from.empty() || ::access(to.c_str(), F_OK) == 0 || ::access(from.c_str(), R_OK) != 0)
        return;
    for (const char* tail : {"", "-journal"}) {
        const std::string src = from + tail;
        const std::string dst = to + tail;
        const int in = ::open(src.c_str(), O_RDONLY);
        if (in < 0)
            continue;
        const int out = ::open(dst.c_str(), O_WRONLY | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
        bool ok = out >= 0;
        char buffer[65536];
        ssize_t n = 0;
        while (ok && (n = ::read(in, buffer, sizeof buffer)) > 0)
            ok = ::write(out, buffer, size_t(n)) == n;
        ok = ok && n == 0;
        ::close(in);
        if (out >= 0)
            ::close(out);
        if (!ok && out >= 0)
            ::unlink(dst.c_str());
        if (*tail == '\0')
            QBX_INFO("LocalResDB", "catalogue %s %s from %s", dst.c_str(), ok ? "taken" : "could not be taken",
                     src.c_str());
    }
}

std::string CurrentDir()
{
    char buf[4096];
    return ::getcwd(buf, sizeof buf) ? std::string(buf) : std::string(".");
}

// Whether the open catalogue reads as a sound SQLite database.
bool Sound(sqlite3* db)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr) != SQLITE_OK)
        return false;
    const bool ok = sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0) &&
                    strcmp(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok") == 0;
    sqlite3_finalize(st);
    return ok;
}

// Moves path to a name of its own beside it ("X.bad", "X.bad.2", ...), never
// over a file already kept; the kept name, empty when it could not be moved.
std::string KeepAside(const std::string& path)
{
    struct stat st;
    const bool folder = ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    for (int n = 1; n < 1000; ++n) {
        const std::string kept = path + ".bad" + (n == 1 ? std::string() : "." + std::to_string(n));
        if (folder) {
            // A folder in the catalogue's place cannot be linked: moved when its new name is free.
            struct stat taken;
            if (::lstat(kept.c_str(), &taken) == 0)
                continue;
            return ::rename(path.c_str(), kept.c_str()) == 0 ? kept : std::string();
        }
        if (::link(path.c_str(), kept.c_str()) == 0) {
            ::unlink(path.c_str());
            // A journal of the damaged file belongs to it, not to the new one.
            const std::string journal = path + "-journal";
            if (::access(journal.c_str(), F_OK) == 0 && ::link(journal.c_str(), (kept + "-journal").c_str()) == 0)
                ::unlink(journal.c_str());
            return kept;
        }
        if (errno != EEXIST)
            return std::string();
    }
    return std::string();
}
} // namespace

std::string CleanDbName(const char* name)
{
    std::string clean = SanitizeFileName(std::string(name ? name : ""));
    size_t dots;
    while ((dots = clean.find("..")) != std::string::npos)
        clean.replace(dots, 2, "_");
    while (!clean.empty() && clean.front() == '.')
        clean.erase(0, 1);
    clean = CutUtf8(clean, 63);
    return clean.empty() ? std::string("LocalResDB") : clean;
}

CDBHandler::CDBHandler() = default;

CDBHandler::~CDBHandler()
{
    m_pPic.reset();
    m_pRec.reset();
    m_pAudio.reset();
    if (m_db)
        sqlite3_close(m_db);
}

int CDBHandler::Open(const char* folder, const char* name, void*)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (m_bOpened)
        return 0;
    std::string readFirst;
    std::string dir;
    if (folder && *folder) {
        dir = folder;
    } else {
        std::lock_guard<std::mutex> folders(g_foldersLock);
        dir = g_defaultFolder.empty() ? CurrentDir() + "/LocalRes/" : g_defaultFolder;
        readFirst = g_defaultFolder.empty() ? std::string() : g_readFirst;
    }
    if (dir.back() != '/')
        dir += '/';
    if (!readFirst.empty() && readFirst.back() != '/')
        readFirst += '/';
    if (CFileSave::CheckDirWithUnicode(dir.c_str()) != 0) {
        QBX_ERROR("LocalResDB", "catalogue folder %s cannot be made", dir.c_str());
        return -1;
    }
    if (!sqlite3_threadsafe()) {
        QBX_ERROR("LocalResDB", "SQLite is not built thread-safe; catalogue not opened");
        return -1;
    }
    m_path = dir + CleanDbName(name) + ".db";
    if (!readFirst.empty())
        TakeOver(readFirst + CleanDbName(name) + ".db", m_path);
    if (m_db) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
    struct stat st;
    const bool there = ::lstat(m_path.c_str(), &st) == 0;
    if (sqlite3_open_v2(m_path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        QBX_ERROR("LocalResDB", "catalogue %s cannot be opened: %s", m_path.c_str(),
                  m_db ? sqlite3_errmsg(m_db) : "out of memory");
        sqlite3_close(m_db);
        m_db = nullptr;
        // What stands there and cannot be opened is kept aside like a damaged catalogue.
        if (!there || !StartAfresh())
            return -1;
    }
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    if (!Sound(m_db) && !StartAfresh())
        return -1;
    if (!m_pFileSave)
        m_pFileSave.reset(new CFileSave);
    if (!m_pPic)
        m_pPic.reset(new CTbPicCapture(m_pFileSave.get()));
    if (!m_pRec)
        m_pRec.reset(new CTbLocalRecord(m_pFileSave.get()));
    if (!m_pAudio)
        m_pAudio.reset(new CTbAudio(m_pFileSave.get()));
    m_bOpened = m_pPic->Init(m_db, nullptr) && m_pRec->Init(m_db, nullptr) && m_pAudio->Init(m_db, nullptr);
    if (!m_bOpened)
        QBX_ERROR("LocalResDB", "catalogue %s has no usable tables: %s", m_path.c_str(), sqlite3_errmsg(m_db));
    return 0;
}

bool CDBHandler::StartAfresh()
{
    QBX_ERROR("LocalResDB", "catalogue %s is damaged: %s", m_path.c_str(), sqlite3_errmsg(m_db));
    sqlite3_close(m_db);
    m_db = nullptr;
    const std::string kept = KeepAside(m_path);
    if (kept.empty()) {
        QBX_ERROR("LocalResDB", "damaged catalogue %s cannot be kept aside: not opened", m_path.c_str());
        return false;
    }
    QBX_ERROR("LocalResDB", "damaged catalogue kept as %s; a new catalogue is started", kept.c_str());
    m_damagedCopy = kept;
    if (sqlite3_open_v2(m_path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        QBX_ERROR("LocalResDB", "new catalogue %s cannot be opened", m_path.c_str());
        sqlite3_close(m_db);
        m_db = nullptr;
        return false;
    }
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    return true;
}

void CDBHandler::SetDefaultFolders(const std::string& folder, const std::string& readFirst)
{
    std::lock_guard<std::mutex> lock(g_foldersLock);
    g_defaultFolder = folder;
    g_readFirst = readFirst;
}

std::string CDBHandler::TakeDamagedCopy()
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    std::string kept;
    kept.swap(m_damagedCopy);
    return kept;
}

int CDBHandler::AddPicInfo(const PicCaptureInfo* row)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return row && m_pPic ? m_pPic->Add(*row) : -1;
}

int CDBHandler::QueryPicInfo(const PicQueryCondition* condition, PicCaptureInfoSet* out)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return condition && out && m_pPic ? m_pPic->Query(*condition, out) : -1;
}

int CDBHandler::GetPicInfo(int nID, PicCaptureInfo* out)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return nID >= 1 && out && m_pPic ? m_pPic->Get(nID, out) : -1;
}

int CDBHandler::UpdatePicInfo(const PicCaptureInfo* row)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return row && m_pPic && row->nID >= 1 ? m_pPic->Update(*row) : -1;
}

int CDBHandler::DeletePicInfo(int nID)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_pPic ? m_pPic->Delete(nID) : -1;
}

int CDBHandler::AddRecordInfo(const LocalRecInfo* row)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return row && m_pRec ? m_pRec->Add(*row) : -1;
}

int CDBHandler::QueryRecordInfo(const ResQueryCondition* condition, RecordInfoSet* out)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return condition && out && m_pRec ? m_pRec->Query(*condition, out) : -1;
}

int CDBHandler::GetRecordInfo(int nID, LocalRecInfo* out)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return nID >= 1 && out && m_pRec ? m_pRec->Get(nID, out) : -1;
}

int CDBHandler::GetRecordInfoByFile(const char* folder, const char* name, LocalRecInfo* out)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return folder && name && out && m_pRec ? m_pRec->GetByFile(folder, name, out) : -1;
}

int CDBHandler::DeleteRecordInfo(int nID)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_pRec ? m_pRec->Delete(nID) : -1;
}

int CDBHandler::UpdateRecordPath(const LocalRecInfo* row)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return row && m_pRec && row->nID >= 1 ? m_pRec->UpdatePath(*row) : -1;
}

int CDBHandler::AddAudioInfo(const AudioRecInfo* row)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return row && m_pAudio ? m_pAudio->Add(*row) : -1;
}

int CDBHandler::QueryAudioInfo(const ResQueryCondition* condition, AudioInfoSet* out)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return condition && out && m_pAudio ? m_pAudio->Query(*condition, out) : -1;
}

int CDBHandler::GetAudioInfo(int nID, AudioRecInfo* out)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return nID >= 1 && out && m_pAudio ? m_pAudio->Get(nID, out) : -1;
}

int CDBHandler::DeleteAudioInfo(int nID)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_pAudio ? m_pAudio->Delete(nID) : -1;
}

int CDBHandler::UpdateAudioPath(const AudioRecInfo* row)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return row && m_pAudio && row->nID >= 1 ? m_pAudio->UpdatePath(*row) : -1;
}

int CDBHandler::GetRecordCountBySNid(const char* snId)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_pRec ? m_pRec->CountBySNid(snId ? snId : "") : -1;
}

int CDBHandler::GetRecordInfoBySNid(const char* snId, int capacity, LocalRecInfo* out)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return snId && out && capacity >= 1 && m_pRec ? m_pRec->GetBySNid(snId, capacity, out) : -1;
}

int CDBHandler::DeleteRecordBySNid(const char* snId)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return snId && m_pRec ? m_pRec->DeleteBySNid(snId) : -1;
}

} // namespace Wyn
