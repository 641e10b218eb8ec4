#include "components/picaccess/CFileSave.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include "qbx/DPrintLog.h"

namespace Wyn {

namespace {
bool IsDir(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
} // namespace

bool MakeFilePath(std::string* out, size_t outSize, const char* folder, const char* name, const char* ext)
{
    if (!out || !name || !ext)
        return false;
    std::string path = folder ? folder : "";
    if (path.size() >= 256 || path.size() >= outSize)
        return false;
    if (!path.empty() && path.back() != '/' && path.back() != '\\')
        path += '/';
    path += name;
    if (*ext) {
        path += '.';
        path += ext;
    }
    if (path.size() >= outSize)
        return false;
    *out = path;
    return true;
}

int CFileSave::CheckDirWithUnicode(const char* folder)
{
    if (!folder || !*folder)
        return -1;
    std::string dir = folder;
    if (IsDir(dir)) {
        QBX_INFO("PicSave", "CFileSave::CheckDirWithUnicode is exist  fold = %s ", folder);
        return 0;
    }
    if (dir.back() != '/')
        dir += '/';
    int rc = 0;
    for (size_t i = 1; i < dir.size(); ++i) {
        if (dir[i] != '/')
            continue;
        const std::string part = dir.substr(0, i);
        if (IsDir(part))
            continue;
        rc = ::mkdir(part.c_str(), 0755) == 0 || errno == EEXIST ? 0 : -1;
        QBX_INFO("PicSave", "CFileSave::CheckDirWithUnicode  fold = %s   ret = %d", part.c_str(), rc);
        if (rc != 0)
            break;
    }
    return rc;
}

int CFileSave::PicSaveAs(int type, const char* buffer, int length, const char* folder, const char* name)
{
    const char* ext = type ? "jpg" : "bmp";
    QBX_INFO("PicSave", "PicSaveAs is exist  szFile = %s", name ? name : "");
    std::string path;
    if (!folder || !MakeFilePath(&path, 1024, folder, name, ext))
        return -1;
    if (CheckDirWithUnicode(folder) != 0)
        return -1;
    FILE* file = std::fopen(path.c_str(), "wb+");
    if (!file)
        return -1;
    const bool ok = buffer && length > 0 && std::fwrite(buffer, 1, size_t(length), file) == size_t(length);
    const bool closed = std::fclose(file) == 0;
    return ok && closed ? 0 : -1;
}

int CFileSave::DeleteFile(const char* folder, const char* name)
{
    std::string path;
    if (!folder || !name || !MakeFilePath(&path, 1024, folder, name, ""))
        return -1;
    return std::remove(path.c_str()) == 0 ? 0 : -1;
}

FILE* CFileSave::OpenFileForWrite(const char* folder, const char* name)
{
    std::string path;
    if (!folder || !MakeFilePath(&path, 1024, folder, name, ""))
        return nullptr;
    if (CheckDirWithUnicode(folder) != 0)
        return nullptr;
    return std::fopen(path.c_str(), "wb+");
}

} // namespace Wyn
