#pragma once
// Shared frame of the function modules: callback registration, the session
// gate and the request builder every posting operation uses.
#include "qbx/DStr.h"
#include "sdk/Src/IPavoFuncBase.h"
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/PavoMessage.h"
#include "sdk/Src/PavoModule.h"
#include <cstddef>
#include <string>

namespace Pavo {

class PavoEntityImpl;

// Bounded copy into a fixed text field; a null text leaves the field empty.
template <size_t N>
inline void CopyText(char (&field)[N], const char* text)
{
    if (text)
        qbx::DStr::strcpy_x(field, N, text);
    else
        field[0] = '\0';
}

// The caller's record F copied whole into the request record made of it;
// each text field named is then cut at its last byte, as a bounded copy of
// the field would be.
template <class F, class... Texts>
void AssignFields(F& to, const F& from, Texts F::*... texts)
{
    to = from;
    (((to.*texts)[sizeof(to.*texts) - 1] = '\0'), ...);
}

// One member of a record copied from the caller's: a text field cut to its
// width and terminated, a data block copied into a buffer of its own.
template <class T>
void CopyMember(T& to, const T& from)
{
    to = from;
}
template <size_t N>
void CopyMember(char (&to)[N], const char (&from)[N])
{
    qbx::DStr::strncpy_x(to, N, from, N);
}
class PavoBlock;
void CopyMember(PavoBlock& to, const PavoBlock& from);

// The members named, copied from the caller's record into the request's.
template <class T, class... M>
void CopyMembers(T& to, const T& from, M... members)
{
    (CopyMember(to.*members, from.*members), ...);
}

namespace FuncBase {
int AddCallback(PavoEntityImpl* entity, int type, PavoCallback callback, void* user);
int DelCallback(PavoEntityImpl* entity, int type, PavoCallback callback, void* user);
// Mode 1 and the central server client not logged in.
bool GateClosed(PavoEntityImpl* entity);
bool ClientMode(PavoEntityImpl* entity);
// The logged-in flag of a server module (false when it is missing or keeps none).
bool ModuleLogined(PavoEntityImpl* entity, int moduleType);
// In mode 1, the play state of a media session kept by the transit module.
void MarkSession(PavoEntityImpl* entity, int sessionId, int state);
// The caller's out-of-organisation flag, forced to 1 by init option B.
int OutOfOrg(PavoEntityImpl* entity, int outOfOrg);
} // namespace FuncBase

// One request of a function module: the envelope made for the command id with
// its record, filled by the caller, then posted once.
class PavoFuncRequest {
public:
    PavoFuncRequest(PavoEntityImpl* entity, int cmd);

    // The record as T, null when the envelope has none or another class.
    template <class T>
    T* Get() const
    {
        return dynamic_cast<T*>(m_msg ? m_msg->GetInnerMsg() : nullptr);
    }
    PavoMessage* Message() const { return m_msg.get(); }

    // Draws the next sequence number, marks the record a request and sends it
    // to the server module with the callback module as reply-to. A missing
    // target or a refusal is answered through the callbacks with
    // PAVO_RET_SENDDATA_FAILED. Returns the sequence number; -1 without record
    // or entity, or, with clientModeOnly, when the entity is not in mode 1.
    int Post(int targetModule, bool clientModeOnly = false);
    // Same with the caller's sequence number (nothing drawn); 0 or -1.
    int PostWithSequence(int targetModule, int sequence);
    // Hands the record back through the callbacks as an answer with result,
    // sent nowhere; false without record or callback module.
    bool Answer(int result);

private:
    int Send(int targetModule, int sequence);

    PavoEntityImpl* m_entity;
    qbx::DRef<PavoMessage> m_msg;
};

// Base of every function module over its feature interface I.
template <class I>
class PavoFuncBaseImp : public I {
public:
    explicit PavoFuncBaseImp(PavoEntityImpl* entity) : m_entity(entity) {}

    int AddCallbackInfo(PavoCallback callback, void* user) override
    {
        return FuncBase::AddCallback(m_entity, this->GetModuleType(), callback, user);
    }
    int DelCallbackInfo(PavoCallback callback, void* user) override
    {
        return FuncBase::DelCallback(m_entity, this->GetModuleType(), callback, user);
    }

protected:
    bool GateClosed() const { return FuncBase::GateClosed(m_entity); }
    bool ClientMode() const { return FuncBase::ClientMode(m_entity); }
    void MarkSession(int sessionId, int state) const { FuncBase::MarkSession(m_entity, sessionId, state); }
    int OutOfOrg(int outOfOrg) const { return FuncBase::OutOfOrg(m_entity, outOfOrg); }
    PavoFuncRequest Request(int cmd) const { return PavoFuncRequest(m_entity, cmd); }
    // The request of record T's own command id.
    template <class T>
    PavoFuncRequest Request() const
    {
        return Request(PavoCmdOf<T>::value);
    }

    // A request whose record T carries nothing, posted to the target; with
    // gate it is refused while the session gate is closed.
    template <class T>
    int PostPlain(int cmd, int targetModule, bool gate, bool clientModeOnly = false) const
    {
        if (gate && GateClosed())
            return -1;
        PavoFuncRequest req = Request(cmd);
        if (!req.Get<T>())
            return -1;
        return req.Post(targetModule, clientModeOnly);
    }

    // A request for cmd whose record T fill completes, posted to the target
    // while the session gate is open; -1 without the record.
    template <class T, class Fill>
    int PostWith(int cmd, int targetModule, Fill fill, bool clientModeOnly = false) const
    {
        if (GateClosed())
            return -1;
        PavoFuncRequest req = Request(cmd);
        T* r = req.Get<T>();
        if (!r)
            return -1;
        fill(*r);
        return req.Post(targetModule, clientModeOnly);
    }

    // Same for a record that serves one command id.
    template <class T, class Fill>
    int PostRecord(int targetModule, Fill fill, bool clientModeOnly = false) const
    {
        return PostWith<T>(PavoCmdOf<T>::value, targetModule, fill, clientModeOnly);
    }

    // A request whose record T is made of the caller's fields F, copied as
    // they stand and posted to the target while the session gate is open.
    template <class T, class F>
    int PostFields(int cmd, int targetModule, const F& fields) const
    {
        return PostWith<T>(cmd, targetModule, [&](T& r) { static_cast<F&>(r) = fields; });
    }
    // Same for a record that serves one command id.
    template <class T, class F>
    int PostFields(int targetModule, const F& fields) const
    {
        return PostFields<T>(PavoCmdOf<T>::value, targetModule, fields);
    }

    // A request whose record T carries only the session id, posted to the
    // media transit module; -1 without the record.
    template <class T>
    int PostSession(int cmd, int sessionId) const
    {
        PavoFuncRequest req = Request(cmd);
        if (!SetSession<T>(req, sessionId))
            return -1;
        return req.Post(PAVO_MDL_TRANSIT);
    }
    // Same with the caller's sequence number; 0 or -1.
    template <class T>
    int PostSessionWithSequence(int cmd, int sessionId, int sequence) const
    {
        PavoFuncRequest req = Request(cmd);
        if (!SetSession<T>(req, sessionId))
            return -1;
        return req.PostWithSequence(PAVO_MDL_TRANSIT, sequence);
    }
    // A file transfer of record T (operation type, local and remote name)
    // posted to the FTP module; -1 without the record.
    template <class T>
    int PostFileOperation(int cmd, int operationType, const char* localFile, const char* remoteFile) const
    {
        PavoFuncRequest req = Request(cmd);
        T* r = req.Get<T>();
        if (!r)
            return -1;
        r->nOperationType = operationType;
        CopyText(r->szLocalFile, localFile);
        CopyText(r->szRemoteFile, remoteFile);
        return req.Post(PAVO_MDL_FTP);
    }

    PavoEntityImpl* m_entity;

private:
    template <class T>
    static bool SetSession(PavoFuncRequest& req, int sessionId)
    {
        T* r = req.Get<T>();
        if (!r)
            return false;
        r->nSessionId = sessionId;
        return true;
    }
};

} // namespace Pavo
