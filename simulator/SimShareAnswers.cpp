// Video shares between operators: the user file (type 101) lists the
// accounts with their online state, and a "shareVideo" from one session
// reaches every session of the users it names as "funShareVideo".
#include <set>
#include <string>

#include "protocol/CFLRawResponse.h"
#include "protocol/messages/CFLCUShareVideo.h"
#include "protocol/messages/CFLCU_TalkLog.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "qbx/DXml.h"
#include "simulator/SimAnswerKit.h"
#include "simulator/SimAnswers.h"

namespace tolvasim {

namespace {

// The share as delivered to one session of a recipient; the sender is named
// by its account, whatever name the request carried.
std::string delivered(SimAnswers& sim, const SimSessionState& from, SimSessionState& to,
                      const CFLCUShareVideoRequest& share)
{
    CFLFunShareVideoRequest f;
    f.videos = share.videos;
    qbx::DStr::strcpy_x(f.Message, sizeof f.Message, share.Message);
    qbx::DStr::strcpy_x(f.Name, sizeof f.Name, from.user.c_str());
    if (f.buildBody() != 0)
        return std::string();
    f.setServer(to.peerHost.c_str(), to.peerPort);
    f.setUnit(kSimServerUnit);
    f.setSession(to.headerSession);
    f.setSequence(sim.nextSequence());
    f.setId(from.userId);
    return SimAnswers::encode(f, std::string(f.getBody(), size_t(f.getBodyLength())), HTTP_CT_TEXT_XML);
}

std::string shareVideo(SimAnswers& sim, SimSessionState& s, const CFLMessage& request, const char* body, int n)
{
    const std::string text = body && n > 0 ? std::string(body, size_t(n)) : std::string();
    CFLCUShareVideoRequest share;
    if (text.empty() || share.parseBody(text.c_str(), int(text.size())) != 0)
        return SimAnswers::status(request, 400, "Bad Request");
    sim.noteShare(text);
    // A recipient named twice gets the share once.
    std::set<int32_t> users(share.userIds.begin(), share.userIds.end());
    int reached = 0;
    for (int32_t id : users) {
        if (id <= 0 || sim.credentials().nameOf(uint32_t(id)).empty()) {
            QBX_INFO("tolva-sim", "share of %s to unknown user %d: not delivered", s.user.c_str(), id);
            continue;
        }
        if (!sim.directory())
            continue;
        reached +=
            sim.directory()->deliver(uint32_t(id), [&](SimSessionState& to) { return delivered(sim, s, to, share); });
    }
    QBX_INFO("tolva-sim", "share of %s: %zu videos to %zu users, %d sessions reached", s.user.c_str(),
             share.videos.size(), users.size(), reached);
    CFLCUShareVideoResponse r;
    copyIdentity(r, request, 200, "OK");
    return SimAnswers::encode(r);
}

} // namespace

std::string SimAnswers::userOrgFile(const CFLMessage& request)
{
    qbx::pugi::xml_document doc;
    qbx::pugi::xml_node root = doc.append_child("UserOrgTree");
    qbx::pugi::xml_node org = root.append_child("Organization");
    org.append_attribute("Name") = "Tolva Demo Group";
    org.append_attribute("Coding") = "001";
    for (const SimCredentials::Account& a : m_creds.accounts()) {
        qbx::pugi::xml_node u = org.append_child("User");
        u.append_attribute("loginName") = a.name.c_str();
        u.append_attribute("status") = m_directory && m_directory->online(a.id) ? 1 : 0;
        u.append_attribute("id") = (unsigned long long)a.id;
    }
    qbx::pugi::xml_string_writer w;
    doc.save(w, "", qbx::pugi::format_raw, qbx::pugi::encoding_utf8);
    CFLRawResponse r(request.operation());
    copyIdentity(r, request, 200, "OK");
    return encode(r, w.result, HTTP_CT_TEXT_XML);
}

void SimAnswers::noteShare(const std::string& body)
{
    ++m_shares;
    m_lastShare = body;
}

namespace {

// The count and the last body, on one line.
std::string Report(const char* what, size_t count, const std::string& last)
{
    std::string out = std::string("ok ") + what + " count=" + std::to_string(count);
    if (count == 0)
        return out;
    out += " last=";
    for (char c : last) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

// A finished talk: kept for the "talklogs" command; the client waits for no answer.
std::string talkLog(SimAnswers& sim, SimSessionState&, const CFLMessage& request, const char* body, int n)
{
    sim.noteTalkLog(body && n > 0 ? std::string(body, size_t(n)) : std::string());
    CFLCU_TalkLogResponse r;
    copyIdentity(r, request, 200, "OK");
    return SimAnswers::encode(r);
}

} // namespace

std::string SimAnswers::shareReport() const
{
    return Report("shares", m_shares, m_lastShare);
}

void SimAnswers::noteTalkLog(const std::string& body)
{
    ++m_talkLogs;
    m_lastTalkLog = body;
}

std::string SimAnswers::talkLogReport() const
{
    return Report("talklogs", m_talkLogs, m_lastTalkLog);
}

void RegisterSimShareAnswers(SimGroupTable& t)
{
    t.Add(OP_shareVideo, &shareVideo);
    t.Add(OP_CU_TalkLog, &talkLog);
}

} // namespace tolvasim
