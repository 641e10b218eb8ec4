// Organisation changes reported as function messages: each becomes an
// organisation-change request (command 8) that this module applies to the
// stores before the callback module receives it, or a list of "004"
// organisation entries for the callback; a few codes add the leader, the
// user's department and the user's organisation file.
#include "sdk/Module/CMSClientMdl.h"
#include "protocol/CFLFunctionCodes.h"
#include "sdk/Module/CmsRecordOf.h"
#include "protocol/messages/CFLCUMessage.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include <cstring>
#include <string>
#include <vector>

namespace Pavo {

namespace {

const size_t kEntrySize = 256;

PavoModule* Callback(CMSClientMdl& m)
{
    PavoEntityImpl* entity = m.GetEntity();
    return entity ? entity->GetCallbackModule() : nullptr;
}

// The change type of the first change request of a code.
int FirstChangeType(int code, uint64_t param1)
{
    switch (code) {
    case FUN_ORG_CHANGE_3: return param1 == 4 ? 15 : 7;
    case FUN_ORG_CHANGE_5: return 1;
    case FUN_ORG_CHANGE_6: return 2;
    case FUN_ORG_CHANGE_7: return 3;
    case FUN_ORG_CHANGE_8: return 4;
    case FUN_ORG_CHANGE_9: return 5;
    case FUN_ORG_CHANGE_10: return 6;
    case FUN_ORG_CHANGE_168: return 11;
    case FUN_ORG_CHANGE_538: return 14;
    default: return 0;
    }
}

// Posts an organisation change to this module with the callback module as
// reply-to: the callback receives it once the stores are updated.
int PostChange(CMSClientMdl& m, int type, const std::string& text, bool reloaded)
{
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_ORG_CHANGE);
    OrgChangeMsg* r = RecordOf<OrgChangeMsg>(msg.get());
    PavoModule* callback = Callback(m);
    if (!r || !callback)
        return -1;
    r->nSequence = m.NewSequence();
    r->changeKind = type;
    qbx::DStr::strcpy_x(r->changeText, sizeof r->changeText, text.c_str());
    r->reloaded = reloaded ? 1 : 0;
    return m.PostToSelf(msg.get(), callback);
}

int SendOrgEntries(CMSClientMdl& m, int code, const std::vector<std::string>& entries)
{
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_NOTIFY_ORG_TREE);
    NotifyOrgTreeMsg* r = RecordOf<NotifyOrgTreeMsg>(msg.get());
    if (!r)
        return -1;
    r->value = code == FUN_ORG_CHANGE_8 ? 1 : code == FUN_ORG_CHANGE_9 ? 3 : code == FUN_ORG_CHANGE_10 ? 2 : 0;
    // Entries of 256 bytes each, zero-padded.
    r->entryCount = int32_t(entries.size());
    r->text.assign(entries.size() * kEntrySize, '\0');
    for (size_t i = 0; i < entries.size(); ++i)
        qbx::DStr::strcpy_x(&r->text[i * kEntrySize], kEntrySize, entries[i].c_str());
    return m.NotifyCallback(msg.get());
}

int SendPasswordChanged(CMSClientMdl& m, const char* user)
{
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_USER_PSW_CHANGE);
    UserPswChangeMsg* r = RecordOf<UserPswChangeMsg>(msg.get());
    if (!r)
        return -1;
    qbx::DStr::strcpy_x(r->userText, sizeof r->userText, user);
    return m.NotifyCallback(msg.get());
}

// The follow-up change of codes whose "msg1" left nothing over.
void FollowUp(CMSClientMdl& m, int code, const CFLCUMessageRequest& f)
{
    bool noMsg2 = f.msg2[0] == '\0';
    switch (code) {
    case FUN_ORG_CHANGE_1:
        if (noMsg2 && f.param1 != 0)
            PostChange(m, 9, f.msg2, false);
        else if (noMsg2 && f.msg1[0] != '\0')
            SendPasswordChanged(m, f.msg1);
        return;
    case FUN_ORG_CHANGE_2:
        if (noMsg2)
            PostChange(m, 10, f.msg2, false);
        return;
    case FUN_ORG_CHANGE_4: PostChange(m, 8, f.msg2, true); return;
    case FUN_ORG_CHANGE_17: PostChange(m, 12, f.msg2, false); return;
    case FUN_ORG_CHANGE_29: PostChange(m, 9, f.msg2, false); return;
    case FUN_ORG_CHANGE_142: return;
    default: PostChange(m, 0, f.msg2, false); return;
    }
}

// Applies one organisation change of code (232 to 234 arrive as 5 to 7).
void ApplyOrgChange(CMSClientMdl& m, int code, const CFLCUMessageRequest& f)
{
    PavoEntityImpl* entity = m.GetEntity();
    if (!entity || entity->GetIgnoreOrgChange())
        return;
    std::vector<std::string> entries;
    const char* p = f.msg1;
    const char* end = f.msg1 + strnlen(f.msg1, sizeof f.msg1);
    bool leftOver = false;
    while (p < end) {
        const char* comma = static_cast<const char*>(memchr(p, ',', size_t(end - p)));
        const char* itemEnd = comma ? comma : end;
        std::string item(p, size_t(itemEnd - p));
        size_t dollar = item.find('$');
        std::string after = dollar == std::string::npos ? std::string() : item.substr(dollar + 1);
        if (after.compare(0, 3, "001") != 0 && item.compare(0, 3, "004") == 0)
            entries.push_back(item);
        if (!comma) {
            leftOver = true;
            break;
        }
        p = comma + 1;
    }
    if (!entries.empty()) {
        SendOrgEntries(m, code, entries);
        return;
    }
    int type = FirstChangeType(code, f.param1);
    std::string text = type == 15 ? std::string(f.msg2) : std::string(f.msg1) + f.msg2;
    PostChange(m, type, text, code == FUN_ORG_CHANGE_3 && type == 7);
    if (!leftOver)
        FollowUp(m, code, f);
}

void PostUserOrgFile(CMSClientMdl& m)
{
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_USER_ORG_INFO);
    PavoModule* callback = Callback(m);
    if (msg && callback)
        m.PostToSelf(msg.get(), callback);
}

int OnOrgFunction(CMSClientMdl& m, const CFLCUMessageRequest& f)
{
    int code = f.code;
    ApplyOrgChange(m, code, f);
    if (code == FUN_ORG_CHANGE_1) {
        qbx::DRef<PavoMessage> leader = PavoMessage::Create(PAVO_CMD_NOIFY_MODIFY_LEADER);
        if (leader)
            m.NotifyCallback(leader.get());
        // The instant-messaging user of this login changed.
        if (f.param2 == uint64_t(m.GetUserId())) {
            QBX_INFO("sdk", "IM_Notify: pRequest->_code = %d", code);
            qbx::DRef<PavoMessage> im = PavoMessage::Create(PAVO_CMD_IM_REF_CHANGE_NOTIFY);
            IMRefChangeNotifyMsg* r = im ? dynamic_cast<IMRefChangeNotifyMsg*>(im->GetInnerMsg()) : nullptr;
            if (r) {
                r->nCode = code;
                r->nValue = int32_t(f.param2);
                r->strText1 = f.msg1;
                r->strText2 = f.msg2;
                m.NotifyCallback(im.get());
            }
        }
    }
    if (code == FUN_ORG_CHANGE_9) {
        QBX_INFO("sdk", "MODIFY_ORG: coding=%s, name=%s", f.msg1, f.msg2);
        qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_USER_ORG_CHANGED_NOTIFY);
        UserOrgChangedNotifyMsg* r = RecordOf<UserOrgChangedNotifyMsg>(note.get());
        if (r) {
            r->nCode = code;
            r->strText1 = f.msg1;
            r->strText2 = f.msg2;
            m.NotifyCallback(note.get());
        }
    }
    if (code == FUN_ORG_CHANGE_1 || (code == FUN_ORG_CHANGE_2 && f.msg2[0] != '\0') || code == FUN_ORG_CHANGE_8 ||
        code == FUN_ORG_CHANGE_9 || code == FUN_ORG_CHANGE_10 || code == FUN_ORG_CHANGE_142)
        PostUserOrgFile(m);
    return 0;
}

int OnOrgFunctionAlias(CMSClientMdl& m, const CFLCUMessageRequest& f)
{
    ApplyOrgChange(m, f.code - (FUN_ORG_CHANGE_5_ALIAS - FUN_ORG_CHANGE_5), f);
    return 0;
}

} // namespace

void RegisterCmsOrgFunctionGroup(CmsHandlerTable& t)
{
    for (int code : {FUN_ORG_CHANGE_1, FUN_ORG_CHANGE_2, FUN_ORG_CHANGE_3, FUN_ORG_CHANGE_4, FUN_ORG_CHANGE_5,
                     FUN_ORG_CHANGE_6, FUN_ORG_CHANGE_7, FUN_ORG_CHANGE_8, FUN_ORG_CHANGE_9, FUN_ORG_CHANGE_10,
                     FUN_ORG_CHANGE_17, FUN_ORG_CHANGE_29, FUN_ORG_CHANGE_142, FUN_ORG_CHANGE_168, FUN_ORG_CHANGE_538})
        t.AddFunction(code, &OnOrgFunction);
    for (int code : {FUN_ORG_CHANGE_5_ALIAS, FUN_ORG_CHANGE_6_ALIAS, FUN_ORG_CHANGE_7_ALIAS})
        t.AddFunction(code, &OnOrgFunctionAlias);
}

} // namespace Pavo
