#include "components/TreeDataManager/HistoryFileName.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "components/TreeDataManager/HistoryRecord.h"
#include "qbx/DPrintLog.h"

namespace Wyn {

namespace {

const char* const kLog = "HistoryFileName";
const char* const kSuffix = "History.record";
const char* const kFormerSuffix = "-History.record";

// A part of a file name taken from outside: no separators, no control characters, no "..".
std::string CleanPart(std::string part)
{
    for (char& c : part)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20)
            c = '_';
    size_t dots;
    while ((dots = part.find("..")) != std::string::npos)
        part.replace(dots, 2, "__");
    return part;
}

std::string Folder()
{
    std::string folder;
    if (const char* work = std::getenv("TOLVA_WORK_DIR"))
        folder = work;
    if (folder.empty()) {
        const std::string user = HistoryFolderSet();
        folder = user.empty() ? ProgramFolder() : user;
    }
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

} // namespace

std::string HistoryFileName(const std::string& server, const std::string& user, const std::string& tag)
{
    const std::string stem = CleanPart(server) + "-" + CleanPart(user) + "-" + CleanPart(tag);
    const std::string folder = Folder();
    const std::string name = folder + stem + kSuffix;
    if (name.size() >= 260) {
        QBX_ERROR(kLog, "history file name longer than 259 bytes");
        return std::string();
    }
    // In the user's folder: the program folder's history is taken first.
    const std::string userFolder = HistoryFolderSet();
    if (!userFolder.empty() && folder == userFolder && access(name.c_str(), F_OK) != 0) {
        for (const std::string& there : {ProgramFolder() + stem + kSuffix, ProgramFolder() + stem + kFormerSuffix}) {
            if (CopyOwnerOnly(there, name)) {
                QBX_INFO(kLog, "%s taken from %s", name.c_str(), there.c_str());
                break;
            }
        }
    }
    const std::string former = folder + stem + kFormerSuffix;
    if (access(name.c_str(), F_OK) != 0 && access(former.c_str(), F_OK) == 0 &&
        rename(former.c_str(), name.c_str()) != 0)
        QBX_ERROR(kLog, "%s could not be renamed", former.c_str());
    return name;
}

} // namespace Wyn
