// Files the central server keeps for each user: stored by "cuSaveData",
// read back by "cuLoadData" (a file never stored reads as the one given with
// --user-file; else "favorite.xml", "task.xml" and "wndscheme.xml" read as
// empty, a wall's plan file as a document without plans).
#include <cstdio>
#include <cstring>
#include <vector>

#include "protocol/messages/CFLCULoadData.h"
#include "protocol/messages/CFLCUSaveData.h"
#include "qbx/DPrintLog.h"
#include "simulator/SimAnswerKit.h"
#include "simulator/SimAnswers.h"
#include "simulator/SimTvWallTasks.h"

namespace tolvasim {

namespace {
// The copy under the --user-files folder; names that could leave it are not written.
void WriteUserFileCopy(const std::string& dir, const std::string& user, const std::string& name,
                       const std::string& bytes)
{
    if (dir.empty())
        return;
    const std::string parts[] = {user, name};
    for (const std::string& part : parts) {
        if (part.empty() || part[0] == '.' || part.find('/') != std::string::npos) {
            QBX_ERROR("tolva-sim", "user file copy of %s not written: unsafe name", name.c_str());
            return;
        }
    }
    const std::string path = dir + "/" + user + "-" + name, temp = path + ".part";
    FILE* f = fopen(temp.c_str(), "wb");
    if (!f || fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
        if (f)
            fclose(f);
        QBX_ERROR("tolva-sim", "user file copy %s not written", path.c_str());
        return;
    }
    fclose(f);
    rename(temp.c_str(), path.c_str());
}
} // namespace

std::string SimAnswers::loadData(SimSessionState& s, const CFLMessage& request, const char* body, int bodyLength)
{
    const auto* req = dynamic_cast<const CFLCULoadDataRequest*>(&request);
    if (!req)
        return status(request, 400, "Bad Request");
    auto it = m_userFiles.find({s.user, req->filename});
    const std::string* seed = nullptr;
    for (const auto& f : m_cfg.userFileSeeds)
        if (f.first == req->filename)
            seed = &f.second;
    // Files never stored: no favourites, tasks or window schemes yet; any other name gets the sample layout.
    const bool emptyWhenNew = seed || strcmp(req->filename, "favorite.xml") == 0 ||
                              strcmp(req->filename, "task.xml") == 0 || strcmp(req->filename, "wndscheme.xml") == 0;
    // A wall whose plans were never stored has an empty plan document.
    const bool planFile = strncmp(req->filename, "tvwallProj_", 11) == 0;
    if (it == m_userFiles.end() && !emptyWhenNew && !planFile) {
        if (m_sampleFile)
            return m_sampleFile(*this, s, request, body, bodyLength);
    }
    const std::string text = it != m_userFiles.end() ? it->second
                             : seed                  ? *seed
                             : planFile ? std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TVWallScheme/>\n")
                                        : std::string();
    CuSizedXmlBody b;
    if (!text.empty())
        b.setXml(text.data(), static_cast<uint32_t>(text.size()));
    if (b.buildBody() != 0)
        return status(request, 500, "Internal Error");
    CFLCULoadDataResponse r;
    copyIdentity(r, request, 200, "OK");
    QBX_INFO("tolva-sim", "load data %s of %s: %zu bytes", req->filename, s.user.c_str(), text.size());
    return encode(r, std::string(b.getBody(), b.getBodyLength()), HTTP_CT_NONE);
}

std::string SimAnswers::saveData(const SimSessionState& s, const CFLMessage& request, const char* body, int bodyLength)
{
    CFLCUSaveDataRequest req;
    std::vector<char> text;
    if (body && bodyLength > 0)
        text.assign(body, body + bodyLength);
    text.push_back('\0');
    if (req.parseBody(text.data(), int(text.size() - 1)) != 0 || req.filename[0] == '\0')
        return status(request, 400, "Bad Request");
    const char* data = req.getData();
    const std::string bytes = data ? std::string(data, strnlen(data, req.getCount())) : std::string();
    m_userFiles[{s.user, req.filename}] = bytes;
    WriteUserFileCopy(m_cfg.userFilesDir, s.user, req.filename, bytes);
    SimTvWallSaved(req, bytes);
    QBX_INFO("tolva-sim", "saved data %s of %s: %zu bytes", req.filename, s.user.c_str(), bytes.size());
    CFLCUSaveDataResponse r;
    copyIdentity(r, request, 200, "OK");
    return encode(r);
}

} // namespace tolvasim
