#include "ui/DeviceTree/TreeHistoryFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "components/TreeDataManager/HistoryRecord.h"
#include "hub/ClientInfo.h"
#include "qbx/DPrintLog.h"

namespace Wyn {

namespace {

const char* const kLog = "TreeHistoryFile";

std::string CleanPart(const char* text, size_t max)
{
    std::string part(text, strnlen(text, max));
    for (char& c : part)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20)
            c = '_';
    size_t dots;
    while ((dots = part.find("..")) != std::string::npos)
        part.replace(dots, 2, "__");
    return part;
}

} // namespace

std::string TreeHistoryFileName(IClientInfoSource* client, const char* tag)
{
    ClientInfo info;
    if (!client || client->GetClientInfo(&info) != 0)
        return std::string();
    std::string folder;
    if (const char* work = std::getenv("TOLVA_WORK_DIR"))
        folder = work;
    const std::string user = HistoryFolderSet();
    if (folder.empty())
        folder = user.empty() ? ProgramFolder() : user;
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    const std::string base = CleanPart(info.szServerIp, sizeof info.szServerIp) + "-" +
                             CleanPart(info.szUserName, sizeof info.szUserName) + "-" +
                             (tag ? CleanPart(tag, 256) : std::string()) + "-History.record";
    const std::string name = folder + base;
    if (name.size() >= 260) {
        QBX_ERROR(kLog, "history file name longer than 259 bytes");
        return std::string();
    }
    // In the user's folder: the program folder's history is taken over once.
    if (!user.empty() && name.compare(0, user.size(), user) == 0 && access(name.c_str(), F_OK) != 0 &&
        CopyOwnerOnly(ProgramFolder() + base, name))
        QBX_INFO(kLog, "%s taken from the program folder", name.c_str());
    return name;
}

} // namespace Wyn
