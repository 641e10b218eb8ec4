#pragma once
// Where the request groups of the central server client plug in.
//
// CMSClientMdl looks every SDK request (by command id), every server answer
// (by operation code, optionally narrowed by the command of the parked
// request), every server notification (by operation code) and every internal
// notice (by command id) up in one process-wide table. The module's own
// groups (login, organisation tree, server list) register in
// RegisterCmsModule(); the other request groups register from their own
// function, listed in CmsRequestGroups.cpp, which RegisterCmsModule() calls.
//
// A group's file registers its handlers like this:
//
//     void RegisterCmsVideoGroup(CmsHandlerTable& t)
//     {
//         t.AddRequest(102, &HandleRequestVideo);
//         t.AddAnswer(45, &OnRequestVideoAnswer);           // any parked command
//         t.AddAnswer(45, &OnShareVideoAnswer, 1511);       // parked command 1511 only
//         t.AddNotify(2096, &OnVideoLockNotify);
//         t.AddNotice(103, &OnVideoNotice);
//     }
//
// Registration happens before any entity is created; lookups are lock-free
// reads afterwards.
#include <map>
#include <utility>

class CFLMessage;

namespace Pavo {

class CMSClientMdl;
class PavoMessage;

// A request of the dispatcher. Follows the module's request pattern: 0 when
// the answer comes later (or was replied already), any other value is replied
// at once by the module base as the SDK result.
typedef int (*CmsRequestFn)(CMSClientMdl& mdl, PavoMessage* msg);

// A successful (2xx) answer. parked is the request taken out of the waiting
// map (the handler fills its record and replies, or releases it without a
// reply). body/bodyLength: the separately received large body, or the
// message's own body; never null (an empty body is "" with length 0).
typedef int (*CmsAnswerFn)(CMSClientMdl& mdl, CFLMessage* answer, const char* body, int bodyLength,
                           PavoMessage* parked);

// A request (notification) of the server. Same body rule as answers.
typedef int (*CmsNotifyFn)(CMSClientMdl& mdl, CFLMessage* request, const char* body, int bodyLength);

// An internal notice (kind 2 envelope on the module's own queue).
typedef int (*CmsNoticeFn)(CMSClientMdl& mdl, PavoMessage* msg);

class CmsHandlerTable {
public:
    static CmsHandlerTable& Instance();

    // Registering again replaces the handler.
    void AddRequest(int cmd, CmsRequestFn fn) { m_requests[cmd] = fn; }
    // parkedCmd -1: any parked command without its own entry.
    void AddAnswer(int operation, CmsAnswerFn fn, int parkedCmd = -1) { m_answers[{operation, parkedCmd}] = fn; }
    void AddNotify(int operation, CmsNotifyFn fn) { m_notifies[operation] = fn; }
    void AddNotice(int cmd, CmsNoticeFn fn) { m_notices[cmd] = fn; }

    CmsRequestFn FindRequest(int cmd) const;
    // The entry of (operation, parkedCmd), else of (operation, -1), else null.
    CmsAnswerFn FindAnswer(int operation, int parkedCmd) const;
    CmsNotifyFn FindNotify(int operation) const;
    CmsNoticeFn FindNotice(int cmd) const;

private:
    std::map<int, CmsRequestFn> m_requests;
    std::map<std::pair<int, int>, CmsAnswerFn> m_answers;
    std::map<int, CmsNotifyFn> m_notifies;
    std::map<int, CmsNoticeFn> m_notices;
};

// Registers the request groups of CmsRequestGroups.cpp (called by RegisterCmsModule).
void RegisterCmsRequestGroups(CmsHandlerTable& table);

} // namespace Pavo
