#include "ui/DeviceTree/TreeHistoryFile.h"

#include <QDir>
#include <cstdlib>
#include <cstring>

#include "hub/ClientInfo.h"

namespace Wyn {

namespace {

std::string CleanPart(const char* text, size_t max)
{
    std::string part(text, strnlen(text, max));
    for (char& c : part)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20)
            c = '_';
    if (part == "." || part == "..")
        part.assign(part.size(), '_');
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
    if (folder.empty())
        folder = QDir::currentPath().toStdString();
    if (folder.back() != '/')
        folder += '/';
    const std::string t = tag ? CleanPart(tag, 256) : std::string();
    return folder + CleanPart(info.szServerIp, sizeof info.szServerIp) + "-" +
           CleanPart(info.szUserName, sizeof info.szUserName) + "-" + t + "-History.record";
}

} // namespace Wyn
