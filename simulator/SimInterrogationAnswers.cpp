// Interrogation and disc-burner answers of the simulated central server:
// the general message, the sequence of a case, the rooms of a login, note
// templates, users online, common sentences, trial tags and burner
// parameters.
#include <string>

#include "protocol/CFLRawResponse.h"
#include "protocol/messages/CFLCUDiskRecordParam.h"
#include "protocol/messages/CFLCUGeneralMessage.h"
#include "protocol/messages/CFLCUGetTemplateList.h"
#include "protocol/messages/CFLCUInterrogationSeq.h"
#include "protocol/messages/CFLCULoginInterrogation.h"
#include "protocol/messages/CFLCUNoteTemplate.h"
#include "protocol/messages/CFLCUNotifyAll.h"
#include "protocol/messages/CFLCUTolvapOperateRecordTag.h"
#include "qbx/DStr.h"
#include "simulator/SimAnswerKit.h"
#include "simulator/SimAnswers.h"

namespace tolvasim {

namespace {

template <size_t N>
void Copy(char (&dst)[N], const char* src)
{
    qbx::DStr::strcpy_x(dst, N, src);
}

std::string Raw(const CFLMessage& request, const std::string& body, int contentType)
{
    CFLRawResponse r(request.operation());
    copyIdentity(r, request, 200, "OK");
    return SimAnswers::encode(r, body, contentType);
}

template <class Large>
std::string LargeAnswer(Large& r, const CFLMessage& request)
{
    copyIdentity(r, request, 200, "OK");
    if (r.buildBody() != 0)
        return std::string();
    return SimAnswers::encode(r, std::string(r.largeBody(), size_t(r.largeBodyLength())), HTTP_CT_NONE);
}

// The general message is answered with its own numbers and texts.
std::string GeneralMessage(SimAnswers&, SimSessionState&, const CFLMessage& request, const char*, int)
{
    UrlHelper keys = keysOf(request);
    CFLCUGeneralMessageResponse r;
    copyIdentity(r, request, 200, "OK");
    r._iParam1 = keys.getUInt("_iParam1");
    r._iParam2 = keys.getUInt("_iParam2");
    Copy(r._strMsg1, keys.getString("_strMsg1").c_str());
    Copy(r._strMsg2, keys.getString("_strMsg2").c_str());
    return SimAnswers::encode(r);
}

std::string CaseSequence(SimAnswers&, SimSessionState&, const CFLMessage& request, const char*, int)
{
    const auto* q = dynamic_cast<const CFLCUInterrogationSeqRequest*>(&request);
    if (!q)
        return std::string();
    CFLCUInterrogationSeqResponse r;
    copyIdentity(r, request, 200, "OK");
    Copy(r.m_caseId, q->m_caseId);
    r.m_seq = 3;
    return SimAnswers::encode(r);
}

std::string Rooms(SimAnswers& sim, SimSessionState&, const CFLMessage& request, const char*, int)
{
    CFLCULoginInterrogationResponse r;
    std::vector<std::string> devices = sim.org().deviceIds();
    for (int i = 0; i < 2 && i < int(devices.size()); ++i) {
        CuInterrogationRoom room;
        room.interrogationRoomId = i + 1;
        Copy(room.interrogationRoomName, ("Interview room " + std::to_string(i + 1)).c_str());
        Copy(room.interrogationClientIP, "127.0.0.1");
        Copy(room.deviceId, devices[size_t(i)].c_str());
        Copy(room.devIP, "127.0.0.1");
        room.devPort = 8000 + i;
        Copy(room.hostLoginName, "recorder");
        room.isOnline = 1;
        r.rooms.push_back(room);
    }
    return LargeAnswer(r, request);
}

std::string NoteTemplates(SimAnswers&, SimSessionState&, const CFLMessage& request, const char*, int)
{
    CFLCUGetTemplateListResponse r;
    const char* names[][2] = {{"interview", "Standard interview"}, {"statement", "Witness statement"}};
    for (int i = 0; i < 2; ++i) {
        CuNoteTemplate t;
        t.id = i + 1;
        Copy(t.templateType, names[i][0]);
        Copy(t.templateName, names[i][1]);
        r.templates.push_back(t);
    }
    return LargeAnswer(r, request);
}

// The users online: the one announcing itself and the duty officer.
std::string UsersOnline(SimAnswers&, SimSessionState&, const CFLMessage& request, const char*, int)
{
    const auto* q = dynamic_cast<const CFLCUNotifyAllRequest*>(&request);
    if (!q)
        return std::string();
    CFLCUNotifyAllResponse r;
    CuOnlineUser self;
    Copy(self.userName, q->m_userName);
    Copy(self.ip, q->m_ip);
    Copy(self.roomName, q->m_roomName);
    Copy(self.roomId, q->m_roomId);
    self.status = int32_t(q->m_status);
    r.users.push_back(self);
    CuOnlineUser duty;
    Copy(duty.userName, "duty");
    Copy(duty.ip, "127.0.0.1");
    Copy(duty.roomName, "Control");
    Copy(duty.roomId, "0");
    duty.status = 1;
    r.users.push_back(duty);
    return LargeAnswer(r, request);
}

// The pairs of a payload request: the separately received body, else the message's own.
UrlHelper PairsOf(const CFLMessage& request, const char* body, int length)
{
    UrlHelper keys = keysOf(request);
    if (body && length > 0)
        keys.parse(body, size_t(length));
    return keys;
}

std::string Sentences(SimAnswers&, SimSessionState&, const CFLMessage& request, const char* body, int length)
{
    UrlHelper keys = PairsOf(request, body, length);
    const std::string data = "Please state your name.\nWhere were you that evening?";
    return Raw(request,
               "m_userId=" + keys.getString("m_userId") + "&_len=" + std::to_string(data.size()) + "&_data=" + data,
               HTTP_CT_NONE);
}

std::string NoteTemplateSaved(SimAnswers&, SimSessionState&, const CFLMessage& request, const char* body, int length)
{
    CFLCUNoteTemplateResponse r;
    copyIdentity(r, request, 200, "OK");
    UrlHelper keys = PairsOf(request, body, length);
    Copy(r.m_templateType, keys.getString("m_templateType").c_str());
    Copy(r.m_templateName, keys.getString("m_templateName").c_str());
    return SimAnswers::encode(r);
}

std::string TrialTags(SimAnswers&, SimSessionState&, const CFLMessage& request, const char*, int)
{
    const auto* q = dynamic_cast<const CFLCUTolvapOperateRecordTagRequest*>(&request);
    if (!q)
        return std::string();
    if (q->_operateType != 3)
        return SimAnswers::status(request, 200, "OK");
    std::string tags = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TrialTags caseid=\"" + std::string(q->_caseid) +
                       "\" trialseq=\"" + std::to_string(q->_trialseq) + "\">\n\t<Tag time=\"" +
                       std::to_string(nowSeconds() - 600) + "\" content=\"Break requested\"/>\n</TrialTags>\n";
    return Raw(request, tags, HTTP_CT_TEXT_XML);
}

std::string BurnerParameters(SimAnswers& sim, SimSessionState&, const CFLMessage& request, const char*, int)
{
    const auto* q = dynamic_cast<const CFLCUDiskRecordParamRequest*>(&request);
    if (!q || !sim.org().hasDevice(q->_devId))
        return SimAnswers::status(request, SIM_NO_DEVICE, "No Device");
    if (q->_dbOper != 3)
        return SimAnswers::status(request, 200, "OK");
    std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>\n\t<BurnParam devId=\"" +
                      std::string(q->_devId) +
                      "\" expectTime=\"120\" pwd=\"\" dataCheckOsdEn=\"1\" multiBurnerDataCheck=\"1\" "
                      "multiBurnerDataCheckSpeed=\"4\" appendFile=\"0\"/>\n</Root>\n";
    return Raw(request, doc, HTTP_CT_TEXT_XML);
}

} // namespace

void RegisterSimInterrogationAnswers(SimGroupTable& t)
{
    t.Add(OP_CU_GeneralMessage, &GeneralMessage);
    t.Add(OP_CU_InterrogationSeq, &CaseSequence);
    t.Add(OP_CU_LoginInterrogation, &Rooms);
    t.Add(OP_CU_GetTemplateList, &NoteTemplates);
    t.Add(OP_CU_NotifyAll, &UsersOnline);
    t.Add(OP_CU_CommonSentence, &Sentences);
    t.Add(OP_CU_NoteTemplate, &NoteTemplateSaved);
    t.Add(OP_CU_P_OperateRecordTag, &TrialTags);
    t.Add(OP_CU_DiskRecordParam, &BurnerParameters);
}

} // namespace tolvasim
